/*
 * Records each drawn line against the current job and page instead of printing it, and hands back
 * the failures a test has planted instead of real printer errors. beginJob numbers a new job and
 * opens its page 1, beginPage adds the next page of that job, and drawText files each line under
 * the last page opened, so lines need a job begun first. Text metrics are fixed ratios of the font
 * size, so tests can check exact positions.
 */
#include "platform/recordingprinter.h"

#include "platform/fonts.h"

#include <QStringList>

namespace vb {

void RecordingPrinter::failAfterLines(int lines, const QString& error)
{
    // -1, the default, never fails. With 2, two lines get through and the third fails. A count
    // that reaches 0 stays there, so every later line fails as well.
    linesBeforeFailure_ = lines;
    failLine_ = error;
}

QStringList RecordingPrinter::pageTexts(int job, int page) const
{
    QStringList texts;
    for (const Line& l : lines_)
        if (l.job == job && l.page == page)
            texts << l.text;
    return texts;
}

void RecordingPrinter::clear()
{
    // Planted failures and the installed flag are kept.
    lines_.clear();
    pages_.clear();
    job_ = 0;
    jobsEnded_ = 0;
    jobsAbandoned_ = 0;
}

bool RecordingPrinter::beginJob(int orientation, QString* error)
{
    if (!failBegin_.isEmpty()) {
        *error = failBegin_;
        return false;
    }
    ++job_;
    pages_.push_back({job_, 1, orientation});
    return true;
}

bool RecordingPrinter::beginPage(int orientation, QString* error)
{
    if (!failPage_.isEmpty()) {
        *error = failPage_;
        return false;
    }
    // Numbered one past the last recorded page, which belongs to the job that beginJob opened.
    pages_.push_back({job_, pages_.back().page + 1, orientation});
    return true;
}

bool RecordingPrinter::drawText(double xTwips, double yTwips, const QString& text, const PrinterFont& font,
                                uint32_t bgr, QString* error)
{
    if (linesBeforeFailure_ == 0) {
        *error = failLine_;
        return false;
    }
    if (linesBeforeFailure_ > 0)
        --linesBeforeFailure_;
    const PageInfo& page = pages_.back();
    lines_.push_back({job_, page.page, page.orientation, xTwips, yTwips, text, font, bgr});
    return true;
}

bool RecordingPrinter::endJob(PrintDestination* destination, QString* error)
{
    if (!failEnd_.isEmpty()) {
        *error = failEnd_;
        return false;
    }
    ++jobsEnded_;
    destination->printerName = QStringLiteral("Recording printer");
    return true;
}

void RecordingPrinter::abandonJob() { ++jobsAbandoned_; }

QSizeF RecordingPrinter::printableTwips(int orientation) const
{
    // 8 x 1440 = 11520 by 10.5 x 1440 = 15120 twips; landscape swaps the two.
    const QSizeF portrait(8.0 * 1440, 10.5 * 1440);
    return orientation == vbPRORLandscape ? portrait.transposed() : portrait;
}

double RecordingPrinter::textWidthTwips(const PrinterFont& font, const QString& text) const
{
    // A point is 20 twips: ten characters at 10 points give 10 x 10 x 20 x 0.6 = 1200 twips.
    return text.size() * font.size * 20.0 * 0.6;
}

double RecordingPrinter::lineHeightTwips(const PrinterFont& font) const
{
    const double em = PrintLineHeightEm(font.name);
    // An em that is not positive falls back to 1.2, so 10 points give 240 twips.
    return font.size * 20.0 * (em > 0 ? em : 1.2);
}

} // namespace vb
