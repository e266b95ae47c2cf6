/*
 * Holds the printer's settings, position and job state, and turns each call into backend steps.
 * The first Print or NewPage starts a job through ensureJob, and a line that would pass the page
 * bottom opens a page first. EndDoc then ends or abandons the job. Positions are kept in twips and
 * converted through the scale mode on each get and set.
 */
#include "platform/printer.h"

#include "platform/qtprinter.h"

namespace vb {

namespace {
// Twips in one unit of the scale mode: SetCurrentX(2) in inches stores 2880, and any mode but
// inches or points counts as twips.
double twipsPerUnit(int scaleMode)
{
    switch (scaleMode) {
    case vbInches: return 1440.0;
    case vbPoints: return 20.0;
    default: return 1.0;
    }
}
} // namespace

double Printer::toTwips(double v) const { return v * twipsPerUnit(scaleMode_); }
double Printer::fromTwips(double twips) const { return twips / twipsPerUnit(scaleMode_); }

bool Printer::SetFontSize(double points)
{
    // Written as a negation so that NaN is refused as well.
    if (!(points >= 1.0 && points <= 2160.0))
        return false;
    font_.size = points;
    return true;
}

bool Printer::SetOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        return false;
    orientation_ = orientation;
    return true;
}

bool Printer::SetScaleMode(int mode)
{
    if (mode != vbTwips && mode != vbPoints && mode != vbInches)
        return false;
    scaleMode_ = mode;
    return true;
}

double Printer::TextHeight(const QString&) const { return fromTwips(lineHeightTwips(font_)); }

bool Printer::fail(const QString& error)
{
    jobFailed_ = true;
    // An empty reason from the backend still leaves LastError non-empty.
    error_ = error.isEmpty() ? QStringLiteral("The printer reported an error.") : error;
    return false;
}

bool Printer::ensureJob()
{
    if (jobFailed_)
        return false;
    if (jobActive_)
        return true;
    error_.clear();
    destination_ = PrintDestination();
    QString error;
    // Marked active before beginJob, so even a failed start leaves a job for EndDoc to abandon.
    jobActive_ = true;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    if (!beginJob(orientation_, &error))
        return fail(error);
    return true;
}

bool Printer::startNextPage()
{
    QString error;
    if (!beginPage(orientation_, &error))
        return fail(error);
    ++page_;
    x_ = 0;
    y_ = 0;
    return true;
}

bool Printer::Print(const QString& text)
{
    if (!ensureJob())
        return false;
    const double line = lineHeightTwips(font_);
    // A line at the top of a page is never moved on, even one taller than the page. With a line of
    // 240 twips, a printable height of 15120 and y at 15000, the line would end at 15240, so a new
    // page comes first.
    if (y_ > 0 && y_ + line > printableTwips(orientation_).height() && !startNextPage())
        return false;
    QString error;
    if (!text.isEmpty() && !drawText(x_, y_, text, font_, foreColor_, &error))
        return fail(error);
    x_ = 0;
    y_ += line;
    return true;
}

bool Printer::NewPage()
{
    if (!ensureJob())
        return false;
    return startNextPage();
}

bool Printer::EndDoc()
{
    if (!jobActive_ && !jobFailed_)
        return true;
    bool ok = !jobFailed_;
    if (ok) {
        QString error;
        if (!endJob(&destination_, &error)) {
            fail(error);
            ok = false;
        }
    }
    if (!ok)
        abandonJob();
    jobActive_ = false;
    // Clearing the failure lets the next Print start a fresh job.
    jobFailed_ = false;
    page_ = 0;
    x_ = 0;
    y_ = 0;
    return ok;
}

// ---- the seam ----------------------------------------------------------------------------

namespace {
Printer* gInstalled = nullptr;

Printer& systemPrinter()
{
    static QtPrinter real;
    return real;
}
} // namespace

Printer& printer() { return gInstalled ? *gInstalled : systemPrinter(); }
void setPrinter(Printer* p) { gInstalled = p; }

// Installers nest: each remembers the printer installed before it and puts it back when destroyed,
// so they unwind in reverse order of creation.
PrinterInstaller::PrinterInstaller(Printer& p) : previous_(gInstalled) { gInstalled = &p; }
PrinterInstaller::~PrinterInstaller() { gInstalled = previous_; }

} // namespace vb
