// The accounts grid with its totals and the four account lists of the other panes, and the
// grid's mouse actions: make an account current, take it as the paying account, copy the list.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"
#include "records/readall.h"

#include "ledger/accountlist.h"
#include "platform/prompts.h"
#include "platform/system.h"
#include "platform/twips.h"

using namespace Module1Ledgr;

namespace {

constexpr int kAccountsMinRows = 10;

} // namespace

void frmLedgr1024::connectLedgerHandlers()
{
    connect(flxgdBankAcct, &FlexGrid::MouseDown, this, &frmLedgr1024::flxgdBankAcct_MouseDown);
}

void frmLedgr1024::TotAllBankAccts()
{
    FlexGrid* g = flxgdBankAcct;
    const ledger::AccountList list = ledger::BuildAccountList(rec::ReadAll<rec::BankRec>(BankFile));

    g->setRedraw(false);
    g->Clear();
    if (g->Cols() < 2)
        g->setCols(2);
    AcctRowCount = int(list.rows.size());
    g->setRows(std::max(AcctRowCount + 1, kAccountsMinRows));
    g->setTextMatrix(0, 0, QStringLiteral("Bank Account"));
    g->setTextMatrix(0, 1, QStringLiteral("Balance"));
    AcctRowMap.assign(size_t(g->Rows()), 0);
    for (int i = 0; i < AcctRowCount; ++i) {
        const ledger::AccountRow& row = list.rows[size_t(i)];
        const int r = i + 1;
        g->setTextMatrix(r, 0, row.name);
        if (row.group) {
            g->setRow(r);
            g->setCol(0);
            g->setCellForeColor(colors::Red);
            g->setCellAlignment(FlexAlignCenterCenter);
        } else {
            g->setTextMatrix(r, 1, vb::FormatCurrency(row.balance));
            AcctRowMap[size_t(r)] = row.bankNum;
        }
    }
    FinishGridRows(g);

    cmbAcctFrom->Clear();
    cmbAcctTo->Clear();
    cmbBankAccts->Clear();
    cmblstBankSrch->Clear();
    cmblstBankSrch->AddItem(QStringLiteral("All"));
    cmblstBankSrch->setItemData(cmblstBankSrch->NewIndex(), 0);
    for (const ledger::AccountRow& row : list.rows) {
        if (row.group)
            continue;
        for (vb::ComboBox* box : {cmbBankAccts, cmbAcctFrom, cmbAcctTo, cmblstBankSrch}) {
            box->AddItem(row.name);
            box->setItemData(box->NewIndex(), row.bankNum);
        }
    }

    const int first = list.firstAccountRow();
    if (PickFirstAcct == 1 && first > 0) {
        PickFirstAcct = 0;
        MakeAccountCurrent(AcctRowMap[size_t(first)]);
        PaintAccountRows(first);
    } else {
        PaintAccountRows(AccountRowOf(CurBankNum));
    }
    g->setRedraw(true);
    g->setTopRow(g->Row() > 0 ? g->Row() : std::min(2, g->Rows() - 1));

    BankTotal = list.bankTotal;
    CCTotal = list.ccTotal;
    vb::Currency net;
    const bool netOk = vb::Currency::tryAdd(BankTotal, CCTotal, net);
    const auto shown = [&list](vb::Currency v) { return list.overflow ? QStringLiteral("Overflow") : vb::FormatCurrency(v); };
    lblBankAcctTot->setText(shown(BankTotal));
    lblCCTotal->setText(shown(CCTotal));
    lblCCDebts->setText(ledger::CCDebtsCaption(CCTotal));
    lbltotbalamt->setText(netOk ? shown(net) : QStringLiteral("Overflow"));
    Label[83]->setText(shown(BankTotal));
}

// The account of record bankNum becomes current; its view start 0 (or none) reads as 1.
void frmLedgr1024::MakeAccountCurrent(int bankNum)
{
    tBank = BankFile.get<rec::BankRec>(bankNum);
    CurBankNum = int16_t(bankNum);
    CurBankName = tBank.BankName.trimmed();
    CurLastCheckNum = tBank.LastCheckNum;
    CurBankType = tBank.BankType.trimmed();
    CurBankBalance = tBank.BankBalance;
    CurStartDate = tBank.StartDate.trimmed();
    CurStartRec = tBank.StartRec < 1 ? int16_t(1) : tBank.StartRec;
}

// The accounts grid row written from account record bankNum; 0 when the grid shows none.
int frmLedgr1024::AccountRowOf(int bankNum) const
{
    for (int r = 1; r <= AcctRowCount && r < int(AcctRowMap.size()); ++r)
        if (AcctRowMap[size_t(r)] == bankNum && bankNum != 0)
            return r;
    return 0;
}

// Account rows white with black text in both columns; highlightRow (0: none) becomes the top
// and current row in the highlight colour.
void frmLedgr1024::PaintAccountRows(int highlightRow)
{
    FlexGrid* g = flxgdBankAcct;
    for (int r = 1; r <= AcctRowCount && r < int(AcctRowMap.size()); ++r) {
        if (AcctRowMap[size_t(r)] == 0)
            continue;
        PaintGridBlock(g, r, r, 0, 1, colors::White);
        g->setFillStyle(FlexGrid::FillRepeat);
        g->setCellForeColor(colors::Black);
        g->setFillStyle(FlexGrid::FillSingle);
    }
    if (highlightRow > 0 && highlightRow < g->Rows()) {
        PaintGridBlock(g, highlightRow, highlightRow, 0, 1, colors::Highlight);
        g->setRow(highlightRow);
        g->setTopRow(highlightRow);
    }
}

void frmLedgr1024::CopyAccountsToClipboard()
{
    FlexGrid* g = flxgdBankAcct;
    if (vb::MsgBox(QStringLiteral("Copy Bank Accounts to Clipboard. "), vb::vbYesNo + vb::vbQuestion,
                   QStringLiteral("Copy to Clipboard")) != vb::vbYes)
        return;
    g->setRow(0);
    g->setCol(0);
    g->setRowSel(g->Rows() - 1);
    g->setColSel(g->Cols() - 1);
    QString text = g->Clip();
    g->setRow(0);
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(text);
}

void frmLedgr1024::flxgdBankAcct_MouseDown(int Button, int Shift, float, float)
{
    if (Button == 2 && Shift == 1) {
        CopyAccountsToClipboard();
        return;
    }
    if (SearchView == 1)
        UndoSrchForm();
    transrecnum = 0;
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    CleanBankOpts();
    TransMode = 0;

    FlexGrid* g = flxgdBankAcct;
    const int r = g->MouseRow();
    if (r >= 0 && r < g->Rows())
        g->setRow(r);
    if (r < 1 || r > AcctRowCount || r >= int(AcctRowMap.size()))
        return;
    const int bankNum = AcctRowMap[size_t(r)];
    // A row names the record it was written from; a record deleted since is not taken up.
    const bool live = bankNum >= 1 && bankNum <= BankFile.count() && !BankFile.get<rec::BankRec>(bankNum).isDeleted();

    if (Button == 1) {
        if (!live)
            return;
        if (bankNum == CurBankNum) {
            ShowTransForm(1);
            ShowGridForm(1);
            PaintAccountRows(r);
            return;
        }
        SwitchAccount(bankNum, r);
        ShowTransForm(1);
        ShowGridForm(1);
    } else if (Button == 2) {
        cmbAcctFrom->setListIndex(-1);
        if (!live)
            return;
        // The paying account's handler makes the account current as a whole.
        cmbAcctFrom->SelectItemData(bankNum);
    }
}

// The account of record bankNum (shown in row r) becomes current with its register and payees.
void frmLedgr1024::SwitchAccount(int bankNum, int r)
{
    MakeAccountCurrent(bankNum);
    if (cmdviewdate->isHidden())
        cmbDate[9]->setText(CurStartDate);
    transrecnum = 0;
    PaintAccountRows(r);
    OpenTransPayeeFiles();
}
