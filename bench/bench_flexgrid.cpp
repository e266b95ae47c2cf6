// Filling the register grid: 32,767 rows of ten columns, as the register fill does it (drawing
// off, the grid cleared, one row added per record with its texts, every cell given its back and
// fore colour one by one, every row the header's height, the whole grid one font), then shown
// once. The target is well under 100 ms. Drawing is switched off with Redraw, or the grid is
// hidden while it is filled, as the register fill may do instead.
#include "benchsupport.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRecords = 32767;
constexpr int kCols = 10;

// Counts the paintings of the grid's body, to show that each fill is painted once.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

std::vector<QString> makeTexts()
{
    std::vector<QString> texts;
    texts.reserve(size_t(kRecords) * kCols);
    for (int r = 1; r <= kRecords; ++r) {
        texts.push_back(QString());
        texts.push_back(r % 3 ? QStringLiteral("CHK") : QStringLiteral("DEP"));
        texts.push_back(QStringLiteral("%1/%2/24").arg(r % 12 + 1, 2, 10, QLatin1Char('0')).arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
        texts.push_back(QStringLiteral("Payee number %1").arg(r));
        texts.push_back(QStringLiteral("Groceries"));
        texts.push_back(QString());
        texts.push_back(r % 3 ? QString() : QStringLiteral("$1,%1.00").arg(r % 1000, 3, 10, QLatin1Char('0')));
        texts.push_back(r % 3 ? QStringLiteral("$%1.25").arg(r % 500) : QString());
        texts.push_back(QStringLiteral("$%1,%2.75").arg(r / 1000).arg(r % 1000, 3, 10, QLatin1Char('0')));
        texts.push_back(r % 2 ? QStringLiteral("%1/15/24").arg(r % 12 + 1, 2, 10, QLatin1Char('0')) : QString());
    }
    return texts;
}

void BM_FillRegister(benchmark::State& state)
{
    const std::vector<QString> texts = makeTexts();
    const QColor white = vb::FromVbColor(0xFFFFFF);
    const QColor black = vb::FromVbColor(0);
    const QColor highlight = vb::FromVbColor(0xE1FFFF);

    FlexGrid grid;
    grid.setFormatString("|<Type|^Date|<Payee|<Category|<Memo|^Deposit|^Withdrawal|^Balance|^Date Cleared");
    const int widths[kCols] = {400, 1150, 1100, 6850, 0, 0, 1300, 1300, 1300, 1400};
    for (int c = 0; c < kCols; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setRowHeight(0, 315);
    grid.resize(1000, 420);
    grid.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    grid.viewport()->installEventFilter(&counter);

    const bool hideWhileFilling = state.range(0) == 1;
    for (auto _ : state) {
        if (hideWhileFilling)
            grid.hide();
        else
            grid.setRedraw(false);
        grid.Clear();
        grid.setRows(11);
        for (int r = 1; r <= kRecords; ++r) {
            grid.setRows(r + 1);
            const QString* row = &texts[size_t(r - 1) * kCols];
            for (int c = 0; c < kCols; ++c) {
                grid.setTextMatrix(r, c, row[c]);
                grid.setRow(r);
                grid.setCol(c);
                grid.setCellBackColor(r == kRecords ? highlight : white);
                grid.setCellForeColor(black);
            }
        }
        grid.setRows(grid.Rows() + 8);
        const int header = grid.RowHeight(0);
        for (int r = 1; r < grid.Rows(); ++r)
            grid.setRowHeight(r, header);
        grid.setFillStyle(FlexGrid::FillRepeat);
        grid.setRow(0);
        grid.setCol(0);
        grid.setRowSel(grid.Rows() - 1);
        grid.setColSel(kCols - 1);
        grid.setCellFontName("Liberation Sans");
        grid.setCellFontSize(9);
        grid.setCellFontBold(true);
        grid.setFillStyle(FlexGrid::FillSingle);
        grid.setRow(0);
        grid.setTopRow(kRecords);
        if (hideWhileFilling)
            grid.show();
        else
            grid.setRedraw(true);
        QCoreApplication::processEvents();
    }
    // The top row stops where the last row reaches the bottom of the grid.
    if (grid.TopRow() < kRecords - 30 || grid.TextMatrix(kRecords, 3) != texts[size_t(kRecords - 1) * kCols + 3])
        state.SkipWithError("the grid is not scrolled to its last records");
    state.counters["rows"] = kRecords;
    state.counters["paints_per_fill"] = double(counter.paints) / double(state.iterations());
}
// hidden:0 switches Redraw off while filling, hidden:1 hides the grid instead.
BENCHMARK(BM_FillRegister)->ArgName("hidden")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

QB_QT_BENCHMARK_MAIN()
