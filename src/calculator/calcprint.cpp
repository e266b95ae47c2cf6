/*
 * Drives the installed printer through one tape job, returning at once when none is installed. It
 * sets units, orientation and font, then measures the page, the line height and the position under
 * the set-up line. LayoutCalcTape places each line, the pages are printed in turn, and the outcome
 * is reported.
 */
#include "calculator/calcprint.h"

#include "calculator/calctape.h"
#include "platform/printer.h"

CalcPrintOutcome PrintCalcTape(const QStringList& tape)
{
    vb::Printer& p = vb::printer();
    if (!p.Installed())
        return {false, QStringLiteral("No Printer Installed"), QString(), true};

    p.SetScaleMode(vb::vbInches);
    p.SetOrientation(CalcTapePrint::Orientation);
    p.SetFontName(CalcTapePrint::FontName);
    p.Print();
    p.SetFontSize(CalcTapePrint::FontSize);

    CalcTapeMetrics metrics;
    metrics.pageHeight = p.ScaleHeight();
    metrics.lineHeight = p.TextHeight(CalcTapePrint::HeightSample);
    metrics.setupTop = p.CurrentY();
    // The width measure holds the printer by reference and is only called inside LayoutCalcTape.
    metrics.textWidth = [&p](const QString& text) { return p.TextWidth(text); };

    const std::vector<CalcTapePage> pages = LayoutCalcTape(tape, metrics);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            p.NewPage();
        for (const CalcTapePrintLine& line : pages[i]) {
            p.SetForeColor(line.color);
            p.SetCurrentX(line.left);
            p.SetCurrentY(line.top);
            p.Print(line.text);
        }
    }
    p.SetForeColor(CalcTapePrint::Black);
    // A failed step refuses the rest of the job, so the end of the job tells whether all went.
    if (!p.EndDoc())
        return {false, p.LastError(), QString()};
    return {true, QString(), p.LastDestination().pdfFile};
}
