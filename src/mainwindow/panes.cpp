// The three pane families and their view operations, the reset of every entry control, the
// work panes' Clear buttons, and the timer that hides transient warnings.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/fittedcaption.h"
#include "mainwindow/gridcolors.h"

#include "platform/prompts.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"

#include <algorithm>

using namespace Module1Ledgr;

namespace {


// Hides every member first..last of a family, then shows member `index`. Returns the index of
// a member that does not exist (and stops there), 0 when all went well.
int ShowOnly(const vb::ControlArray<QLabel>& family, int first, int last, int index)
{
    for (int i = first; i <= last; ++i) {
        QLabel* member = family[i];
        if (!member)
            return i;
        member->hide();
    }
    QLabel* shown = family[index];
    if (!shown)
        return index;
    shown->show();
    return 0;
}

// Paints every cell of rows r1..r2 and columns c1..c2 that lies in the grid below its header.
void PaintBlock(FlexGrid* grid, int r1, int r2, int c1, int c2, const QColor& color)
{
    r1 = std::max(r1, 1);
    r2 = std::min(r2, grid->Rows() - 1);
    c1 = std::max(c1, 0);
    c2 = std::min(c2, grid->Cols() - 1);
    if (r1 > r2 || c1 > c2)
        return;
    const int fill = grid->FillStyle();
    grid->setRow(r1);
    grid->setCol(c1);
    grid->setRowSel(r2);
    grid->setColSel(c2);
    grid->setFillStyle(FlexGrid::FillRepeat);
    grid->setCellBackColor(color);
    grid->setFillStyle(fill);
}

void SetTransparentWhite(QLabel* label)
{
    vb::SetBackStyle(label, vb::vbTransparent);
    vb::SetBackColor(label, colors::White);
}

// The register's selection goes back to its last row and its highlighted rows turn white.
void ResetRegisterSelection(frmLedgr1024& w)
{
    w.SelAnchorRow = w.RegLastRow;
    w.SelEndRow = w.RegLastRow;
    PaintBlock(w.flxgdtrans, std::min(w.HiliteFromRow, w.HiliteToRow),
               std::max(w.HiliteFromRow, w.HiliteToRow), 0, w.flxgdtrans->Cols() - 1, colors::White);
}

} // namespace

void frmLedgr1024::connectPaneHandlers()
{
    for (auto it = cmdClear.begin(); it != cmdClear.end(); ++it) {
        const int index = it.index();
        connect(*it, &QPushButton::clicked, this, [this, index] { cmdClear_Click(index); });
    }
    connect(cmdCloseArch, &QPushButton::clicked, this, [this] { cmdCloseArch_Click(); });
    connect(cmdCC, &QPushButton::clicked, this, [this] { cmdCC_Click(); });
    connect(Timer1, &vb::TimerControl::Timer, this, [this] { Timer1_Timer(); });
    // The current account's name and kind beside the entry heading are read whole.
    mainwin::KeepCaptionWhole(Label[62]);
}

// ---- Views ------------------------------------------------------------------------------------

void frmLedgr1024::ShowTransForm(int Index)
{
    if (!pictransaction[Index])
        return;
    CleanBankOpts();
    // The pane asked for is never hidden on the way, so one already showing stays visible.
    for (int i = 1; i <= 9; ++i)
        if (i != Index && pictransaction[i])
            pictransaction[i]->hide();
    pictransaction[Index]->show();
}

void frmLedgr1024::ShowGridForm(int Index)
{
    if (Index < 1 || Index > 4 || !PicGrid[Index])
        return;
    ShowOnly(PicGrid, 1, 4, Index);
}

void frmLedgr1024::ShowAcctsForm(int Index)
{
    if (const int missing = ShowOnly(picAccts, 1, 4, Index))
        vb::MsgBox(QStringLiteral("Unexpected error in procedure: ShowAcctsForm\r\nError #340: "
                                  "Control array element %1 doesn't exist")
                       .arg(missing),
                   vb::vbCritical, vb::App::Title());
}

// ---- The entry reset --------------------------------------------------------------------------

void frmLedgr1024::CleanBankOpts()
{
    // Amount boxes; the statement balances (6 and 7) keep theirs.
    for (int i = 0; i <= 5; ++i) {
        cmbamt[i]->setText(QString());
        cmbamt[i]->setLocked(false);
    }
    if (StatementView == 0)
        for (int i = 0; i <= 2; ++i)
            txtat[i]->setText(QString());
    Label[34]->hide();
    Label[64]->show();

    // Date boxes and their calendars; the statement date (6) is left alone.
    const QDate today = vb::Today();
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11}) {
        cmbDate[i]->setText(QString());
        caldate[i]->setValue(today);
    }
    for (int i = 12; i <= 15; ++i) {
        cmbDate[i]->setText(QString());
        cmbDate[i]->hide();
        caldate[i]->setValue(today);
    }
    const auto viewFrom = vb::CDate(CurStartDate);
    caldate[9]->setValue(viewFrom ? *viewFrom : today);

    // Transaction entry.
    cmbDate[0]->show();
    cmbDate[8]->hide();
    cmbType->setLocked(false);
    cmbType->setListIndex(-1);
    cmbType->setText(QString());
    cmbDesc->setText(QString());
    txtBoxMemo->setText(QString());
    cmbBudItems->setLocked(false);
    cmbBudItems->show();
    cmbBudItems->setListIndex(0);
    cmbCreditCards->setLocked(false);
    cmbCreditCards->setEnabled(true);
    cmbCreditCards->setListIndex(0);
    Label[6]->setText(QStringLiteral(" Budget Category"));
    Label[61]->setText(QStringLiteral("Enter a Transaction into"));
    vb::SetForeColor(Label[61], colors::Black);
    Label[2]->hide();
    txtchkno->setText(QString());
    txtchkno->hide();
    cmdchkno->hide();
    for (int i = 0; i <= 3; ++i)
        lblCheck[i]->hide();
    Label[49]->hide();
    Label[79]->hide();
    optdebitchng->hide();
    optcreditchng->hide();
    cmdEnterTrans->show();
    cmdEnterTrans->setText(QStringLiteral("Enter"));
    cmdNew->hide();
    cmdClearSrchForm->hide();
    cmdClear[0]->show();

    // Account transfer; the paying account stays chosen.
    Label[72]->setText(QStringLiteral("Transfer Money between Bank Accounts"));
    cmdAcctTransfer->setText(QStringLiteral("Transfer"));
    cmdAcctTransfer->show();
    cmbAcctFrom->setLocked(false);
    cmbAcctTo->setLocked(false);
    cmbAcctTo->setListIndex(-1);
    cmbTransType->setLocked(false);
    cmbTransType->setListIndex(-1);
    cmbTransType->setText(QString());
    txtDescTransfer->setText(QString());
    txtMemoTransfer->setText(QString());
    lblstartcknotrans->hide();
    txtChknoTrans->setText(QString());
    txtChknoTrans->hide();
    cmdchknoenter->hide();
    Label[17]->hide();
    Label[47]->hide();

    // Account options and the archive part.
    cmbBankAccts->setListIndex(-1);
    cmbBankAccts->hide();
    txtnewacct->setText(QString());
    txtnewacct->hide();
    cmbBankTypes->setListIndex(-1);
    cmbBankTypes->setLocked(false);
    cmbBalType->setListIndex(-1);
    cmbBalType->hide();
    optCredit->hide();
    optDebit->hide();
    Label[41]->setText(QStringLiteral("Account Name"));
    Label[39]->show();
    for (int i : {35, 36, 37, 44, 45, 67})
        Label[i]->hide();
    vb::SetBackStyle(Label[37], vb::vbTransparent);
    vb::SetBackStyle(Label[45], vb::vbTransparent);
    Label[78]->setText(QString());
    lblNewBkError->hide();
    cmdBankerror->hide();
    cmdClear[1]->show();
    cmbArchiveList->hide();
    cmdDelArchive->hide();

    // Print options: choosing "Bank Accounts" runs its handler only when the choice changes.
    txtprintnum->setText(QString());
    optprintAccts->setChecked(true);
    cmbPrintSel->setListIndex(-1);

    // Budget transfer, register and statement grid.
    optMthlyTrans->setEnabled(true);
    optRemMonTransfer->setEnabled(true);
    cmdTransBudget->setEnabled(true);
    cmdChngBudTrans->setEnabled(true);
    Label[16]->hide();
    Label[33]->hide();
    Label[91]->hide();
    Label[92]->hide();
    AllowNegAmt = 0;

    // Budget summary, in this order.
    const int budRow = flxgdAcctBudget->Row();
    SetTransparentWhite(Label[82]);
    SetTransparentWhite(Label[85]);
    const int lastCol = flxgdAcctBudget->Cols() - 1;
    PaintBlock(flxgdAcctBudget, BudFromRow, BudFromRow, 1, lastCol, colors::White);
    PaintBlock(flxgdAcctBudget, BudToRow, BudToRow, 1, lastCol, colors::White);
    PaintBlock(flxgdAcctBudget, BudHiLiteRow, BudHiLiteRow, 1, 3, colors::White);
    flxgdAcctBudget->setRow(budRow);
    BudFromRow = 0;
    BudToRow = 0;
}

// ---- Buttons and the timer --------------------------------------------------------------------

void frmLedgr1024::cmdClear_Click(int Index)
{
    ErrorPending = 0;
    switch (Index) {
    case 0: {
        TransMode = 0;
        transrecnum = 0;
        cmdEnterTrans->setText(QStringLiteral("Enter"));
        CleanBankOpts();
        if (StatementView == 1) {
            if (picAccts[3]->isHidden())
                ShowAcctsForm(3);
            // The reconciled account becomes current again; a record number the bank file
            // does not hold, or a deleted account, leaves the current account as is.
            if (CurBankNum != StmtBankNum)
                MakeStatementAccountCurrent();
        }
        ResetRegisterSelection(*this);
        break;
    }
    case 1:
        CleanBankOpts();
        // The Rename layout, once: choosing the option lays it out, one already chosen does not.
        if (optAcct[1]->isChecked())
            AcctOpt(1);
        else
            optAcct[1]->setChecked(true);
        break;
    case 2:
        cmdTransBudget->setText(QStringLiteral("Transfer"));
        cmdTransBudget->show();
        cmdChngBudTrans->hide();
        flxgdBudTrans->hide();
        optIndTrans->setChecked(true);
        flxgdAcctBudget->setTopRow(1);
        CleanBankOpts();
        cmbBudFrom->setText(QString());
        cmbBudFrom->setLocked(false);
        cmbBudTo->setText(QString());
        cmbBudTo->setLocked(false);
        txtBudTransDesc->setText(QString());
        cmdTransBudget->show();
        cmbamt[3]->setLocked(false);
        Label[65]->setText(QStringLiteral("Transfer Money to Budget"));
        OpenTransBudget();
        ShowAcctsForm(2);
        flxgdBudTrans->show();
        break;
    case 3:
        ResetRegisterSelection(*this);
        LightCurrentAccountRow();
        if (StatementView == 1) {
            cmdAcctsA_Click(0); // "EnterTransaction" pressed in code
            ShowGridForm(3);
        }
        transrecnum = 0;
        TransMode = 0;
        CleanBankOpts();
        break;
    case 4:
        CleanBankOpts();
        break;
    default:
        break;
    }
}

void frmLedgr1024::cmdCloseArch_Click()
{
    cmdAcctsA_Click(0); // "EnterTransaction" pressed in code
}

// Every row of the accounts grid turns white; the current account's row becomes the current
// and top row, its name and balance lit.
void frmLedgr1024::LightCurrentAccountRow()
{
    FlexGrid* grid = flxgdBankAcct;
    PaintBlock(grid, 1, grid->Rows() - 1, 0, grid->Cols() - 1, colors::White);
    if (const int row = AccountRowOf(CurBankNum); row > 0) {
        PaintBlock(grid, row, row, 0, 1, colors::Highlight);
        grid->setRow(row);
        grid->setTopRow(row);
    }
}

void frmLedgr1024::cmdCC_Click()
{
    ErrorPending = 0;
    Label[15]->hide();
    cmdCC->hide();
}

void frmLedgr1024::Timer1_Timer()
{
    Label[91]->hide();
    Label[92]->hide();
    Label[52]->hide();
    Timer1->setEnabled(false);
}
