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
    // Positions are worked out from the column's first line, not added up line by line, so
    // that a column that exactly fills the page is not cut one line early or late by rounding.
    double columnTop = metrics.setupTop;
    int inColumn = 0;
    double y = columnTop;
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
        y = columnTop + ++inColumn * metrics.lineHeight;

        if (metrics.pageHeight <= y + 2 * metrics.lineHeight + 1e-9) {
            right += CalcTapePrint::ColumnWidth;
            columnTop = metrics.setupTop;
            if (right > CalcTapePrint::LastRight) {
                right = CalcTapePrint::FirstRight;
                columnTop = 0;
                pageStarted = false;
            }
            inColumn = 0;
            y = columnTop;
        }
    }
    return pages;
}
