// The budget-transfer pane: an individual transfer between disposable cash and the categories,
// the period transfer that fills every category, and its removal; the source and target lists
// with their marks on the budget summary; the pane's inline error.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetbatch.h"
#include "budget/budgetedit.h"
#include "budget/budtransfers.h"
#include "budget/frmfund.h"
#include "ledger/datecheck.h"
#include "mainwindow/gridcolors.h"
#include "platform/controlevents.h"
#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

namespace {

constexpr int kIgnoredKey = 2; // a key code that no key sends
const QString kCompleteAll = QStringLiteral("Complete all Entries");
const QString kDifferentCategories = QStringLiteral("Select different budget categories");
const QString kNoPeriodBudget = QStringLiteral(" Please set up a monthly budget");
const QString kReservedDescription = QStringLiteral("\"Deleted\" cannot be the description of a transfer");

// The leading number of the text as money; a failed conversion is not reported to the caller.
vb::Currency AmountOf(const QString& text)
{
    vb::Currency c;
    vb::Currency::tryFromDouble(vb::Val(text), c);
    return c;
}

// The pane's entries that every mode needs; an inline error and false when one is missing.
bool ValidTransferDate(frmLedgr1024& w)
{
    QString date = w.cmbDate[5]->Text();
    // A bad date shows the shared date message, not the pane's inline error, so ErrorPending is
    // not set.
    if (w.ValidDate(date, false))
        return true;
    ledger::ShowInvalidDateMessage();
    return false;
}

// The period modes start on today's date, so that their description names the day; the reset
// before them leaves the date box empty.
void ShowTodayForPeriod(frmLedgr1024& w)
{
    w.cmbDate[5]->setText(vb::FormatMMDDYYYY(vb::Today()));
}

// Nothing was written: the pane keeps what was typed, so that another press tries again.
void KeepPaneAfterFailedSave(frmLedgr1024& w)
{
    w.flxgdBudTrans->show();
}

// A period mode moves the whole budget per period: its amount, and the description that names
// it with the date in the date box.
void ShowPeriodAmount(frmLedgr1024& w, bool removal)
{
    // The amount box gets the whole period budget. The description is built from the date box's
    // text as it is now, so a later date change shows only after ShowPeriodAmount runs again.
    w.cmbamt[3]->setText(budget::PlainMoneyText(w.BudgetTotal));
    const QString date = w.cmbDate[5]->Text();
    w.txtBudTransDesc->setText(removal ? budget::PeriodRemovalDescription(w.BudgetTotal, w.PeriodName, date)
                                       : budget::PeriodTransferDescription(w.BudgetTotal, w.PeriodName, date));
}

} // namespace

void frmLedgr1024::connectBudgetTransferHandlers()
{
    // toggled fires for both checking and unchecking; each handler acts only when its option turns
    // on.
    connect(optIndTrans, &QRadioButton::toggled, this, [this](bool on) { if (on) optIndTrans_Click(); });
    connect(optMthlyTrans, &QRadioButton::toggled, this, [this](bool on) { if (on) optMthlyTrans_Click(); });
    connect(optRemMonTransfer, &QRadioButton::toggled, this, [this](bool on) { if (on) optRemMonTransfer_Click(); });
    connect(cmbBudFrom, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBudFrom_Click);
    connect(cmbBudTo, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBudTo_Click);
    connect(cmbBudFrom, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbBudFrom_KeyDown);
    connect(cmbBudTo, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbBudTo_KeyDown);
    connect(cmbBudFrom, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbBudFrom_KeyPress);
    connect(cmbBudTo, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbBudTo_KeyPress);
    connect(cmdTransBudget, &QPushButton::clicked, this, [this] { cmdTransBudget_Click(); });
    connect(cmdBudTransOK, &QPushButton::clicked, this, [this] { cmdBudTransOK_Click(); });
    connect(vb::EventsOf(cmdBudTransOK), &vb::ControlEvents::LostFocus, this, &frmLedgr1024::cmdBudTransOK_LostFocus);
    connect(flxgdBudTrans, &FlexGrid::MouseDown, this, &frmLedgr1024::flxgdBudTrans_MouseDown);
    connect(cmdChngBudTrans, &QPushButton::clicked, this, [this] { cmdChngBudTrans_Click(); });
}

// ---- Modes --------------------------------------------------------------------------------------

void frmLedgr1024::optIndTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // Individual mode simply resets the pane through cmdClear_Click(2).
    cmdClear_Click(2);
}

void frmLedgr1024::optMthlyTrans_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    cmdTransBudget->setText(QStringLiteral("Transfer"));
    cmdTransBudget->show();
    cmdChngBudTrans->hide();
    flxgdAcctBudget->setTopRow(1);
    CleanBankOpts();
    ShowTodayForPeriod(*this);
    // A period transfer is fixed: the source is entry 0 (disposable cash), the target shows the
    // text "Budget" with no list entry, and both lists and the amount are locked so the user
    // cannot change them.
    cmbBudFrom->setListIndex(0);
    cmbBudTo->setListIndex(-1);
    cmbBudTo->setText(QStringLiteral("Budget"));
    cmbBudFrom->setLocked(true);
    cmbBudTo->setLocked(true);
    cmbamt[3]->setLocked(true);
    ShowPeriodAmount(*this, false);
}

void frmLedgr1024::optRemMonTransfer_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    flxgdAcctBudget->setTopRow(1);
    CleanBankOpts();
    ShowTodayForPeriod(*this);
    cmdTransBudget->setText(QStringLiteral("Remove"));
    cmdTransBudget->show();
    cmdChngBudTrans->hide();
    cmbBudFrom->setListIndex(0);
    cmbBudFrom->setListIndex(-1);
    cmbBudFrom->setText(QStringLiteral("Budget"));
    cmbBudFrom->setLocked(true);
    // The removal's target is fixed to entry 0, disposable cash; the saved record swaps the period
    // markers (see the save below).
    cmbBudTo->setListIndex(0);
    cmbBudTo->setLocked(true);
    cmbamt[3]->setLocked(true);
    ShowPeriodAmount(*this, true);
}

void frmLedgr1024::ShowPeriodTransferAmount()
{
    // Refreshes the amount and description only while the transfer pane is open in a period mode,
    // for example after the budget total or the date changed.
    if (!pictransaction[8]->isHidden() && (optMthlyTrans->isChecked() || optRemMonTransfer->isChecked()))
        ShowPeriodAmount(*this, optRemMonTransfer->isChecked());
}

// ---- Source and target ------------------------------------------------------------------------

void frmLedgr1024::MarkCashLabels(bool marked)
{
    // Labels 82 and 85, the disposable cash figures, get the highlight background while cash is
    // the chosen side.
    for (QLabel* label : {Label[82], Label[85]}) {
        label->setAutoFillBackground(marked);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, marked ? colors::Highlight : colors::White);
        label->setPalette(pal);
    }
}

// The source (or target) was chosen: its number, and its mark on the budget summary.
void frmLedgr1024::ChooseTransferSide(bool source)
{
    vb::ComboBox* box = source ? cmbBudFrom : cmbBudTo;
    vb::ComboBox* other = source ? cmbBudTo : cmbBudFrom;
    int& num = source ? BudFromNum : BudToNum;
    int& row = source ? BudFromRow : BudToRow;
    // The other side's row is kept so that unpainting this side's old row never clears a row the
    // other side still marks.
    const int otherRow = source ? BudToRow : BudFromRow;
    const int index = box->ListIndex();
    if (index < 0)
        return;
    // Both transfer lists are filled with the same entries in the same order, so an equal index
    // means the same choice; the other list is then cleared.
    if (other->ListIndex() == index)
        other->setListIndex(-1);
    // Item data is the record number, 0 for disposable cash.
    num = box->ItemData(index);
    FlexGrid* g = flxgdAcctBudget;
    if (row != 0 && row != otherRow)
        PaintGridBlock(g, row, row, 1, g->Cols() - 1, colors::White);
    // A category was chosen: the cash mark is removed unless the other side is still cash, then
    // the grid row whose trimmed column 1 text is the name is highlighted, scrolled to and
    // remembered in BudHiLiteRow, so Budget() repaints it after a refresh.
    if (index > 0) {
        if (other->ListIndex() != 0)
            MarkCashLabels(false);
        row = 0;
        const QString name = vb::Trim(box->Text());
        for (int r = 1; r < g->Rows(); ++r) {
            if (vb::Trim(g->TextMatrix(r, 1)) != name)
                continue;
            row = r;
            BudHiLiteRow = r;
            g->setTopRow(r);
            g->setRow(r);
            PaintGridBlock(g, r, r, 1, g->Cols() - 1, colors::Highlight);
            break;
        }
    } else {
        MarkCashLabels(true);
        row = 0;
    }
    // The description is rebuilt from the amount and both list texts after every choice.
    txtBudTransDesc->setText(budget::TransferDescription(cmbamt[3]->Text(), cmbBudFrom->Text(), cmbBudTo->Text()));
}

void frmLedgr1024::cmbBudFrom_Click() { ChooseTransferSide(true); }
void frmLedgr1024::cmbBudTo_Click() { ChooseTransferSide(false); }
// The key code is replaced by one no key sends and KeyPress by 0, so the lists change only by
// mouse.
void frmLedgr1024::cmbBudFrom_KeyDown(int& KeyCode, int) { KeyCode = kIgnoredKey; }
void frmLedgr1024::cmbBudTo_KeyDown(int& KeyCode, int) { KeyCode = kIgnoredKey; }
void frmLedgr1024::cmbBudFrom_KeyPress(int& KeyAscii) { KeyAscii = 0; }
void frmLedgr1024::cmbBudTo_KeyPress(int& KeyAscii) { KeyAscii = 0; }

// ---- Performing --------------------------------------------------------------------------------

void frmLedgr1024::cmdTransBudget_Click()
{
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    // The date is checked first in every mode.
    if (!ValidTransferDate(*this))
        return;
    const QString date = cmbDate[5]->Text();
    const QString desc = txtBudTransDesc->Text();
    const QString amountText = cmbamt[3]->Text();
    const bool period = optMthlyTrans->isChecked();
    const bool removal = optRemMonTransfer->isChecked();

    rec::BudTransRec t;
    t.Date = date;
    t.Description = desc;
    t.Memo = txtBudMemo->Text();
    // Period modes check the description and amount, then pass every category of the target list
    // (from index 1, skipping disposable cash) to MovePeriodAmounts. The moves and the transfer
    // record are written in one batch, so a failure writes neither.
    if (period || removal) {
        if (date.isEmpty() || desc.isEmpty())
            return budtranserror(kCompleteAll);
        // An empty or "0" amount means no period budget is set up.
        if (amountText.isEmpty() || amountText == QLatin1String("0"))
            return budtranserror(kNoPeriodBudget);
        if (vb::Trim(desc) == rec::kDeleted)
            return budtranserror(kReservedDescription);
        // The transfer list is hidden while saving and shown again whether or not the save
        // succeeded.
        flxgdBudTrans->hide();
        std::vector<int> nums;
        for (int i = 1; i < cmbBudTo->ListCount(); ++i)
            nums.push_back(cmbBudTo->ItemData(i));
        // The two period markers tell a period transfer from its removal; they are swapped for
        // removal.
        t.FromBudNum = period ? rec::kPeriodMarkerFrom : rec::kPeriodMarkerTo;
        t.ToBudNum = period ? rec::kPeriodMarkerTo : rec::kPeriodMarkerFrom;
        t.Amount = BudgetTotal;
        const bool saved = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
            budget::MovePeriodAmounts(batch, BudgetFile, nums, removal);
            batch.Put(BudTransFile, budget::NewTransferSlot(BudTransFile), t);
        });
        if (!saved)
            return KeepPaneAfterFailedSave(*this);
        // After a successful save the grid is rebuilt with the new balances, the transfer list is
        // reopened and the pane is reset.
        KeepBudTransSel = 0;
        Budget();
        OpenTransBudget();
        ShowTransForm(8);
        cmdClear_Click(2);
        flxgdBudTrans->show();
        return;
    }

    if (cmbBudFrom->Text().isEmpty() || cmbBudTo->Text().isEmpty() || amountText.isEmpty() || date.isEmpty() ||
        desc.isEmpty())
        return budtranserror(kCompleteAll);
    // The names are compared as text, so two categories sharing a name count as the same.
    if (cmbBudFrom->Text() == cmbBudTo->Text())
        return budtranserror(kDifferentCategories);
    if (vb::Trim(desc) == rec::kDeleted)
        return budtranserror(kReservedDescription);
    const vb::Currency amount = AmountOf(amountText);
    // Source 0 is disposable cash, whose balance is not checked. A category's balance is read in
    // its own batch, and a failed read ends the click with nothing written.
    if (BudFromNum != 0) {
        vb::Currency balance;
        const bool read = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
            balance = budget::SourceBalance(batch, BudgetFile, BudFromNum);
        });
        if (!read)
            return;
        // With a balance of 40 and an amount of 100 the fund prompt asks to go on. FundCancel 1
        // means the user cancelled; it is reset to 0 so the next prompt starts fresh.
        if (balance < amount) {
            FundTitle = QStringLiteral("Budget Balance exceeded");
            FundMessage = budget::ShortSourceMessage(amountText, cmbBudFrom->Text(), balance, amount);
            frmFund::Prompt(this);
            const bool cancelled = FundCancel == 1;
            FundCancel = 0;
            if (cancelled)
                return;
        }
    }
    flxgdBudTrans->hide();
    t.FromBudNum = int16_t(BudFromNum);
    t.ToBudNum = int16_t(BudToNum);
    t.Amount = amount;
    // The amount moves between the two records and the transfer record is added in the same batch.
    const bool saved = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        budget::MoveIndividual(batch, BudgetFile, BudFromNum, BudToNum, amount);
        batch.Put(BudTransFile, budget::NewTransferSlot(BudTransFile), t);
    });
    if (!saved)
        return KeepPaneAfterFailedSave(*this);
    // Unlike the period path, the transfer list is not reopened here.
    Budget();
    ShowTransForm(8);
    KeepBudTransSel = 0;
    cmdClear_Click(2);
    flxgdBudTrans->show();
}

// ---- Inline error ------------------------------------------------------------------------------

void frmLedgr1024::budtranserror(const QString& message)
{
    // Errors open in other panes are acknowledged first. The memo and its label are hidden so the
    // error and its OK button take their place, and ErrorPending 1 makes the pane's handlers beep
    // and return until OK is pressed.
    AcknowledgeOtherErrors(cmdBudTransOK);
    lblTransbudError->setText(message);
    vb::Beep();
    txtBudMemo->hide();
    lblbudmemo->hide();
    cmdBudTransOK->show();
    lblTransbudError->show();
    ErrorPending = 1;
    cmdBudTransOK->setFocus();
}

void frmLedgr1024::cmdBudTransOK_Click()
{
    // OK clears the pending error and puts the memo back.
    ErrorPending = 0;
    txtBudMemo->show();
    lblbudmemo->show();
    cmdBudTransOK->hide();
    lblTransbudError->hide();
}

void frmLedgr1024::cmdBudTransOK_LostFocus()
{
    KeepErrorFocus(cmdBudTransOK, false);
}
