#include "calculator/calctape.h"

uint32_t CalcTapeLineColor(const QString& line)
{
    const bool red = line.contains(u'-') || line.contains(QChar(0x2013));
    return red ? CalcTapePrint::Red : CalcTapePrint::Black;
}

std::vector<CalcTapePage> LayoutCalcTape(const QStringList& tape, const CalcTapeMetrics& metrics)
{
    std::vector<CalcTapePage> pages(1);
    double right = CalcTapePrint::FirstRight;
    double y = metrics.setupTop;
    bool pageStarted = true;
    for (const QString& line : tape) {
        if (!pageStarted) {
            // The new page begins only when a line comes for it, so no blank page ends the job.
            pages.emplace_back();
            pageStarted = true;
        }
        CalcTapePrintLine out;
        out.text = line;
        out.right = right;
        out.left = right - (metrics.textWidth ? metrics.textWidth(line) : 0.0);
        out.top = y;
        out.color = CalcTapeLineColor(line);
        pages.back().push_back(out);
        y += metrics.lineHeight;

        if (metrics.pageHeight <= y + 2 * metrics.lineHeight) {
            right += CalcTapePrint::ColumnWidth;
            y = metrics.setupTop;
            if (right > CalcTapePrint::LastRight) {
                right = CalcTapePrint::FirstRight;
                y = 0;
                pageStarted = false;
            }
        }
    }
    return pages;
}
