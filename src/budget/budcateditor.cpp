// The budget category editor: opening a category from the list, typing a name, and its
// "Enter", "Rename", "Remove" and "Clear".
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetbatch.h"
#include "budget/budgetedit.h"
#include "mainwindow/gridcolors.h"
#include "platform/prompts.h"
#include "platform/vbstrings.h"
#include "records/readall.h"

using namespace Module1Ledgr;

namespace {

// The number of item rows in the itemize grid; each row maps to ItemName and ItemAmount entry r -
// 1.
constexpr int kItemRows = 15;
// Longest category name accepted from the keyboard.
constexpr int kMaxNameLength = 20;
const QString kCategoryTitle = QStringLiteral("Budget Category");

void RefuseName(const QString& text)
{
    vb::MsgBox(text, vb::vbOKOnly + vb::vbExclamation, kCategoryTitle);
}

// The opened category's record, when it is still a live category of the file.
bool OpenedCategory(int selBudNum, rec::BudgetRec& out)
{
    // Record numbers are 1-based; 0, negative or past-the-end numbers are reported as no category
    // without any read.
    if (selBudNum < 1 || selBudNum > BudgetFile.count())
        return false;
    // Gives false for a record that exists but is marked deleted.
    out = BudgetFile.get<rec::BudgetRec>(selBudNum);
    return !out.isDeleted();
}

// Sets ErrorPending to 1, and while it stays 1 "Enter" and "Clear" only beep.
void ShowCardWarning(frmLedgr1024& w, const QString& text)
{
    w.Label[15]->setText(text);
    w.Label[15]->show();
    w.cmdCC->show();
    w.ErrorPending = 1;
    w.cmdCC->setFocus();
}

} // namespace

void frmLedgr1024::connectBudgetEditHandlers()
{
    connect(flxgdAcctBudget, &FlexGrid::MouseDown, this, &frmLedgr1024::flxgdAcctBudget_MouseDown);
    connect(cmbBudCat, &vb::ComboBox::Click, this, &frmLedgr1024::cmbBudCat_Click);
    connect(cmbBudCat, &vb::ComboBox::Change, this, &frmLedgr1024::cmbBudCat_Change);
    connect(cmbBudCat, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbBudCat_KeyPress);
    connect(cmdBudEnter, &QPushButton::clicked, this, [this] { cmdBudEnter_Click(); });
    connect(cmdRenameBudCat, &QPushButton::clicked, this, [this] { cmdRenameBudCat_Click(); });
    connect(cmdRemoveBud, &QPushButton::clicked, this, [this] { cmdRemoveBud_Click(); });
    connect(cmdClearList, &QPushButton::clicked, this, [this] { cmdClearList_Click(); });
    connect(flxgdBuditem, &FlexGrid::Click, this, &frmLedgr1024::flxgdBuditem_Click);
    connect(flxgdBuditem, &FlexGrid::Scroll, this, &frmLedgr1024::flxgdBuditem_Scroll);
    connect(txtEditor, &vb::TextBox::KeyDown, this, &frmLedgr1024::txtEditor_KeyDown);
    connect(txtEditor, &vb::TextBox::KeyPress, this, &frmLedgr1024::txtEditor_KeyPress);
    connect(txtEditor, &vb::TextBox::Change, this, &frmLedgr1024::txtEditor_Change);
    connect(txtEditor, &vb::TextBox::LostFocus, this, &frmLedgr1024::txtEditor_LostFocus);
    connectBudgetTransferHandlers();
}

void frmLedgr1024::cmbBudCat_Click()
{
    CleanBankOpts();
    // The item data of the chosen entry is read as a record number in BudgetFile.
    const int n = cmbBudCat->ItemData(cmbBudCat->ListIndex());
    if (n < 1 || n > BudgetFile.count()) {
        ReportFileError(QStringLiteral("The budget category could not be found in \"%1\".")
                            .arg(ledger::SaveBatch::FileName(BudgetFile)));
        return;
    }
    tBudget = BudgetFile.get<rec::BudgetRec>(n);
    SelBudNum = n;
    cmbamt[1]->setText(tBudget.BudAmount.trimmed());
    // Rows 1 to 15 of the item grid are filled from the record's item arrays with index r - 1.
    for (int r = 1; r <= kItemRows; ++r) {
        flxgdBuditem->setTextMatrix(r, 0, QString::number(r));
        flxgdBuditem->setTextMatrix(r, 1, tBudget.ItemName[size_t(r - 1)].trimmed());
        flxgdBuditem->setTextMatrix(r, 2, tBudget.ItemAmount[size_t(r - 1)].trimmed());
    }
    FlexGrid* g = flxgdAcctBudget;
    const QString name = vb::Trim(cmbBudCat->Text());
    // Row 0 is the header. The first grid row whose name column matches the trimmed combo text is
    // scrolled to the top and highlighted.
    for (int r = 1; r < g->Rows(); ++r) {
        if (vb::Trim(g->TextMatrix(r, 1)) != name)
            continue;
        BudFromRow = r;
        BudHiLiteRow = r;
        g->setTopRow(r);
        PaintGridBlock(g, r, r, 1, g->Cols() - 1, colors::Highlight);
        g->setRow(r);
        break;
    }
    Label[46]->setText(QStringLiteral("Itemize for ") + name);
}

void frmLedgr1024::cmbBudCat_Change()
{
    Label[46]->setText(QStringLiteral("Itemize for ") + cmbBudCat->Text());
}

void frmLedgr1024::cmbBudCat_KeyPress(int& KeyAscii)
{
    // Once the text holds 20 characters, any key except 8 (backspace) is cancelled with a beep.
    // For example, after a 20-letter name, typing one more letter beeps.
    if (cmbBudCat->Text().length() > kMaxNameLength - 1 && KeyAscii != 8) {
        KeyAscii = 0;
        vb::Beep();
    }
}

void frmLedgr1024::cmdBudEnter_Click()
{
    // An empty name or a pending warning ends the handler here, before any record is read.
    if (ErrorPending == 1 || cmbBudCat->Text().isEmpty()) {
        vb::Beep();
        return;
    }
    const QString name = cmbBudCat->Text();
    if (budget::IsReservedName(name)) {
        RefuseName(QStringLiteral("\"Deleted\" cannot be the name of a Budget Category."));
        return;
    }
    std::vector<QString> amounts;
    std::vector<budget::ItemRow> rows;
    // Both name and amount cells of all 15 rows are taken, blank rows included.
    for (int r = 1; r <= kItemRows; ++r) {
        amounts.push_back(flxgdBuditem->TextMatrix(r, 2));
        rows.push_back({flxgdBuditem->TextMatrix(r, 1), flxgdBuditem->TextMatrix(r, 2)});
    }
    vb::Currency sum;
    // When the item amounts give a total and it is not zero, that total replaces the typed amount.
    // For example, items 10 and 2.50 set the amount to 12.50. All-blank items keep the amount as
    // typed.
    if (budget::ItemsTotal(amounts, sum) && !sum.isZero())
        cmbamt[1]->setText(budget::PlainMoneyText(sum));

    rec::BudgetRec edited;
    budget::PackItems(edited, rows);
    edited.BudAmount = budget::AmountFieldText(cmbamt[1]->Text());
    edited.ItemsExpanded = 1;
    edited.BudName = name;

    const bool written = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        // The slot is looked up inside the batch from every record of the file, the name and the
        // opened record number. It tells which record to write and whether it replaces an existing
        // category.
        const budget::SaveSlot slot = budget::FindSaveSlot(rec::ReadAll<rec::BudgetRec>(BudgetFile), name, SelBudNum);
        edited.BudNum = int16_t(slot.recNum);
        if (slot.existing || ledger::SaveBatch::InFile(BudgetFile, slot.recNum)) {
            const rec::BudgetRec& old = batch.Get<rec::BudgetRec>(BudgetFile, slot.recNum);
            // An existing category keeps its balance, credit card link and reserved field, so only
            // its name, amount and items change.
            if (slot.existing) {
                edited.BudBalance = old.BudBalance;
                edited.CCBankRecnum = old.CCBankRecnum;
                edited.BudReserved = old.BudReserved;
            }
        }
        // A new category starts with an empty reserved field.
        if (!slot.existing)
            edited.BudReserved = "";
        batch.Put(BudgetFile, slot.recNum, edited);
        tBudget = edited;
    });
    if (!written)
        return;
    // After a successful write, the accounts panel is shown, the editor is cleared and the budget
    // view is rebuilt.
    if (picAccts[2]->isHidden())
        ShowAcctsForm(2);
    cmdClearList_Click();
    Budget();
}

void frmLedgr1024::cmdRenameBudCat_Click()
{
    rec::BudgetRec opened;
    // Renaming goes ahead only while the text is typed rather than picked from the list, and a
    // live category is open.
    if (cmbBudCat->Text().isEmpty() || cmbBudCat->ListIndex() >= 0 || SelBudNum == 0 ||
        !OpenedCategory(SelBudNum, opened)) {
        cmdClearList_Click();
        vb::Beep();
        return;
    }
    // Categories linked to a credit card are refused here, before any name check.
    if (opened.CCBankRecnum != 0) {
        vb::Beep();
        ShowCardWarning(*this, QStringLiteral("To rename a credit card budget category rename the credit card."));
        return;
    }
    const QString name = cmbBudCat->Text();
    if (budget::IsReservedName(name)) {
        RefuseName(QStringLiteral("\"Deleted\" cannot be the name of a Budget Category."));
        return;
    }
    // A name already used by another record stops the rename; the opened record itself is excluded
    // from the check.
    if (budget::OtherCategoryNamed(rec::ReadAll<rec::BudgetRec>(BudgetFile), name, SelBudNum) != 0) {
        RefuseName(QStringLiteral("A Budget Category named \"%1\" already exists.").arg(vb::Trim(name)));
        return;
    }
    const bool written = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        rec::BudgetRec& b = batch.Get<rec::BudgetRec>(BudgetFile, SelBudNum);
        b.BudName = name;
        tBudget = b;
    });
    if (!written)
        return;
    Label[46]->setText(QStringLiteral("Itemize for ") + vb::Trim(name));
    Budget();
    // The category is picked again by its record number after Budget() rebuilds the views.
    cmbBudCat->SelectItemData(SelBudNum);
}

void frmLedgr1024::cmdRemoveBud_Click()
{
    rec::BudgetRec opened;
    // Unlike renaming, removing requires an entry picked from the list.
    if (cmbBudCat->Text().isEmpty() || cmbBudCat->ListIndex() < 0 || SelBudNum == 0 ||
        !OpenedCategory(SelBudNum, opened)) {
        cmdClearList_Click();
        vb::Beep();
        return;
    }
    if (opened.CCBankRecnum != 0) {
        ShowCardWarning(*this, QStringLiteral("To remove a credit card budget category you must remove the credit card."));
        vb::Beep();
        return;
    }
    const bool written = budget::RunBudgetBatch(*this, [&](ledger::SaveBatch& batch) {
        rec::BudgetRec& b = batch.Get<rec::BudgetRec>(BudgetFile, SelBudNum);
        // The record keeps its number but is replaced by a freed category.
        b = budget::FreedCategory(b.BudNum);
        tBudget = b;
    });
    if (!written)
        return;
    // The removed record is no category to rename any more.
    SelBudNum = 0;
    cmdClearList_Click();
    ShowTransForm(5);
    Budget();
    OpenTransBudget();
}

void frmLedgr1024::cmdClearList_Click()
{
    // While a credit card warning is pending, nothing is cleared.
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    Label[46]->setText(QStringLiteral("Itemize"));
    cmbBudCat->setText(QString());
    cmbamt[1]->setText(QString());
    // The period choice goes back to the entry equal to PeriodName. If no entry matches, the
    // current selection stays.
    for (int i = 0; i < cmbPeriod->ListCount(); ++i)
        if (cmbPeriod->List(i) == PeriodName) {
            cmbPeriod->setListIndex(i);
            break;
        }
    FlexGrid* g = flxgdBuditem;
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, 1, QStringLiteral("Sub-Category"));
    g->setTextMatrix(0, 2, QStringLiteral("Amount"));
    // Rows 1 to Rows() - 1 get their row number back and empty name and amount cells.
    for (int r = 1; r < g->Rows(); ++r) {
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, QString());
        g->setTextMatrix(r, 2, QString());
    }
    txtEditor->setText(QString());
}
