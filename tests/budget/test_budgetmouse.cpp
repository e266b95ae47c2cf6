// Presses on the budget grid: the copy with its question, the arrow column kept in
// ItemsExpanded, the transfer pane from a right press, and the editor from a filler row.
#include "platform/system.h"
#include "support/windowfixture_budget.h"

using namespace budgetfixture;
using namespace Module1Ledgr;

namespace {

// Every test starts from the standard budget opened in the window. visibleRows() counts grid rows
// whose height is not 0.
class BudgetMouse : public BudgetWindowTest {
protected:
    void SetUp() override
    {
        BudgetWindowTest::SetUp();
        writeStandardBudget();
        open();
    }
    int visibleRows()
    {
        int n = 0;
        for (int r = 0; r < w->flxgdAcctBudget->Rows(); ++r)
            n += w->flxgdAcctBudget->RowHeight(r) != 0 ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(BudgetMouse, ShiftRightPressCopiesEveryRowAfterTheQuestion)
{
    vb::Clipboard::SetText("before");
    // The question comes first, and No leaves the clipboard as it was.
    prompts.answerMsgBox(vb::vbNo);
    pressBudgetRow(1, 1, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(vb::Clipboard::GetText(), "before");

    prompts.answerMsgBox(vb::vbYes);
    pressBudgetRow(1, 1, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(prompts.msgBoxes()[1].request.text, "Copy Budget to Clipboard ");
    EXPECT_EQ(prompts.msgBoxes()[1].request.title, "Copy to Clipboard");
    EXPECT_EQ(prompts.msgBoxes()[1].request.icon, vb::MsgIcon::Question);
    // The copy is columns 1 to 3 of every grid row, tab-separated and joined by CRLF with none at
    // the end. The hidden Bread and Milk rows are copied too, and each filler row from row 7 gives
    // two tabs.
    QString expected = "Category\tMonthly\tBalance\r\n"
                       "Food\t" + Cur(100) + "\t" + Cur(40) + "\r\n"
                       "~ Bread\t" + Cur(60) + "\t\r\n"
                       "~ Milk\t" + Cur(40) + "\t\r\n"
                       "Rent\t" + Cur(400) + "\t" + Cur(500) + "\r\n"
                       "Credit Cards\t\t\r\n"
                       "Visa\t" + Cur(25) + "\t" + Cur(10);
    for (int r = 7; r < w->flxgdAcctBudget->Rows(); ++r)
        expected += "\r\n\t\t";
    EXPECT_EQ(vb::Clipboard::GetText(), expected);
    EXPECT_TRUE(w->pictransaction[8]->isHidden()) << "the copy opens nothing";
}

TEST_F(BudgetMouse, ArrowColumnTogglesSubCategoriesAndStoresIt)
{
    FlexGrid* g = w->flxgdAcctBudget;
    // A press on column 0 of Food's row stores the expanded flag 1 and writes the whole 606-byte
    // record back. Column 6 mirrors the stored flag.
    pressBudgetRow(1, 0);
    QByteArray expected = Category(1, "Food", "100", 40, 0, {{"Bread", "60"}, {"Milk", "40"}}, 1).encode();
    EXPECT_EQ(record("Budget.Dat", 1, 606), expected);
    EXPECT_NE(g->RowHeight(2), 0);
    EXPECT_NE(g->RowHeight(3), 0);
    EXPECT_EQ(g->TextMatrix(1, 6), "1");
    g->setRow(1);
    g->setCol(0);
    EXPECT_TRUE(g->IsCellPicture(w->Up1));
    EXPECT_FALSE(w->PicGrid[1]->isHidden());

    pressBudgetRow(1, 0);
    expected = Category(1, "Food", "100", 40, 0, {{"Bread", "60"}, {"Milk", "40"}}, 0).encode();
    EXPECT_EQ(record("Budget.Dat", 1, 606), expected);
    EXPECT_EQ(g->RowHeight(2), 0);
    EXPECT_EQ(g->TextMatrix(1, 6), "0");
    // With the sub-rows hidden again, filler rows keep at least nine rows visible.
    EXPECT_GE(visibleRows(), 9);

    // A category without sub-categories changes nothing.
    const auto before = folder.read("Data/Budget.Dat");
    pressBudgetRow(budgetRowOf("Rent"), 0);
    EXPECT_EQ(folder.read("Data/Budget.Dat"), before);
}

TEST_F(BudgetMouse, RightPressOpensATransferIntoTheCategory)
{
    // Shift alone copies, so both the plain and the Shift+Control press open the transfer pane in
    // individual mode. The transfer runs from disposable cash into the pressed category, with no
    // message box.
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::ShiftModifier | Qt::ControlModifier}) {
        w->ShowTransForm(2);
        pressBudgetRow(budgetRowOf("Rent"), 1, Qt::RightButton, mods);
        EXPECT_FALSE(w->pictransaction[8]->isHidden());
        EXPECT_FALSE(w->PicGrid[2]->isHidden());
        EXPECT_TRUE(w->optIndTrans->isChecked());
        EXPECT_EQ(w->cmbBudFrom->Text(), "-- Disposable Cash --");
        EXPECT_EQ(w->cmbBudTo->Text(), "Rent");
        EXPECT_EQ(w->BudToNum, 2);
    }
    EXPECT_EQ(prompts.msgBoxes().size(), 0u);
}

TEST_F(BudgetMouse, FillerRowsOpenTheEditorAndAnErrorOnlyBeeps)
{
    // BudGridRows + 1 is the first filler row, and a press there opens the editor on
    // pictransaction[5].
    pressBudgetRow(w->BudGridRows + 1, 1, Qt::RightButton);
    EXPECT_FALSE(w->pictransaction[5]->isHidden());

    w->ShowTransForm(2);
    // While an error waits, the same press only beeps and opens nothing.
    w->ErrorPending = 1;
    pressBudgetRow(w->BudGridRows + 1);
    EXPECT_EQ(prompts.beeps(), 1);
    EXPECT_TRUE(w->pictransaction[5]->isHidden());
}

TEST_F(BudgetMouse, ARowAnEarlierFillHidStaysHiddenAndFillersMakeUp)
{
    // Loading Food collapsed hides rows 2 and 3. The next load, with no categories, keeps those
    // heights at 0 and adds filler rows until nine rows show.
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Food", "100", 40, 0, {{"Bread", "60"}, {"Milk", "40"}}, 0)});
    openSet();
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{});
    openSet();
    FlexGrid* g = w->flxgdAcctBudget;
    EXPECT_EQ(w->BudGridRows, 0);
    EXPECT_EQ(g->RowHeight(2), 0);
    EXPECT_EQ(g->RowHeight(3), 0);
    EXPECT_EQ(visibleRows(), 9);
}
