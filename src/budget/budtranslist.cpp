// The budget-transfer list below the transfer pane: its reload from the file, a press that
// loads an individual transfer for change (or hints how to undo a period transfer), Ctrl that
// extends the selection, the right button that takes the selected transfers off the list, and
// "Change", which moves the balances from the old transfer's figures to the new ones.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetbatch.h"
#include "budget/budgetedit.h"
#include "budget/budtransfers.h"
#include "budget/budtransrows.h"
#include "ledger/datecheck.h"
#include "mainwindow/gridcolors.h"
#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Module1Ledgr;

namespace {

// Starting grid rows, the minimum rows kept after a load, the rows visible at once, and how long
// the period-transfer hint timer is set for.
constexpr int kTransferStartRows = 14;
constexpr int kTransferMinRows = 12;
constexpr int kRowsInView = 9;
constexpr int kHintMilliseconds = 7000;
// The colour of rows picked by a press, distinct from colors::Highlight, which marks the kept row
// after a reload.
const QColor kSelected = vb::FromVbColor(0xB7FEFF);

// Chooses the entry of the list whose item data is num; false (and nothing chosen) when none is.
bool ChooseByNumber(vb::ComboBox* box, int num)
{
    // Clearing the choice first means a number that matches no entry leaves the box with nothing
    // chosen, not with the previous entry.
    box->setListIndex(-1);
    return box->SelectItemData(num);
}

QString DateShown(const QString& stored)
{
    // A stored date that parses is shown as MM/dd/yyyy; any other text is shown trimmed, as
    // stored.
    const auto d = vb::CDate(vb::Trim(stored));
    return d ? d->toString(QStringLiteral("MM/dd/yyyy")) : vb::Trim(stored);
}

} // namespace

void frmLedgr1024::OpenTransBudget()
{
    FlexGrid* g = flxgdBudTrans;
    g->Clear();
    if (g->Cols() < 4)
        g->setCols(4);
    g->setRows(kTransferStartRows);
    const char* const header[4] = {"Date", "Description", "Memo", "Amount"};
    for (int c = 0; c < 4; ++c)
        g->setTextMatrix(0, c, QString::fromLatin1(header[c]));
    BudTransShown = 0;
    try {
        // The file is closed and reopened so the list reflects what was just written. On an error
        // BudTransShown stays 0, so no row counts as a transfer.
        BudTransFile.close();
        BudTransFile.open(rec::DataFile(AppPath, BudTransFileBase), rec::BudTransRecLen);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    // An empty file leaves just the header row, and no row is marked.
    if (BudTransFile.count() == 0) {
        ShowGridForm(2);
        g->setRow(0);
        return;
    }

    g->setRedraw(false);
    auto rows = std::make_shared<budget::BudTransRows>();
    rows->load(BudTransFile);
    // Loading stops at the first deleted record, so grid row i is transfer record i. The press
    // handler and cmdChngBudTrans rely on this when they use a row as a record number.
    BudTransShown = rows->count();
    const int r = BudTransShown + 1;
    // The changed transfer stays marked after a change; a remembered row the list no longer
    // shows gives way to the last transfer.
    int mark = r - 1;
    // Only a nonzero KeepBudTransSel, set after a change, keeps the remembered row; otherwise the
    // last transfer is marked.
    if (KeepBudTransSel != 0 && BudTransMarkFirst >= 1 && BudTransMarkFirst <= BudTransShown)
        mark = BudTransMarkFirst;
    // At least one empty row is left below the last transfer, and never fewer than
    // kTransferMinRows rows in all.
    g->setRows(std::max(r + 1, kTransferMinRows));
    // Texts are made when a row is shown or read.
    g->SetRowMaker(1, BudTransShown, budget::BudTransRowMaker(rows));
    PaintGridBlock(g, mark, mark, 0, g->Cols() - 1, colors::Highlight);
    BudTransMarkFirst = BudTransMarkLast = mark;
    KeepBudTransSel = 0;
    FinishGridRows(g);
    g->setRedraw(true);
    // With 20 transfers the top row is 12, so rows 12..20 fill the view; with fewer than 9 the
    // list starts at row 1.
    g->setTopRow(BudTransShown >= kRowsInView ? BudTransShown - (kRowsInView - 1) : 1);
    // The current row is the empty one just below the transfers.
    g->setRow(r);
    ShowGridForm(2);
}

void frmLedgr1024::flxgdBudTrans_MouseDown(int Button, int Shift, float, float)
{
    FlexGrid* g = flxgdBudTrans;
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // The entry fields are emptied before the button is checked, so a Ctrl or right press also
    // clears them.
    ShowTransForm(8);
    if (!optIndTrans->isChecked())
        optIndTrans->setChecked(true);
    cmbBudFrom->setText(QString());
    cmbBudTo->setText(QString());
    cmbamt[3]->setText(QString());
    cmbDate[5]->setText(QString());
    txtBudTransDesc->setText(QString());
    txtBudMemo->setText(QString());

    const int row = g->Row();
    const bool onTransfer = row >= 1 && row <= BudTransShown;
    const QColor white = colors::White;
    const int lastCol = g->Cols() - 1;
    if (Button == 1 && Shift == 0) {
        if (!onTransfer)
            return;
        // The row of a plain press becomes the anchor that a later Ctrl press extends from and
        // that a declined removal shrinks back to.
        BudTransSelFirst = BudTransSelLast = row;
        PaintGridBlock(g, BudTransMarkFirst, BudTransMarkLast, 0, lastCol, white);
        PaintGridBlock(g, row, row, 0, lastCol, kSelected);
        BudTransMarkFirst = BudTransMarkLast = row;
        g->setRow(row);
        // The row number is the record number, as the load keeps records in order without gaps.
        SelBudTransNum = row;
        tBudTrans = BudTransFile.get<rec::BudTransRec>(row);
        // Period transfers cannot be changed here. The pane switches to the transfer mode, and the
        // hint is shown with Timer1 armed for kHintMilliseconds.
        if (budget::IsPeriodTransfer(tBudTrans)) {
            Label[65]->setText(QStringLiteral("Transfer Money to Budget"));
            cmdChngBudTrans->hide();
            cmdTransBudget->show();
            vb::Beep();
            Label[52]->setText(budget::PeriodTransferHint(tBudTrans.FromBudNum, PeriodName));
            Label[52]->show();
            vb::Beep();
            Timer1->setInterval(kHintMilliseconds);
            Timer1->setEnabled(true);
            return;
        }
        Label[65]->setText(QStringLiteral("Change Budget Transfer"));
        cmdChngBudTrans->show();
        cmdTransBudget->hide();
        // A category that is no longer in the list leaves the box blank and shows the
        // deleted-category warning. The rest of the transfer still loads.
        if (!ChooseByNumber(cmbBudFrom, tBudTrans.FromBudNum)) {
            cmbBudFrom->setText(QString());
            Label[16]->setText(QStringLiteral("Budget Category has been deleted"));
            Label[16]->show();
            vb::Beep();
        }
        if (!ChooseByNumber(cmbBudTo, tBudTrans.ToBudNum)) {
            cmbBudTo->setText(QString());
            Label[16]->setText(QStringLiteral("Budget Catgory has been deleted"));
            Label[16]->show();
            vb::Beep();
        }
        BudTransLoading = 1;
        txtBudTransDesc->setText(tBudTrans.Description.str());
        txtBudMemo->setText(tBudTrans.Memo.str());
        cmbamt[3]->setText(budget::PlainMoneyText(tBudTrans.Amount));
        cmbDate[5]->setText(DateShown(tBudTrans.Date.str()));
        BudTransLoading = 0;
    } else if (Button == 1 && Shift == 2) {
        if (!onTransfer)
            return;
        // The selection grows from the row of the last plain press, while that row is listed.
        if (BudTransSelFirst < 1 || BudTransSelFirst > BudTransShown)
            BudTransSelFirst = row;
        // Example: a plain press on row 5, then Ctrl on row 8, paints rows 5..8, and a removal
        // would then take four rows.
        PaintGridBlock(g, BudTransMarkFirst, BudTransMarkLast, 0, lastCol, white);
        BudTransSelLast = row;
        PaintGridBlock(g, BudTransSelFirst, BudTransSelLast, 0, lastCol, kSelected);
        BudTransMarkFirst = BudTransSelFirst;
        BudTransMarkLast = BudTransSelLast;
    } else if (Button == 2) {
        // Only rows that are listed are taken off.
        const int lo = std::max(std::min(BudTransSelFirst, BudTransSelLast), 1);
        const int hi = std::min(std::max(BudTransSelFirst, BudTransSelLast), BudTransShown);
        // BudTransSelFirst of 0 means nothing was pressed since the last reload or removal. If lo
        // > hi, none of the selected rows is still listed.
        if (BudTransSelFirst == 0 || lo > hi)
            return;
        const QString question =
            QStringLiteral("Remove the %1 selected transfer(s) from the list ").arg(hi - lo + 1);
        if (vb::MsgBox(question, vb::vbYesNo + vb::vbQuestion, QStringLiteral("Remove Selected Budget Transfers")) ==
            vb::vbYes) {
            // The list size is fixed before the batch runs, so rows beyond what the grid showed
            // are never removed.
            const int shown = BudTransShown;
            budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
                budget::RemoveTransferRows(batch, BudTransFile, lo, hi, shown);
            });
            // If the run is ending, the list is not touched after the batch.
            if (RunEnding)
                return;
            // The rows that were selected now hold other transfers: nothing stays selected.
            BudTransSelFirst = BudTransSelLast = 0;
            OpenTransBudget();
            KeepBudTransSel = 0;
            cmdClear_Click(2);
        } else {
            // The selection shrinks to the row of the last plain press, above or below the rest.
            const int keep = BudTransSelFirst >= lo && BudTransSelFirst <= hi ? BudTransSelFirst : lo;
            PaintGridBlock(g, BudTransMarkFirst, BudTransMarkLast, 0, lastCol, white);
            PaintGridBlock(g, keep, keep, 0, lastCol, kSelected);
            BudTransSelFirst = BudTransSelLast = BudTransMarkFirst = BudTransMarkLast = keep;
        }
    }
}

void frmLedgr1024::cmdChngBudTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    if (cmbBudFrom->Text().isEmpty() || cmbBudTo->Text().isEmpty() || cmbamt[3]->Text().isEmpty())
        return budtranserror(QStringLiteral("Complete all Entries"));
    if (cmbBudFrom->Text() == cmbBudTo->Text())
        return budtranserror(QStringLiteral("Select different budget categories"));
    QString date = cmbDate[5]->Text();
    if (!ValidDate(date, false)) {
        ledger::ShowInvalidDateMessage();
        return;
    }
    // A transfer described as rec::kDeleted would carry the same description that
    // TransferTombstone writes into freed records.
    if (vb::Trim(txtBudTransDesc->Text()) == rec::kDeleted)
        return budtranserror(QStringLiteral("\"Deleted\" cannot be the description of a transfer"));
    vb::Currency amount;
    vb::Currency::tryFromDouble(vb::Val(cmbamt[3]->Text()), amount);
    const int recNum = SelBudTransNum;
    const bool written = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        // The check runs inside the batch, so a list that was reloaded or shortened after the
        // press refuses the save instead of writing to another record.
        if (recNum < 1 || recNum > BudTransShown)
            throw ledger::SaveRefused{QStringLiteral("The transfer to change is no longer in \"%1\".")
                                          .arg(ledger::SaveBatch::FileName(BudTransFile))};
        rec::BudTransRec& t = batch.Get<rec::BudTransRec>(BudTransFile, recNum);
        // The record is read again through the batch; a freed record or a period transfer is
        // refused with the same message.
        if (t.isDeleted() || budget::IsPeriodTransfer(t))
            throw ledger::SaveRefused{QStringLiteral("The transfer to change is no longer in \"%1\".")
                                          .arg(ledger::SaveBatch::FileName(BudTransFile))};
        // The balances move before the record is overwritten, because MoveChanged reads the old
        // amount and categories from t.
        budget::MoveChanged(batch, BudgetFile, t, BudFromNum, BudToNum, amount);
        t.Amount = amount;
        t.Date = cmbDate[5]->Text();
        t.Description = txtBudTransDesc->Text();
        // The category numbers are stored as 16-bit values in the record.
        t.FromBudNum = int16_t(BudFromNum);
        t.ToBudNum = int16_t(BudToNum);
        t.Memo = txtBudMemo->Text();
        tBudTrans = t;
    });
    if (RunEnding)
        return;
    Budget();
    // -1 after a successful write makes the next OpenTransBudget keep the mark on the changed row;
    // a refused or failed batch lets the mark fall back to the last transfer.
    KeepBudTransSel = written ? -1 : 0;
    cmdClear_Click(2);
}
