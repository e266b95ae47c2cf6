/*
 * Shared pieces of the printed reports: fixed-width fields, the report font and orientation, the
 * "Page N" line and a page break before a closing summary, and the end of the job. A report calls
 * StartReport first and EndReport last. EndReport turns the printer's result into a PrintOutcome,
 * and TellPrintOutcome turns that into one of three messages.
 */
#include "reports/printjob.h"

#include "platform/prompts.h"

#include <QDir>

namespace reports {

const char* const ReportFont = "Lucida Console";

QString Field(const QString& text, int width)
{
    // Field("12.5", 6) gives "12.5" and two blanks; a seven-character text comes back unchanged.
    return text.size() >= width ? text : text + Blanks(width - int(text.size()));
}

QString Dotted(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - int(text.size()), QLatin1Char('.'));
}

void StartReport(vb::Printer& p, double points, int orientation)
{
    p.SetFontName(QString::fromLatin1(ReportFont));
    p.SetFontSize(points);
    p.SetOrientation(orientation);
    p.SetFontBold(false);
}

void PrintPageLine(vb::Printer& p, int pageNo)
{
    p.SetFontSize(8);
    p.Print(QStringLiteral("Page %1").arg(pageNo));
}

int MakeRoomForSummary(vb::Printer& p, int pageNo, int used, int needed)
{
    // With 66 lines a page, used 60 and needed 8 leave 6, so a new page starts, numbered pageNo +
    // 1.
    if (SummaryPageLines - used >= needed)
        return pageNo;
    p.NewPage();
    PrintPageLine(p, ++pageNo);
    p.SetFontSize(10);
    return pageNo;
}

PrintOutcome EndReport(vb::Printer& p)
{
    // On failure the reason comes from LastError; on success pdfFile is empty unless the
    // destination was a PDF.
    if (!p.EndDoc())
        return {false, p.LastError(), QString()};
    return {true, QString(), p.LastDestination().pdfFile};
}

void TellPrintOutcome(const PrintOutcome& outcome, const QString& sentText, const QString& sentTitle)
{
    if (!outcome.printed)
        vb::MsgBox(QStringLiteral("The report was not printed. ") + outcome.error, vb::vbExclamation);
    else if (!outcome.pdfFile.isEmpty())
        vb::MsgBox(QStringLiteral("No printer is installed: the report was saved as ")
                       + QDir::toNativeSeparators(outcome.pdfFile),
                   vb::vbInformation);
    else
        vb::MsgBox(sentText, vb::vbInformation, sentTitle);
}

} // namespace reports
