// The category and card choice on the entry pane.
#include "platform/twips.h"
#include "support/windowfixture_entry.h"

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

class CategoryChoice : public EntryWindowTest {
protected:
    // Scans column 1 of every row for the selection colour and fails the test if two rows have it;
    // 0 means no row is lit.
    int litRow()
    {
        FlexGrid* g = w->flxgdAcctBudget;
        int found = 0;
        for (int r = 0; r < g->Rows(); ++r)
            if (backAt(g, r, 1) == vb::FromVbColor(0xB7FEFF)) {
                EXPECT_EQ(found, 0) << "two rows lit";
                found = r;
            }
        return found;
    }
};

TEST_F(CategoryChoice, CategoryAndCardExcludeEachOther)
{
    writeStandardSet("100");
    open();
    w->cmbType->setText("Withdrawal");
    choose(w->cmbCreditCards, "Visa");
    // Choosing a card resets the category list to its first entry.
    EXPECT_EQ(w->cmbBudItems->ListIndex(), 0);
    EXPECT_EQ(w->txtBoxMemo->Text(), "Withdrawal payment from Checking to Visa");
    EXPECT_FALSE(w->Label[79]->isHidden());
    EXPECT_EQ(w->Label[79]->text(), "Payment will also be recorded in credit card account.");
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(litRow(), 1), "Visa");
    // BudHiLiteRow follows the lit row.
    EXPECT_EQ(w->BudHiLiteRow, litRow());
    EXPECT_FALSE(w->picAccts[2]->isHidden());

    choose(w->cmbBudItems, "Rent");
    EXPECT_EQ(w->cmbCreditCards->ListIndex(), 0);
    EXPECT_EQ(w->txtBoxMemo->Text(), "");
    EXPECT_TRUE(w->Label[79]->isHidden());
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(litRow(), 1), "Rent");

    // The None entry lights no row.
    choose(w->cmbBudItems, "-- None --");
    EXPECT_EQ(litRow(), 0);
}

TEST_F(CategoryChoice, TheCurrentCardAccountCannotBeChosenEvenWithALongName)
{
    writeStandardSet();
    for (int account : {2, 3}) {
        open(account);
        const int beeps = prompts.beeps();
        // In account 3 the card is listed under the first 20 characters of its long name, and that
        // entry is refused too.
        choose(w->cmbCreditCards, account == 2 ? QString("Visa") : kLongCard.left(20));
        EXPECT_EQ(w->cmbCreditCards->ListIndex(), 0) << account;
        // A refused card gives one beep, a reset list, no memo and no lit row.
        EXPECT_EQ(prompts.beeps(), beeps + 1);
        EXPECT_EQ(w->txtBoxMemo->Text(), "");
        EXPECT_EQ(litRow(), 0);
    }
}

TEST_F(CategoryChoice, WhileReconcilingTheBudgetPaneDoesNotComeUp)
{
    writeStandardSet();
    open();
    w->ShowAcctsForm(1);
    // StatementView is set after ShowAcctsForm, so the choice is made while reconciling.
    w->StatementView = 1;
    choose(w->cmbBudItems, "Food");
    EXPECT_TRUE(w->picAccts[2]->isHidden());
    // The category row is still lit even though its pane stays hidden.
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(litRow(), 1), "Food");
}

TEST_F(CategoryChoice, InTheSearchViewTheListsOnlyResetEachOther)
{
    writeStandardSet();
    open();
    w->SearchView = 1;
    for (vb::ComboBox* box : {w->cmbBudItems, w->cmbCreditCards})
        box->AddItem("Any", 0);
    w->txtBoxMemo->setText("Any");
    choose(w->cmbBudItems, "Food");
    choose(w->cmbCreditCards, "Visa");
    EXPECT_EQ(w->cmbBudItems->ListIndex(), 0);
    choose(w->cmbBudItems, "Rent");
    EXPECT_EQ(w->cmbCreditCards->ListIndex(), 0);
    // In the search view the memo is not rewritten and no row is lit.
    EXPECT_EQ(w->txtBoxMemo->Text(), "Any");
    EXPECT_EQ(litRow(), 0);
}

TEST_F(CategoryChoice, KeysAreDroppedOutsideTheSearchView)
{
    writeStandardSet();
    open();
    for (int search : {0, 1}) {
        w->SearchView = search;
        // The values are passed by reference, so the handlers can change them.
        int code = 40, ascii = 'a';
        w->cmbBudItems_KeyDown(code, 0);
        w->cmbCreditCards_KeyPress(ascii);
        // Outside the search view KeyDown rewrites the code to 2 and KeyPress zeroes the
        // character; in the search view both pass through.
        EXPECT_EQ(code, search ? 40 : 2);
        EXPECT_EQ(ascii, search ? 'a' : 0);
    }
}

} // namespace
