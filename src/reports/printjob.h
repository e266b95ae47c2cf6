// What the printed reports share: fixed-width text fields, the start of a report on the
// printer, and the end of the job with the message that tells the user where it went.
#pragma once

#include "platform/printer.h"

#include <QString>

namespace reports {

// The font every printed report uses; a fixed-pitch font, so that the fields line up.
extern const char* const ReportFont;

// `text` followed by blanks up to `width` characters. A longer text is kept whole (the next
// field then starts later), so that no digit of an amount is ever cut off.
QString Field(const QString& text, int width);
// `text` followed by dots up to `width` characters; none when it is that long already.
QString Dotted(const QString& text, int width);
inline QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Sets the report font at `points` and the orientation, in that order, with bold off.
void StartReport(vb::Printer& p, double points, int orientation);

// The lines a page of the account summary or the budget counts.
constexpr int SummaryPageLines = 66;

// The summary reports' first line of a page: "Page N" in 8 points.
void PrintPageLine(vb::Printer& p, int pageNo);
// Before the closing summary of a report, `used` lines of the page taken: when
// fewer than `needed` are left, a new page headed by its number alone, then 10 points.
// Returns the page number the summary prints on.
int MakeRoomForSummary(vb::Printer& p, int pageNo, int used, int needed);

struct PrintOutcome {
    bool printed = false;
    QString error;   // why it was not printed (empty when it was)
    QString pdfFile; // the PDF written in place of a printer
};

// Ends the job on `p`: a failed step of the job or of its end leaves printed false.
PrintOutcome EndReport(vb::Printer& p);

// Tells the user how a report's job ended: the report's own confirmation (information icon)
// when it went to a printer, where the PDF is when one stands in for the printer, and a
// warning with the reason when it failed.
void TellPrintOutcome(const PrintOutcome& outcome, const QString& sentText, const QString& sentTitle);

} // namespace reports
