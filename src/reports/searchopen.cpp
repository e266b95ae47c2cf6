// Opening a found transaction: its account becomes current, the search form turns back into
// the entry pane, and the transaction is loaded for change as a click in the register does.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"
#include "platform/prompts.h"
#include "reports/searchmatch.h"

using namespace Module1Ledgr;

void frmLedgr1024::flxgdSrchTrans_MouseDown(int, int, float, float)
{
    FlexGrid* g = flxgdSrchTrans;
    const int r = g->MouseRow();
    if (r < 1 || r > SrchCount)
        return;
    PaintGridBlock(g, r, r, 0, g->Cols() - 1, colors::Highlight);
    g->setRow(r);
}

void frmLedgr1024::flxgdSrchTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    const int r = flxgdSrchTrans->Row();
    if (r < 1 || r > SrchCount || r >= int(SrchRecNums.size()))
        return;

    // The row names its account by record number. An account no longer listed, or a record
    // its file no longer holds, is not opened; nothing changes then.
    const int bankNum = SrchBankNums[size_t(r)];
    const int recNum = SrchRecNums[size_t(r)];
    bool listed = false;
    for (int i = 1; i < cmblstBankSrch->ListCount() && !listed; ++i)
        listed = cmblstBankSrch->ItemData(i) == bankNum;
    if (!listed || bankNum < 1 || bankNum > BankFile.count())
        return;
    const rec::BankRec bank = BankFile.get<rec::BankRec>(bankNum);
    vb::RecordFile file;
    if (bank.isDeleted() || !reports::OpenAccountFile(file, AppPath, bank.BankName.trimmed()) || recNum < 1 ||
        recNum > file.count())
        return;
    const rec::TransRec record = file.get<rec::TransRec>(recNum);
    file.close();

    MakeAccountCurrent(bankNum);
    TransFile.close();
    reports::OpenAccountFile(TransFile, AppPath, CurBankName);
    transrecnum = recNum;
    tTrans = record;

    UndoSrchForm();
    ShowAcctsForm(1);
    ShowGridForm(1);
    ShowTransForm(1);
    OpenTransPayeeFiles();
    GridClick();
}
