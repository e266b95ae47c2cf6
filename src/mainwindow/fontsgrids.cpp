// The window's fonts, the column layouts of its nine grids, and where each drop-down calendar
// opens beside its date box. All geometry here is in twips of the window's background.
#include "mainwindow/frmLedgr1024.h"

#include "platform/twips.h"

#include <initializer_list>

using vb::ControlKind;

namespace {

// Kinds that keep their own font: they show no text of the common font, or (picture boxes)
// their designed one.
bool TakesCommonFont(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Timer:
    case ControlKind::Grid:
    case ControlKind::MonthCalendar:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::ScrollBar:
    case ControlKind::Shape:
    case ControlKind::PictureBox:
        return false;
    default:
        return true;
    }
}

// One font change, not three: each change is resolved and sent to the control and its children.
void SetArialBold(QWidget* w, float points)
{
    QFont f = w->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    w->setFont(f);
}

// The pane headings.
constexpr int kHeadingLabels[] = {0, 50, 53, 57, 61, 62, 64, 65, 66, 72, 73, 74, 96, 105};

// Format string, then the row count (0: as designed), then the widths from column 0 upwards.
void LayOutGrid(FlexGrid* grid, const char* format, int rows, std::initializer_list<int> widths)
{
    grid->setFormatString(QString::fromUtf8(format));
    if (rows > 0)
        grid->setRows(rows);
    int col = 0;
    for (int w : widths)
        grid->setColWidth(col++, w);
}

} // namespace

void frmLedgr1024::setupfontsandgrids()
{
    for (int i = 0; i < controlCount(); ++i) {
        const vb::ControlRecord& r = control(i);
        if (QWidget* w = r.widget(); w && TakesCommonFont(r.kind))
            SetArialBold(w, 9);
    }
    for (int index : kHeadingLabels)
        if (QLabel* heading = Label[index])
            SetArialBold(heading, 14);

    // The account-type tables (ledger::AcctTypeCodes / AcctTypeNames) are constants.

    LayOutGrid(flxgdBankAcct, "Bank Account|^Balance", 10, {3100, 1200});
    Label[59]->setText(QStringLiteral("Monthly Budget $0.00"));
    LayOutGrid(flxgdAcctBudget,
               "^|<Category|>Monthly|>Balance|BudNum|CCBankRecnum|Pic Up/Down| #Items", 10,
               {300, 1800, 1100, 1100, 0, 0, 0, 0});
    LayOutGrid(flxgdtrans,
               "|<Type|^Date|<Payee|<Category|<Memo|^Deposit|^Withdrawal|^Balance|^Date Cleared",
               14, {400, 1150, 1100, 6850, 0, 0, 1300, 1300, 1300, 1400});
    LayOutGrid(flxgdArchive,
               "<Cleared|<Type|^Date|<Payee|<Category|<Memo|^Deposit|^Withdrawal|^Balance", 14,
               {1100, 1150, 1100, 6300, 0, 0, 1300, 1300, 1300});
    LayOutGrid(flxgdBSTrans, "|<Type|^Date|<Payee|<Category|<Memo|^Deposit|^Withdrawal|recnum", 0,
               {400, 1150, 1100, 8100, 0, 0, 1300, 1300, 0});

    // The itemize grid takes its rows before its columns, and numbers its fifteen item rows.
    flxgdBuditem->Clear();
    flxgdBuditem->setRows(16);
    LayOutGrid(flxgdBuditem, "<|<Sub-Category|<Amount", 0, {300, 2000, 1200});
    for (int row = 1; row <= 15; ++row)
        flxgdBuditem->setTextMatrix(row, 0, QString::number(row));

    LayOutGrid(flxgdBudTrans, "<Date|<Description|<Memo|^Amount", 18, {1500, 7000, 3300, 1800});
    LayOutGrid(flxgdSrchSum, "<Item|^Amount", 0, {2400, 1580});
    LayOutGrid(flxgdSrchTrans,
               "<Account|<Cleared|<Type|<Date|<Description|<Category |<Memo|^Deposit|^ Withdrawal",
               0, {1500, 1000, 1150, 1000, 6000, 0, 0, 1400, 1400});

    Module1Ledgr::SetCapturedGrid(0, flxgdtrans);
    Module1Ledgr::SetCapturedGrid(1, flxgdSrchTrans);
    Module1Ledgr::SetCapturedGrid(2, flxgdArchive);
    Module1Ledgr::SetCapturedGrid(3, flxgdBSTrans);

    PlaceCalendars();
}

// Each calendar opens beside its box: the statement date's below it, the register's view-from
// date's above it, the print dates' above them centred in the print pane, all others to the
// left of their box in the work pane. Pane members of a family share one place, so the first
// member stands for the family.
void frmLedgr1024::PlaceCalendars()
{
    const float px = float(vb::TwipsPerPixelX());
    const float py = float(vb::TwipsPerPixelY());
    for (int i = 0; i <= 15; ++i) {
        vb::MonthCalendar* cal = caldate[i];
        vb::ComboBox* box = cmbDate[i];
        if (!cal || !box)
            continue;
        const float calW = Width(cal), calH = Height(cal);
        const float boxTop = Top(box), boxH = Height(box);
        float left = 0, top = 0;
        if (i == 6) {
            QLabel* pane = picAccts[1];
            const QPointF below = vb::CalendarBeside(Left(box) + Left(pane), boxTop + Top(pane),
                                                     Width(box), boxH, calW, calH,
                                                     vb::CalendarSide::Below, 4 * px, 4 * py);
            left = Left(box) + Left(pane) - calW / 2 + 4 * px;
            top = float(below.y());
        } else if (i == 9) {
            QLabel* pane = PicGrid[1];
            const QPointF above = vb::CalendarBeside(Left(box) + Left(pane), boxTop + Top(pane),
                                                     Width(box), boxH, calW, calH,
                                                     vb::CalendarSide::Above, 0, 6 * py);
            left = Left(pane) + Width(pane) / 10;
            top = float(above.y());
        } else if (i == 10 || i == 11) {
            QLabel* pane = pictransaction[6];
            const QPointF above = vb::CalendarBeside(
                Left(box) + Left(pane), boxTop + Top(pane), Width(box), boxH, calW, calH,
                vb::CalendarSide::Above, 0, Height(Label[97]) + 4 * py);
            left = Left(pane) + (Width(pane) - calW) / 2;
            top = float(above.y());
        } else {
            QLabel* pane = pictransaction[1];
            const QPointF beside = vb::CalendarBeside(Left(box) + Left(pane), boxTop + Top(pane),
                                                      Width(box), boxH, calW, calH,
                                                      vb::CalendarSide::Left, 4 * px, 0);
            left = float(beside.x());
            top = float(beside.y());
        }
        setLeft(cal, left);
        setTop(cal, top);
    }
}
