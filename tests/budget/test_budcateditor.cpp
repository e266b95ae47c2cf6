// The budget category editor and its itemize grid, driven as the user does; Budget.Dat is
// checked byte for byte and the budget grid with its totals after each change.
#include "platform/program.h"
#include "support/windowfixture_budget.h"

#include <QApplication>
#include <QWheelEvent>

#include <cerrno>
#include <memory>

using namespace budgetfixture;
using namespace Module1Ledgr;

namespace {

// A category as "Enter" writes a new one: blank reserved text and blank free slots.
rec::BudgetRec Entered(int num, const QString& name, const char* amount, std::vector<std::pair<QString, QString>> items = {})
{
    rec::BudgetRec b = Category(num, name, amount, 0, 0, items, 1);
    b.BudReserved = "";
    for (size_t k = items.size(); k < 15; ++k) {
        b.ItemName[k] = "";
        b.ItemAmount[k] = "";
    }
    return b;
}

// An existing category as "Enter" rewrites it: its balance and reserved text stay, the slots
// after the sub-categories are blank.
rec::BudgetRec Rewritten(int num, const QString& name, const char* amount, double balance,
                         const std::vector<std::pair<QString, QString>>& items)
{
    rec::BudgetRec b = Category(num, name, amount, balance, 0, items, 1);
    for (size_t k = items.size(); k < 15; ++k) {
        b.ItemName[k] = "";
        b.ItemAmount[k] = "";
    }
    return b;
}

class CategoryEditor : public BudgetWindowTest {
protected:
    void SetUp() override
    {
        BudgetWindowTest::SetUp();
        writeStandardBudget();
        open();
        chooseAccountsItem(7);
    }
    // Clicks cell (r, c) of the itemize grid and types into the floating editor, then a key.
    void typeItem(int r, int c, const QString& text, Qt::Key then = Qt::Key_Return)
    {
        pressCell(w->flxgdBuditem, r, c);
        QTest::keyClicks(w->txtEditor, text);
        QTest::keyClick(w->txtEditor, then);
    }
    void enter() { QTest::mouseClick(w->cmdBudEnter, Qt::LeftButton); }
};

} // namespace

TEST_F(CategoryEditor, NewCategoriesTakeTheFreeRecordThenAreAppended)
{
    typeName("Car");
    w->cmbamt[1]->setText("75.50");
    EXPECT_EQ(w->Label[46]->text(), "Itemize for Car");
    enter();
    EXPECT_EQ(record("Budget.Dat", 3, 606), Entered(3, "Car", "75.5").encode());

    typeName("Gifts");
    typeItem(1, 1, "Tom");
    QTest::keyClicks(w->txtEditor, "12.5");
    QTest::keyClick(w->txtEditor, Qt::Key_Return);
    QTest::keyClick(w->txtEditor, Qt::Key_Down); // leaves row 2's name empty
    QTest::keyClick(w->txtEditor, Qt::Key_Return);
    QTest::keyClicks(w->txtEditor, "7.5");
    EXPECT_EQ(w->cmbamt[1]->Text(), "12.5") << "the total follows the keys, not the typing";
    enter();
    EXPECT_EQ(categoryCount(), 5);
    EXPECT_EQ(record("Budget.Dat", 5, 606), Entered(5, "Gifts", "20", {{"Tom", "12.5"}, {"", "7.5"}}).encode());

    // The grid, the lists and the totals show both; an editor left blank.
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(budgetRowOf("Gifts") + 2, 1), "~ ");
    EXPECT_EQ(w->BudgetTotal, Money(100 + 400 + 25 + 75.5 + 20));
    EXPECT_EQ(w->Label[85]->text(), Cur(1000 - 550));
    EXPECT_EQ(items(w->cmbBudCat), QStringList({"Food", "Rent", "Car", "Gifts", "Visa"}));
    EXPECT_EQ(w->cmbBudCat->Text(), "");
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(1, 1), "");
    EXPECT_FALSE(w->picAccts[2]->isHidden());
}

TEST_F(CategoryEditor, FifteenSubCategoriesMakeTheTotal)
{
    typeName("Many");
    w->cmbamt[1]->setText("999");
    typeItem(1, 1, "Item 1");
    for (int r = 1; r <= 15; ++r) {
        if (r > 1) {
            QTest::keyClicks(w->txtEditor, QString("Item %1").arg(r));
            QTest::keyClick(w->txtEditor, Qt::Key_Return);
        }
        QTest::keyClicks(w->txtEditor, QString::number(r));
        QTest::keyClick(w->txtEditor, Qt::Key_Return);
    }
    EXPECT_EQ(w->flxgdBuditem->Row(), 15) << "Enter on the last amount stays";
    EXPECT_EQ(w->flxgdBuditem->Col(), 2);
    enter();
    const rec::BudgetRec b = category(3);
    EXPECT_EQ(b.NumItems, 15);
    EXPECT_EQ(b.BudAmount.trimmed(), "120");
    EXPECT_EQ(b.ItemName[14].trimmed(), "Item 15");
    EXPECT_EQ(b.ItemAmount[14].trimmed(), "15");
}

TEST_F(CategoryEditor, ItemizeKeysAndLimits)
{
    typeItem(1, 2, "1.2.5-x", Qt::Key_Up);
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(1, 2), "1.25");
    EXPECT_EQ(prompts.beeps(), 1) << "only the second point beeps";
    EXPECT_EQ(w->flxgdBuditem->Row(), 1) << "Up on row 1 stays";
    EXPECT_EQ(w->cmbamt[1]->Text(), "1.25");

    QTest::keyClick(w->txtEditor, Qt::Key_Down);
    QTest::keyClicks(w->txtEditor, "90000000000");
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(2, 2), "90000000000") << "the limit itself is taken";
    prompts.answerMsgBox(vb::vbOK);
    QTest::keyClicks(w->txtEditor, ".5");
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "Maximum Number is 90,000,000,000");
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "Maximum Number Exceeded");
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(2, 2), "") << "the cell is emptied";

    typeItem(3, 1, "A name of twenty chars");
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(3, 1), "A name of twen");
}

TEST_F(CategoryEditor, OpenFromTheGridShowsSubCategoriesAndRewritesKeepingTheBalance)
{
    const int food = budgetRowOf("Food");
    pressBudgetRow(food);
    EXPECT_FALSE(w->pictransaction[5]->isHidden());
    EXPECT_EQ(w->SelBudNum, 1);
    EXPECT_EQ(w->cmbamt[1]->Text(), "100") << "shown without the blanks that pad it";
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(2, 1), "Milk");
    EXPECT_EQ(w->Label[46]->text(), "Itemize for Food");
    EXPECT_EQ(category(1).ItemsExpanded, 1) << "its sub-categories are shown and stored";
    EXPECT_NE(w->flxgdAcctBudget->RowHeight(food + 1), 0);
    EXPECT_EQ(backAt(w->flxgdAcctBudget, food, 1), vb::FromVbColor(0xE1FFFF));

    // Milk emptied (the editor opens with the cursor before its text): the total is Bread's
    // alone; the balance stays.
    pressCell(w->flxgdBuditem, 2, 2);
    QTest::keyClick(w->txtEditor, Qt::Key_Delete);
    QTest::keyClick(w->txtEditor, Qt::Key_Delete);
    enter();
    EXPECT_EQ(record("Budget.Dat", 1, 606), Rewritten(1, "Food", "60", 40, {{"Bread", "60"}, {"Milk", ""}}).encode());
    EXPECT_EQ(categoryCount(), 4);
}

// A total opened from the budget is edited where the cursor is: 100 made into 125 at its end
// is saved as 125.
TEST_F(CategoryEditor, ATotalOpenedFromTheBudgetIsEditedAtItsEnd)
{
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Housing", "100", 50)});
    open();
    chooseAccountsItem(7);
    pressBudgetRow(budgetRowOf("Housing"));
    QTest::mouseClick(w->cmbamt[1]->lineEdit(), Qt::LeftButton);
    QTest::keyClick(w->cmbamt[1], Qt::Key_End);
    QTest::keyClick(w->cmbamt[1], Qt::Key_Backspace);
    QTest::keyClick(w->cmbamt[1], Qt::Key_Backspace);
    QTest::keyClicks(w->cmbamt[1], "25");
    EXPECT_EQ(w->cmbamt[1]->Text(), "125");
    enter();
    EXPECT_EQ(record("Budget.Dat", 1, 606), Rewritten(1, "Housing", "125", 50, {}).encode());
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

// A stored total that is no plain amount (written by hand, "1,200") is refused by the box, which
// then holds nothing: never the total of the category opened before it, which Enter would save.
TEST_F(CategoryEditor, ATotalTheBoxRefusesOpensEmpty)
{
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Housing", "100", 50), Category(2, "Odd", "1,200", 0)});
    open();
    chooseAccountsItem(7);
    pressBudgetRow(budgetRowOf("Housing"));
    ASSERT_EQ(w->cmbamt[1]->Text(), "100");
    pressBudgetRow(budgetRowOf("Odd"));
    EXPECT_EQ(w->SelBudNum, 2);
    EXPECT_EQ(w->cmbamt[1]->Text(), "");
}

// A press on a category whose sub-categories are hidden stores them shown before the editor
// opens it. When that save fails and its undo fails too, the one message ends the program:
// nothing of the half-saved category is read into the editor after it.
TEST_F(CategoryEditor, OpeningACategoryWhoseSaveAndItsUndoFailReadsNothingAfterTheMessage)
{
    prompts.clearLog();
    const QString itemize = w->Label[46]->text();
    auto writes = std::make_shared<int>(0);
    vb::SetWriteFaultHook([=](const QString& path, qint64) {
        if (!path.endsWith("/Budget.Dat"))
            return vb::WriteFault{};
        // Food's record goes out as far as its mark of shown sub-categories; then no room.
        return vb::WriteFault{ENOSPC, ++*writes == 1 ? 380 : 0};
    });
    int ended = -1;
    vb::SetProgramEnder([&](int status) { ended = status; });
    pressBudgetRow(budgetRowOf("Food"));
    vb::SetProgramEnder({});
    vb::SetWriteFaultHook(nullptr);

    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    const QString text = prompts.msgBoxes()[0].request.text;
    EXPECT_TRUE(text.contains("The save could not be undone in \"Budget.Dat\" (No space left on device). Nothing was "
                              "saved. Quillby closes now"))
        << text.toStdString();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(w->SelBudNum, 0) << "the half-saved category was opened in the editor";
    EXPECT_EQ(w->Label[46]->text().toStdString(), itemize.toStdString());
    EXPECT_EQ(w->cmbamt[1]->Text().toStdString(), "");
}

TEST_F(CategoryEditor, RenameWritesOnlyTheNameAndRefusesClashes)
{
    choose(w->cmbBudCat, "Rent");
    QTest::mouseClick(w->cmdRenameBudCat, Qt::LeftButton);
    EXPECT_EQ(prompts.beeps(), 1) << "a picked name is not a new one";
    EXPECT_EQ(w->cmbBudCat->Text(), "");

    const auto before = folder.read("Data/Budget.Dat");
    choose(w->cmbBudCat, "Rent");
    prompts.answerMsgBox(vb::vbOK);
    prompts.answerMsgBox(vb::vbOK);
    for (const char* clash : {" Food ", " Deleted"}) {
        typeName(clash);
        QTest::mouseClick(w->cmdRenameBudCat, Qt::LeftButton);
    }
    ASSERT_EQ(prompts.msgBoxes().size(), 2u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "A Budget Category named \"Food\" already exists.");
    EXPECT_EQ(prompts.msgBoxes()[1].request.text, "\"Deleted\" cannot be the name of a Budget Category.");
    EXPECT_EQ(folder.read("Data/Budget.Dat"), before);

    typeName("Housing");
    QTest::mouseClick(w->cmdRenameBudCat, Qt::LeftButton);
    rec::BudgetRec expected = Category(2, "Housing", "400", 500);
    EXPECT_EQ(record("Budget.Dat", 2, 606), expected.encode());
    EXPECT_EQ(w->cmbBudCat->Text(), "Housing") << "opened again under its new name";
    EXPECT_EQ(w->cmbBudCat->ItemData(w->cmbBudCat->ListIndex()), 2);
    EXPECT_EQ(w->flxgdAcctBudget->TextMatrix(budgetRowOf("Housing"), 3), Cur(500));
}

TEST_F(CategoryEditor, RemoveLeavesATombstoneAndNothingToRename)
{
    choose(w->cmbBudCat, "Rent");
    QTest::mouseClick(w->cmdRemoveBud, Qt::LeftButton);
    rec::BudgetRec tomb = Category(2, "Deleted", "0", 0);
    tomb.BudReserved = "0";
    for (size_t k = 0; k < 15; ++k) {
        tomb.ItemName[k] = "0";
        tomb.ItemAmount[k] = "0";
    }
    EXPECT_EQ(record("Budget.Dat", 2, 606), tomb.encode());
    EXPECT_EQ(w->SelBudNum, 0);
    EXPECT_EQ(w->Label[85]->text(), Cur(1000 - 50)) << "its money is disposable cash again";
    EXPECT_EQ(items(w->cmbBudTo), QStringList({"-- Disposable Cash --", "Food", "Visa"}));

    const auto before = folder.read("Data/Budget.Dat");
    typeName("Revived");
    QTest::mouseClick(w->cmdRenameBudCat, Qt::LeftButton);
    EXPECT_EQ(folder.read("Data/Budget.Dat"), before);
    EXPECT_EQ(prompts.beeps(), 1);

    // The next new category takes the freed record 2 before record 3.
    typeName("Fuel");
    enter();
    EXPECT_EQ(category(2).BudName.trimmed(), "Fuel");
}

TEST_F(CategoryEditor, CardCategoriesAreRefusedWithTheWarning)
{
    const auto before = folder.read("Data/Budget.Dat");
    choose(w->cmbBudCat, "Visa");
    QTest::mouseClick(w->cmdRemoveBud, Qt::LeftButton);
    EXPECT_FALSE(w->Label[15]->isHidden());
    EXPECT_EQ(w->Label[15]->text(), "To remove a credit card budget category you must remove the credit card.");
    EXPECT_FALSE(w->cmdCC->isHidden());
    EXPECT_EQ(w->ErrorPending, 1);
    enter();
    EXPECT_EQ(prompts.beeps(), 2) << "the lock holds until Ok";
    QTest::mouseClick(w->cmdCC, Qt::LeftButton);
    EXPECT_TRUE(w->Label[15]->isHidden());
    EXPECT_EQ(w->ErrorPending, 0);

    typeName("Amex");
    QTest::mouseClick(w->cmdRenameBudCat, Qt::LeftButton);
    EXPECT_EQ(w->Label[15]->text(), "To rename a credit card budget category rename the credit card.");
    EXPECT_EQ(folder.read("Data/Budget.Dat"), before);
}

TEST_F(CategoryEditor, DeletedIsNoNameAndEnterNeedsOne)
{
    const auto before = folder.read("Data/Budget.Dat");
    enter();
    EXPECT_EQ(prompts.beeps(), 1);
    typeName("Deleted");
    prompts.answerMsgBox(vb::vbOK);
    enter();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "\"Deleted\" cannot be the name of a Budget Category.");
    EXPECT_EQ(folder.read("Data/Budget.Dat"), before);
}

TEST_F(CategoryEditor, NamesStopAtTwentyCharacters)
{
    typeName("ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(w->cmbBudCat->Text(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(prompts.beeps(), 2);
    QTest::keyClick(w->cmbBudCat, Qt::Key_Backspace);
    EXPECT_EQ(w->cmbBudCat->Text(), "ABCDEFGHIJKLMNOPQRS");
}

// Sub-category names longer than the editor's typing limit, as the file may hold them, pass
// through the editor whole: a click on the cell, Enter to the amount, and "Enter" save them
// as they were.
TEST_F(CategoryEditor, LongSubCategoryNamesFromTheFileAreSavedWhole)
{
    const std::vector<std::pair<QString, QString>> items = {
        {"Fifteen letters", "10"}, {"Groceries at stores", "20"}, {"Bakery and sweets 20", "30"}};
    writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Food", "60", 40, 0, items, 1)});
    open();
    chooseAccountsItem(7);
    choose(w->cmbBudCat, "Food");
    for (int r = 1; r <= 3; ++r) {
        pressCell(w->flxgdBuditem, r, 1);
        EXPECT_EQ(w->txtEditor->Text(), items[size_t(r - 1)].first);
        QTest::keyClick(w->txtEditor, Qt::Key_Return);
        EXPECT_EQ(w->flxgdBuditem->TextMatrix(r, 1), items[size_t(r - 1)].first);
    }
    enter();
    EXPECT_EQ(record("Budget.Dat", 1, 606), Rewritten(1, "Food", "60", 40, items).encode());
}

// Typing the name of an existing category after its sub-categories, then moving on, does not
// open that category: "Enter" rewrites it with what was typed, keeping its balance.
TEST_F(CategoryEditor, ATypedExistingNameKeepsTheTypedSubCategories)
{
    typeItem(1, 1, "Eggs");
    QTest::keyClicks(w->txtEditor, "30");
    typeName("Food");
    QTest::keyClick(w->cmbBudCat, Qt::Key_Tab);
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(1, 1), "Eggs") << "the editor keeps what was typed";
    EXPECT_EQ(w->cmbBudCat->ListIndex(), -1);
    enter();
    EXPECT_EQ(record("Budget.Dat", 1, 606), Rewritten(1, "Food", "30", 40, {{"Eggs", "30"}}).encode());
    EXPECT_EQ(categoryCount(), 4);
}

// The wheel turned over the category list while another box has the focus opens nothing.
TEST_F(CategoryEditor, TheWheelOverTheUnfocusedListOpensNothing)
{
    typeItem(1, 1, "Eggs");
    ASSERT_TRUE(w->txtEditor->hasFocus());
    const QPointF at(w->cmbBudCat->width() / 2.0, w->cmbBudCat->height() / 2.0);
    QWheelEvent wheel(at, w->cmbBudCat->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->cmbBudCat, &wheel);
    EXPECT_EQ(w->cmbBudCat->ListIndex(), -1);
    EXPECT_EQ(w->SelBudNum, 0) << "no category was opened";
    EXPECT_EQ(w->flxgdBuditem->TextMatrix(1, 1), "Eggs");
}
