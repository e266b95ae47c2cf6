// The printed calculator tape: up to four columns a page, each line right-aligned on its
// column's right edge (1.5, 3.0, 4.5 and 6.0 inches), a new column when fewer than two line
// heights remain, a new page after the fourth column. Subtractions and negative numbers
// print red.
//
// The printer does, in this order: units inches, portrait, font "Times New Roman", one empty
// line in the printer's own font size, font size 10; its vertical position then is the
// set-up top. It measures the page and the font, lays the tape out with LayoutCalcTape, and
// prints each page's lines at their positions (a new page before every page after the
// first), then ends the document.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace CalcTapePrint {
inline const QString FontName = QStringLiteral("Times New Roman");
constexpr int FontSize = 10;
constexpr int Orientation = 1; // portrait
constexpr double FirstRight = 1.5;
constexpr double ColumnWidth = 1.5;
constexpr double LastRight = 7.0; // a column right of this goes to a new page
// The line height is measured on this text.
inline const QString HeightSample = QStringLiteral("TextString");
constexpr uint32_t Red = 0x0000FF;   // &HBBGGRR
constexpr uint32_t Black = 0x000000;
} // namespace CalcTapePrint

// The printer's measures, in inches, at the tape's font.
struct CalcTapeMetrics {
    double pageHeight = 0; // printable height of a page
    double lineHeight = 0; // height of HeightSample
    double setupTop = 0;   // vertical position below the empty set-up line
    std::function<double(const QString&)> textWidth;
};

struct CalcTapePrintLine {
    QString text;
    double left = 0;  // where the text starts: the column's right edge less its width
    double right = 0; // the column's right edge
    double top = 0;
    uint32_t color = CalcTapePrint::Black;
};

using CalcTapePage = std::vector<CalcTapePrintLine>;

// Red for a line holding "-" or an en dash, black otherwise.
uint32_t CalcTapeLineColor(const QString& line);

// The pages of the printed tape, oldest line first. Always at least one page: an empty tape
// prints a page holding only the set-up line.
std::vector<CalcTapePage> LayoutCalcTape(const QStringList& tape, const CalcTapeMetrics& metrics);
