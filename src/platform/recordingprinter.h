// A printer for tests: it keeps every printed line with its job, page, position, font, colour
// and orientation instead of printing it. Its paper is Letter with a quarter-inch margin
// (8 x 10.5 inches printable, portrait), and its text has simple exact metrics: every
// character is 0.6 of the font size wide and a line is 1.2 of the font size high (10 points:
// 120 twips a character, 240 twips a line), or one em for the fonts that print at their own
// line height (PrintLineHeightEm: Lucida Console, as the system printer keeps it). Failures
// can be planted to test error handling.
#pragma once

#include "platform/printer.h"

#include <vector>

namespace vb {

class RecordingPrinter : public Printer {
public:
    struct Line {
        int job = 0;  // 1 for the first job
        int page = 0; // 1 for the first page of its job
        int orientation = vbPRORPortrait;
        double xTwips = 0;
        double yTwips = 0;
        QString text;
        PrinterFont font;
        uint32_t foreColor = 0;
    };
    struct PageInfo {
        int job = 0;
        int page = 0;
        int orientation = vbPRORPortrait;
    };

    void setInstalled(bool on) { installed_ = on; }
    bool Installed() const override { return installed_; }

    // Planted failures: starting a job, the line after `lines` more lines, a new page, the end.
    void failBegin(const QString& error) { failBegin_ = error; }
    void failAfterLines(int lines, const QString& error);
    void failNewPage(const QString& error) { failPage_ = error; }
    void failEnd(const QString& error) { failEnd_ = error; }

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<PageInfo>& pages() const { return pages_; }
    // Texts of the lines of one page of one job, in order (empty lines are not kept).
    QStringList pageTexts(int job, int page) const;
    int jobsEnded() const { return jobsEnded_; }
    int jobsAbandoned() const { return jobsAbandoned_; }
    void clear();

protected:
    bool beginJob(int orientation, QString* error) override;
    bool beginPage(int orientation, QString* error) override;
    bool drawText(double xTwips, double yTwips, const QString& text, const PrinterFont& font, uint32_t bgr,
                  QString* error) override;
    bool endJob(PrintDestination* destination, QString* error) override;
    void abandonJob() override;
    QSizeF printableTwips(int orientation) const override;
    double textWidthTwips(const PrinterFont& font, const QString& text) const override;
    double lineHeightTwips(const PrinterFont& font) const override;

private:
    bool installed_ = true;
    QString failBegin_;
    QString failPage_;
    QString failEnd_;
    QString failLine_;
    int linesBeforeFailure_ = -1;
    std::vector<Line> lines_;
    std::vector<PageInfo> pages_;
    int job_ = 0;
    int jobsEnded_ = 0;
    int jobsAbandoned_ = 0;
};

} // namespace vb
