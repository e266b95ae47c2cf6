// The mouse wheel over the window's lists. The lists chosen with the mouse only take no notch,
// over their text or their drop-down button: nothing is chosen, no Click runs, and what the
// user picked is what is saved. A list whose keys work steps once a notch; a list without the
// focus takes none.
#include "support/wheel.h"
#include "support/windowfixture_entry.h"

using namespace entryfixture;
using namespace Module1Ledgr;

namespace {

class ListWheel : public EntryWindowTest {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        writeStandardSet("100");
        open();
        showWindow();
    }

    // Counts the Clicks of these lists.
    void countClicks(std::initializer_list<vb::ComboBox*> boxes)
    {
        for (vb::ComboBox* box : boxes)
            QObject::connect(box, &vb::ComboBox::Click, [this] { ++clicks; });
    }

    // With the focus in the list, a notch each way over its text part, then over its button.
    static void turnEveryWay(vb::ComboBox* box)
    {
        ASSERT_TRUE(box->isVisible());
        box->setFocus(Qt::TabFocusReason);
        for (QStyle::SubControl part : {QStyle::SC_ComboBoxEditField, QStyle::SC_ComboBoxArrow})
            for (int notches : {1, -1})
                TurnWheel(box, ComboPart(box, part), notches);
    }

    int clicks = 0;
};

} // namespace

TEST_F(ListWheel, TheEntryPaneBooksTheCategoryThatWasPicked)
{
    chooseAccountsItem(0);
    fill("Withdrawal", "30", "Food");
    countClicks({w->cmbBudItems, w->cmbCreditCards});
    turnEveryWay(w->cmbBudItems);
    turnEveryWay(w->cmbCreditCards);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w->cmbBudItems->Text(), "Food");
    EXPECT_EQ(w->cmbCreditCards->ListIndex(), 0);
    EXPECT_EQ(w->txtBoxMemo->Text(), "");

    QTest::mouseClick(w->cmdEnterTrans, Qt::LeftButton);
    const rec::TransRec saved = trans("Checking", 2);
    EXPECT_EQ(saved.BudName.trimmed(), "Food");
    EXPECT_EQ(saved.BudNum, 1);
    EXPECT_EQ(saved.TransClass.trimmed(), rec::kNormTrans);
    EXPECT_EQ(category(1).BudBalance, C(10));
    EXPECT_EQ(category(2).BudBalance, C(300));
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(ListWheel, ThePrintPanelKeepsTheCurrentAccount)
{
    chooseAccountsItem(5);
    w->optTrans->click();
    ASSERT_EQ(w->cmbPrintSel->Text(), "Checking");
    countClicks({w->cmbPrintSel});
    turnEveryWay(w->cmbPrintSel);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w->cmbPrintSel->Text(), "Checking");
    EXPECT_EQ(CurBankName, "Checking");
    EXPECT_EQ(CurBankNum, 1);
}

TEST_F(ListWheel, TheBudgetTransferKeepsItsSourceAndTarget)
{
    chooseAccountsItem(8);
    choose(w->cmbBudFrom, "Food");
    choose(w->cmbBudTo, "Rent");
    countClicks({w->cmbBudFrom, w->cmbBudTo});
    turnEveryWay(w->cmbBudFrom);
    turnEveryWay(w->cmbBudTo);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w->cmbBudFrom->Text(), "Food");
    EXPECT_EQ(w->cmbBudTo->Text(), "Rent");
    EXPECT_EQ(w->BudFromNum, 1);
    EXPECT_EQ(w->BudToNum, 2);
}

// The account list takes keys only while renaming: there the wheel steps it (and the account
// stepped to becomes current), one entry a notch, down towards the user; elsewhere it does not.
TEST_F(ListWheel, TheAccountListTurnsOnlyWhileRenaming)
{
    chooseAccountsItem(1);
    w->optAcct[2]->click();
    ASSERT_EQ(w->cmbBankAccts->Text(), "Checking");
    countClicks({w->cmbBankAccts});
    turnEveryWay(w->cmbBankAccts);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w->cmbBankAccts->Text(), "Checking");
    EXPECT_EQ(CurBankName, "Checking");

    w->optAcct[1]->click();
    vb::ComboBox* list = w->cmbBankAccts;
    const int at = list->ListIndex();
    ASSERT_EQ(list->Text(), "Checking");
    ASSERT_LT(at + 1, list->ListCount());
    clicks = 0;
    for (QStyle::SubControl part : {QStyle::SC_ComboBoxEditField, QStyle::SC_ComboBoxArrow}) {
        SCOPED_TRACE(int(part));
        // Without the focus the list takes no notch.
        w->cmdAcctEnter->setFocus(Qt::TabFocusReason);
        TurnWheel(list, ComboPart(list, part), 1);
        EXPECT_EQ(list->ListIndex(), at);
        EXPECT_TRUE(w->cmdAcctEnter->hasFocus());

        list->setFocus(Qt::TabFocusReason);
        TurnWheel(list, ComboPart(list, part), 1);
        EXPECT_EQ(list->ListIndex(), at + 1);
        EXPECT_EQ(CurBankName, vb::Trim(list->List(at + 1)));
        TurnWheel(list, ComboPart(list, part), -1);
        EXPECT_EQ(list->ListIndex(), at);
        EXPECT_EQ(CurBankName, "Checking");
    }
    EXPECT_EQ(clicks, 4);
}
