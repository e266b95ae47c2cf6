// The register grid's mouse actions: opening a row for change, selecting rows, copying them to
// the clipboard; the view-start prompt; and the Memo and Category column toggles of the four
// register-like grids.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"

#include "ledger/registerview.h"
#include "platform/controlevents.h"
#include "platform/prompts.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"

#include <algorithm>

using namespace Module1Ledgr;

namespace {


// Button and shift-state values as MouseDown passes them. A Shift equal to kCtrlKey means Ctrl
// alone, so combinations match no branch.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kShiftKey = 1;
constexpr int kCtrlKey = 2;

} // namespace

void frmLedgr1024::connectRegisterHandlers()
{
    connect(flxgdtrans, &FlexGrid::Click, this, &frmLedgr1024::flxgdtrans_Click);
    connect(flxgdtrans, &FlexGrid::MouseDown, this, &frmLedgr1024::flxgdtrans_MouseDown);
    connect(vb::EventsOf(cmdView), &vb::ControlEvents::MouseDown, this, &frmLedgr1024::cmdView_MouseDown);
    connect(cmdView, &QPushButton::clicked, this, &frmLedgr1024::cmdView_Click);
    connect(cmdviewdate, &QPushButton::clicked, this, &frmLedgr1024::cmdviewdate_Click);
    // Each button passes its index 0 to 3, which ColumnGrid turns into the grid it toggles.
    for (auto it = cmdMemo.begin(); it != cmdMemo.end(); ++it)
        connect(*it, &QPushButton::clicked, this, [this, i = it.index()] { cmdMemo_Click(i); });
    for (auto it = cmdCat.begin(); it != cmdCat.end(); ++it)
        connect(*it, &QPushButton::clicked, this, [this, i = it.index()] { cmdCat_Click(i); });
}

// ---- Painting ---------------------------------------------------------------------------------

void frmLedgr1024::HiLite(FlexGrid* grid, bool Paint1, int Row1, bool Paint2, int Row2)
{
    if (!grid)
        return;
    // Each row given is painted across all columns, highlighted or white, and made current in
    // turn, so the second painted row ends up current.
    for (const auto& [paint, row] : {std::pair{Paint1, Row1}, std::pair{Paint2, Row2}}) {
        // Row 0 means "no row"; a row the grid no longer has is skipped as well.
        if (row <= 0 || row >= grid->Rows())
            continue;
        PaintGridBlock(grid, row, row, 0, grid->Cols() - 1, paint ? colors::Highlight : colors::White);
        grid->setRow(row);
    }
}

// Paints every column of the register rows between row1 and row2 (either order, header
// excluded) and leaves the larger one current, so that the click after the press opens it.
void frmLedgr1024::PaintRegisterRows(int row1, int row2, const QColor& back)
{
    FlexGrid* g = flxgdtrans;
    // Rows are clamped to 1..Rows()-1. For example, rows 0 and 12 in a 10-row grid paint rows 1 to
    // 9 and leave row 9 current.
    const int from = std::max(std::min(row1, row2), 1);
    const int to = std::min(std::max(row1, row2), g->Rows() - 1);
    if (from > to)
        return;
    PaintGridBlock(g, from, to, 0, g->Cols() - 1, back);
    g->setRow(to);
}

// ---- The register grid ------------------------------------------------------------------------

void frmLedgr1024::flxgdtrans_Click()
{
    // While ErrorPending is 1, the grid refuses clicks; cmdView_Click sets this flag and
    // cmdviewdate_Click clears it.
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    if (SearchView == 1)
        UndoSrchForm();
    ShowAcctsForm(1);
    ShowTransForm(1);

    const int r = flxgdtrans->Row();
    // Grid row r is record r plus the view start less one. For example, with view start 40, row 3
    // is record 42; a start below 1 counts as 1.
    const int recNum = r + std::max<int>(CurStartRec, 1) - 1;
    // The header row, or a row past the file, clears the entry form instead of loading a record.
    if (r < 1 || recNum > TransFile.count()) {
        cmdClear_Click(0);
        return;
    }
    transrecnum = recNum;
    tTrans = TransFile.get<rec::TransRec>(recNum);
    GridClick();
}

void frmLedgr1024::flxgdtrans_MouseDown(int Button, int Shift, float, float)
{
    FlexGrid* g = flxgdtrans;
    // Rows kept from before a refill may lie past the grid now.
    SelAnchorRow = ledger::ExistingRow(SelAnchorRow, g->Rows());
    SelEndRow = ledger::ExistingRow(SelEndRow, g->Rows());

    if (Button == kLeftButton && Shift == 0) {
        // A plain left press starts a one-row selection: the previous highlight is whitened first,
        // then the anchor is painted, and PaintAccountRows gets the current account's row.
        SelAnchorRow = SelEndRow = g->Row();
        PaintRegisterRows(HiliteFromRow, HiliteToRow, colors::White);
        PaintRegisterRows(SelAnchorRow, SelAnchorRow, colors::Highlight);
        g->setRow(SelAnchorRow);
        HiliteFromRow = SelAnchorRow;
        HiliteToRow = SelEndRow;
        PaintAccountRows(AccountRowOf(CurBankNum));
    } else if (Button == kLeftButton && Shift == kCtrlKey) {
        // Ctrl with the left button extends the selection from the anchor to the pressed row, in
        // either direction.
        SelEndRow = g->Row();
        PaintRegisterRows(SelAnchorRow, SelEndRow, colors::Highlight);
        HiliteToRow = SelEndRow;
    } else if (Button == kRightButton && Shift == 0) {
        // A right press copies the selected rows; with Shift it offers the whole grid, header row
        // included.
        CopyRegisterRows(false);
    } else if (Button == kRightButton && Shift == kShiftKey) {
        CopyRegisterRows(true);
    }
}

void frmLedgr1024::CopyRegisterRows(bool wholeGrid)
{
    FlexGrid* g = flxgdtrans;
    int firstRow = 0, lastRow = g->Rows() - 1;
    if (wholeGrid) {
        const QString question = QStringLiteral("Copy all transactions to Clipboard");
        if (vb::MsgBox(question, vb::vbYesNo + vb::vbQuestion, question) != vb::vbYes)
            return;
    } else {
        firstRow = SelAnchorRow;
        lastRow = SelEndRow;
        // Setting Row and then RowSel lets the span be counted either way. For example, anchor 8
        // and end 5 give 4 rows.
        g->setRow(firstRow);
        g->setRowSel(lastRow);
        const int n = std::abs(g->RowSel() - g->Row()) + 1;
        const int answer = vb::MsgBox(QStringLiteral("Copy the %1 selected Transaction(s) to Clipboard.").arg(n),
                                      vb::vbYesNo + vb::vbQuestion,
                                      QStringLiteral("Copy Selected Transactions to Clipboard"));
        if (answer != vb::vbYes) {
            // The selection shrinks to its anchor row.
            PaintRegisterRows(HiliteFromRow, HiliteToRow, colors::White);
            PaintRegisterRows(SelAnchorRow, SelAnchorRow, colors::Highlight);
            SelEndRow = HiliteFromRow = HiliteToRow = SelAnchorRow;
            return;
        }
    }
    // The block spans every column, the mark column included. Clip returns it with tabs and CRs,
    // which ClipboardRows turns into CR LF rows.
    g->setRow(firstRow);
    g->setCol(0);
    g->setRowSel(lastRow);
    g->setColSel(g->Cols() - 1);
    ClipText = ledger::ClipboardRows(g->Clip());
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(ClipText);
}

// ---- The view start ---------------------------------------------------------------------------

bool frmLedgr1024::ViewPromptOpen() const
{
    return !cmdviewdate->isHidden();
}

void frmLedgr1024::cmdView_MouseDown(int, int, float, float)
{
    // The reload that follows must not move the view start back to a selected record.
    transrecnum = 0;
}

void frmLedgr1024::cmdView_Click()
{
    if (CurBankNum == 0)
        return;
    // The entry form is cleared first; ErrorPending 1 then blocks grid clicks until
    // cmdviewdate_Click runs.
    cmdClear_Click(0);
    ErrorPending = 1;
    flxgdtrans->setTopRow(1);
    cmdviewdate->show();
    Label[86]->setText(ledger::ViewPromptCaption(CurBankName));
    Label[86]->show();
    const auto start = vb::CDate(CurStartDate);
    // The box shows the current start date as mm/dd/yyyy, or the stored text as is when it is no
    // date.
    cmbDate[9]->setText(start ? vb::FormatMMDDYYYY(*start) : vb::Trim(CurStartDate));
    cmbDate[9]->show();
}

void frmLedgr1024::cmdviewdate_Click()
{
    ErrorPending = 0;
    QString text = cmbDate[9]->Text();
    // An empty box means All: the whole file from record 1.
    if (vb::Trim(text).isEmpty()) {
        text = QStringLiteral("All");
        cmbDate[9]->setText(text);
    }

    const int16_t oldStartRec = CurStartRec;
    const QString oldStartDate = CurStartDate;
    bool startChanged = false;
    if (vb::Trim(text) == QLatin1String("All")) {
        CurStartRec = 1;
        // With All, the prompt's controls are not hidden, so the prompt stays open through the
        // reload.
        CurStartDate = TransFile.get<rec::TransRec>(1).Date.str();
        startChanged = true;
    } else {
        QString date = text;
        // An invalid date leaves the prompt open and the view start unchanged.
        if (!ValidDate(date, false)) {
            vb::MsgBox(QStringLiteral("Please insert a date in the format:\r\n\r\n    mm/dd/yy or mm/dd/yyyy \r\n\r\n"
                                      " or use the dropdown Calendar."),
                       vb::vbOKOnly, QStringLiteral(" Not a valid date!"));
            return;
        }
        Label[86]->hide();
        cmbDate[9]->hide();
        cmdviewdate->hide();
        const auto from = vb::CDate(date);
        // A date no record reaches leaves the view start as it was; the prompt is hidden either
        // way.
        const int found = from ? ledger::ViewStartRecord(TransFile, *from) : 0;
        if (found > 0) {
            CurStartRec = int16_t(found);
            CurStartDate = TransFile.get<rec::TransRec>(found).Date.str();
            startChanged = true;
        }
    }

    if (startChanged) {
        try {
            // The new start is saved with the bank record. If the write fails, the old start
            // record and date are put back so memory matches the file.
            WritesBank();
        } catch (const vb::RecordFileError& e) {
            CurStartRec = oldStartRec;
            CurStartDate = oldStartDate;
            ReportFileError(e);
            return;
        }
    }

    // While the prompt stays open its box keeps what it says; the reload would put the start
    // date there.
    const QString promptText = cmbDate[9]->Text();
    OpenTransPayeeFiles();
    if (ViewPromptOpen())
        cmbDate[9]->setText(promptText);
    flxgdtrans->setTopRow(1);
}

// ---- Column toggles ---------------------------------------------------------------------------

FlexGrid* frmLedgr1024::ColumnGrid(int Index) const
{
    switch (Index) {
    case 0: return flxgdtrans;
    case 1: return flxgdSrchTrans;
    case 2: return flxgdArchive;
    case 3: return flxgdBSTrans;
    default: return nullptr;
    }
}

void frmLedgr1024::cmdMemo_Click(int Index)
{
    // Indexes outside 0 to 3 have no grid and no flag, so they are ignored.
    if (Index < 0 || Index > 3)
        return;
    // Each grid keeps its own flag; 0 becomes 1, and any nonzero value becomes 0.
    MemoShown[Index] = MemoShown[Index] == 0 ? 1 : 0;
    SeeCol(Index, ColumnGrid(Index));
}

void frmLedgr1024::cmdCat_Click(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    CatShown[Index] = CatShown[Index] == 0 ? 1 : 0;
    SeeCol(Index, ColumnGrid(Index));
}
