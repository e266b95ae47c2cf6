/*
 * Tests the ledger window's date boxes, addressed by index in cmbDate, with their ticks in
 * lblCheck and their calendars in caldate. ValidDate decides what counts as a date and trims the
 * caller's string. Leaving a box validates it by the rules of that index, and typed keys are
 * filtered per index and per search view. A calendar opened from the drop-down remembers the box's
 * date in CalSavedDate and CalSavedValid, and a pick writes the date back, sets the box's tick or
 * empties the print count. Date changes in box 5 also rebuild the period budget-transfer
 * description.
 */
#include "support/windowfixture_fields.h"

#include "platform/fonts.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

class DateFields : public FieldsWindowTest {
protected:
    void type(int box, const QString& keys) { QTest::keyClicks(w->cmbDate[box], keys); }
    // A tick counts as shown only when the label carries the symbol-font tick text; the label's
    // visibility is not tested.
    bool tickShown(int tick) const { return vb::IsTickText(w->lblCheck[tick]->text()); }
    // The drop-down button of a date box, as the user presses it.
    void dropDown(int box) { w->cmbDate[box]->showPopup(); }
};

const QString kInvalidDate = QStringLiteral("Please insert a date in the format:\r\n\r\n"
                                            "    mm/dd/yy or mm/dd/yyyy \r\n\r\n"
                                            " or use the dropdown Calendar.");

TEST_F(DateFields, ValidDateJudgesTheTextAndTrimsTheCallersVariable)
{
    struct Case {
        const char* text;
        bool allowBlank;
        bool valid;
        const char* trimmed;
    };
    // Years run from 1800 to 2250 inclusive; two-digit years and one-digit months, days or years
    // are accepted, and the month must come first.
    const Case cases[] = {
        {"  03/15/24  ", false, true, "03/15/24"},
        {"02/29/24", false, true, "02/29/24"},
        {"02/29/2024", false, true, "02/29/2024"},
        {"02/29/00", false, true, "02/29/00"},
        {"02/29/2023", false, false, "02/29/2023"},
        {"02/29/1900", false, false, "02/29/1900"}, // no such day, though 1900 / 4 leaves 0
        {"04/31/2024", false, false, "04/31/2024"},
        {"12/31/2250", false, true, "12/31/2250"},
        {"01/01/1800", false, true, "01/01/1800"},
        {"01/01/2251", false, false, "01/01/2251"},
        {"12/31/1799", false, false, "12/31/1799"},
        {"1/5/99", false, true, "1/5/99"},
        {"1/5/7", false, true, "1/5/7"},
        {"13/01/2024", false, false, "13/01/2024"}, // would read day first
        {"03-15-2024", false, false, "03-15-2024"},
        {"March 15, 2024", false, false, "March 15, 2024"},
        {"03/15/2024/", false, false, "03/15/2024/"},
        {"", false, false, ""},
        {"   ", false, false, ""},
        {"", true, true, ""},
        {"   ", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(w->ValidDate(text, c.allowBlank), c.valid);
        // The trimmed text is written back to the caller's variable even when the date is refused.
        EXPECT_EQ(text, QString::fromUtf8(c.trimmed));
    }
    EXPECT_TRUE(prompts.msgBoxes().empty()); // the caller reports
}

TEST_F(DateFields, LeavingABoxValidatesByIndexWithTheInvalidDateMessage)
{
    struct Case {
        int box;
        const char* text;
        bool kept; // the focus stays in the box
    };
    // Boxes 0, 5, 10 and 14 refuse a bad date, and box 0 refuses even an empty one; boxes 6, 8 and
    // 12 pass blanks, and 15 and 9 pass their Any and All words.
    const Case cases[] = {
        {0, "", true},          {0, "13/01/2024", true}, {0, "3/1/24", false},
        {5, "02/29/2023", true}, {10, "1/1/1799", true},  {15, "Any", false},
        {9, "All", false},      {8, "", false},          {12, "   ", false},
        {14, "2/30/24", true},  {6, "", false},          {9, "junk", false},
    };
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " '" << c.text << "'");
        w->cmbDate[c.box]->setText(QString::fromUtf8(c.text));
        // RaiseValidate returns true when the box lets the focus go.
        EXPECT_EQ(w->cmbDate[c.box]->RaiseValidate(), !c.kept);
        EXPECT_EQ(w->cmbDate[c.box]->Text(), QString::fromUtf8(c.text)); // the box keeps its text
        refused += c.kept ? 1 : 0;
    }
    // One message per refusal: five of the twelve cases.
    ASSERT_EQ(int(prompts.msgBoxes().size()), refused);
    const vb::MsgBoxRequest& shown = prompts.msgBoxes().front().request;
    EXPECT_EQ(shown.title, " Not a valid date!");
    EXPECT_EQ(shown.text, kInvalidDate);
    EXPECT_EQ(shown.icon, vb::MsgIcon::None);
    EXPECT_EQ(shown.buttons, vb::MsgButtons::OK);
}

TEST_F(DateFields, TypedKeysByIndex)
{
    struct Case {
        int box;
        int searchView;
        const char* start;
        const char* keys;
        const char* result;
    };
    // Box 0 keeps only digits and slashes, so "1a/5-2.4" leaves "1/524"; in the search view boxes
    // 15, 4 and 1 turn a key into Any; box 9 turns a blank into All.
    const Case cases[] = {
        {0, 0, "", "1a/5-2.4", "1/524"},
        {0, 0, "03/1", "z", "03/1"},
        {15, 1, "01/0", "x", "Any"},
        {4, 1, "", "q", "Any"},
        {1, 1, "", "q", "Any"},
        {1, 0, "05", "q", "05"}, // box 1 is the search from-date only in the search view
        {9, 0, "01/0", " ", "All"},
        {7, 0, "", "12/31/23", "12/31/23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " '" << c.keys << "'");
        w->SearchView = c.searchView;
        w->cmbDate[c.box]->setText(QString::fromUtf8(c.start));
        type(c.box, QString::fromUtf8(c.keys));
        EXPECT_EQ(w->cmbDate[c.box]->Text(), QString::fromUtf8(c.result));
    }
    EXPECT_EQ(prompts.beeps(), 0); // refused characters are dropped silently
}

TEST_F(DateFields, PrintDateKeysEmptyThePrintCount)
{
    // Choosing to print transactions enables the range boxes.
    w->cmbDate[10]->setEnabled(true);
    // Any key in print boxes 10 and 11, even one the box drops, empties txtprintnum.
    w->cmbDate[11]->setEnabled(true);
    w->txtprintnum->setText("25");
    type(10, "x");
    EXPECT_EQ(w->txtprintnum->Text(), "");
    w->txtprintnum->setText("25");
    type(11, "4");
    EXPECT_EQ(w->txtprintnum->Text(), "");
    EXPECT_EQ(w->cmbDate[11]->Text(), "4");
}

TEST_F(DateFields, StatementDateKeysSetTheTickAndAnEmptyBoxClearsIt)
{
    // The designed caption is the symbol-font tick.
    EXPECT_TRUE(tickShown(0));
    for (int tick = 0; tick < 4; ++tick)
        w->lblCheck[tick]->setText("");

    // Statement-date boxes 12, 13 and 14 drive ticks 1, 2 and 3, and box 8 drives tick 0.
    QTest::keyClick(w->cmbDate[13], Qt::Key_Backspace); // in an empty box
    EXPECT_TRUE(tickShown(2));
    type(12, "x"); // a dropped key marks the side too
    EXPECT_TRUE(tickShown(1));
    EXPECT_EQ(w->cmbDate[12]->Text(), "");

    w->cmbDate[14]->setText("03/01/24");
    type(14, "5");
    EXPECT_TRUE(tickShown(3));
    w->cmbDate[14]->lineEdit()->selectAll();
    // Emptying box 14 by selecting all and deleting takes tick 3 away again.
    QTest::keyClick(w->cmbDate[14], Qt::Key_Backspace);
    EXPECT_EQ(w->cmbDate[14]->Text(), "");
    EXPECT_FALSE(tickShown(3));

    // In the search view an emptied box leaves its tick alone.
    w->SearchView = 1;
    w->lblCheck[0]->setText(vb::TickText());
    w->cmbDate[8]->setText("04/01/24");
    w->cmbDate[8]->setText("");
    EXPECT_TRUE(tickShown(0));
}

TEST_F(DateFields, ClickingAShownTickEmptiesItsBox)
{
    // The label as laid out shows the symbol-font tick; clicking it clears box 8.
    w->cmbDate[8]->setText("03/01/24");
    // lblCheck[0] starts with the tick as designed, so this click clears both box 8 and the tick.
    QTest::mouseClick(w->lblCheck[0], Qt::LeftButton);
    EXPECT_EQ(w->lblCheck[0]->text(), "");
    EXPECT_EQ(w->cmbDate[8]->Text(), "");

    w->lblCheck[1]->setText(vb::TickText());
    w->cmbDate[12]->setText("03/01/24");
    QTest::mouseClick(w->lblCheck[1], Qt::LeftButton);
    EXPECT_EQ(w->cmbDate[12]->Text(), "");

    // Without the tick a click changes nothing; only a date sets a tick.
    w->cmbDate[12]->setText("05/05/24");
    w->lblCheck[1]->setText("");
    QTest::mouseClick(w->lblCheck[1], Qt::LeftButton);
    EXPECT_EQ(w->cmbDate[12]->Text(), "05/05/24");
    EXPECT_EQ(w->lblCheck[1]->text(), "");
}

TEST_F(DateFields, CalendarOpensOnTheBoxsDateAndClosingWithoutAPickKeepsTheText)
{
    w->show();
    w->cmbDate[0]->setText("04/02/24");
    dropDown(0);
    ASSERT_TRUE(w->caldate[0]->Visible());
    EXPECT_EQ(w->caldate[0]->Value(), QDate(2024, 4, 2));
    // Opening stores the box's text in CalSavedDate, and 1 in CalSavedValid because the text is a
    // date.
    EXPECT_EQ(w->CalSavedDate, "04/02/24");
    EXPECT_EQ(w->CalSavedValid, 1);

    dropDown(0); // the button closes it again
    EXPECT_FALSE(w->caldate[0]->Visible());
    EXPECT_EQ(w->cmbDate[0]->Text(), "04/02/24");

    // A box without a date keeps the remembered text but marks it stale.
    w->cmbDate[2]->setText("");
    dropDown(2);
    EXPECT_EQ(w->CalSavedValid, 0);
    EXPECT_EQ(w->CalSavedDate, "04/02/24");
    // Hiding the calendar without a pick leaves box 2 empty; with CalSavedValid at 0, the
    // remembered text is not put back.
    w->caldate[2]->Hide();
    EXPECT_EQ(w->cmbDate[2]->Text(), "");
}

TEST_F(DateFields, APickIsWrittenMmDdYyyyWhateverTheLocaleAndMmDdYyInTheSearchView)
{
    w->show();
    // The default locale is captured first and restored straight after the pick, before any
    // expectation can fail and leave German in force for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->cmbDate[0]->setText("04/02/24");
    dropDown(0);
    w->caldate[0]->PickDate(QDate(2024, 4, 9));
    QLocale::setDefault(before);
    EXPECT_EQ(w->cmbDate[0]->Text(), "04/09/2024");
    EXPECT_FALSE(w->caldate[0]->Visible());
    // CalDatePicked is back to false once the pick has been written.
    EXPECT_FALSE(w->CalDatePicked);
    EXPECT_EQ(w->CalSavedDate, "04/09/2024");

    w->SearchView = 1;
    dropDown(1);
    w->caldate[1]->PickDate(QDate(2024, 4, 9));
    EXPECT_EQ(w->cmbDate[1]->Text(), "04/09/24");
    EXPECT_EQ(w->CalSavedDate, "04/09/2024"); // a search pick is not remembered

    // A pick hidden without the focus (no window shown) is finished all the same.
    w->hide();
    w->SearchView = 0;
    // Box 3's calendar was never dropped down, yet a direct pick still writes the full mm/dd/yyyy
    // date.
    w->caldate[3]->PickDate(QDate(2025, 1, 31));
    EXPECT_EQ(w->cmbDate[3]->Text(), "01/31/2025");
    EXPECT_FALSE(w->CalDatePicked);
}

TEST_F(DateFields, PicksSetTicksAndEmptyThePrintCount)
{
    w->show();
    w->lblCheck[1]->setText("");
    dropDown(12);
    w->caldate[12]->PickDate(QDate(2024, 3, 31));
    EXPECT_TRUE(tickShown(1));
    EXPECT_EQ(w->cmbDate[12]->Text(), "03/31/2024");

    // With transaction printing chosen, a pick in box 10 empties the print count just as a typed
    // key does.
    w->optTrans->setChecked(true);
    w->txtprintnum->setText("25");
    dropDown(10);
    w->caldate[10]->PickDate(QDate(2024, 3, 1));
    EXPECT_EQ(w->txtprintnum->Text(), "");
}

TEST_F(DateFields, CalendarsThatDoNotOpen)
{
    w->show();
    // A waiting message keeps box 0's calendar shut with a beep, but box 9's calendar still opens.
    w->ErrorPending = 1;
    dropDown(0);
    EXPECT_FALSE(w->caldate[0]->Visible());
    EXPECT_EQ(prompts.beeps(), 1);
    dropDown(9); // the view-from prompt's own calendar
    EXPECT_TRUE(w->caldate[9]->Visible());
    w->ErrorPending = 0;

    w->optTrans->setChecked(false);
    w->optprintAccts->setChecked(true);
    // With account printing chosen, box 10's calendar does not open, and the beep count staying at
    // 1 shows this refusal is silent.
    dropDown(10);
    EXPECT_FALSE(w->caldate[10]->Visible());
    EXPECT_EQ(prompts.beeps(), 1);
}

TEST_F(DateFields, ClosingWithoutAPickBeforeAnyDateIsRememberedGivesAnyOrAll)
{
    w->show();
    // Each calendar is opened and closed with no pick before any date is remembered: box 15 gets
    // Any, box 9 gets All, and box 0 stays empty.
    for (const int box : {15, 9, 0}) {
        dropDown(box);
        dropDown(box);
    }
    EXPECT_EQ(w->cmbDate[15]->Text(), "Any");
    EXPECT_EQ(w->cmbDate[9]->Text(), "All");
    EXPECT_EQ(w->cmbDate[0]->Text(), "");

    // Once a date is remembered the words no longer appear.
    w->cmbDate[0]->setText("04/02/24");
    dropDown(0);
    dropDown(0);
    // Once 04/02/24 is remembered, box 4 closes empty instead of getting Any.
    w->cmbDate[4]->setText("");
    dropDown(4);
    dropDown(4);
    EXPECT_EQ(w->cmbDate[4]->Text(), "");
}

TEST_F(DateFields, PeriodTransferDateWritesTheDescription)
{
    w->BudgetTotal = vb::Currency::fromDouble(1200);
    w->PeriodName = "Monthly";
    w->optMthlyTrans->setChecked(true);
    w->cmbDate[5]->setText("04/01/2024");
    // 1200 is formatted with a dollar sign, a thousands comma and two decimals.
    EXPECT_EQ(w->txtBudTransDesc->Text(),
              "Transfer $1,200.00 to Budget for Monthly Period starting on 04/01/2024");

    // BudTransLoading 1 stops the date change from touching the description, so it still names
    // 04/01/2024.
    w->BudTransLoading = 1;
    w->cmbDate[5]->setText("05/01/2024");
    EXPECT_EQ(w->txtBudTransDesc->Text(),
              "Transfer $1,200.00 to Budget for Monthly Period starting on 04/01/2024");
    w->BudTransLoading = 0;
    // Choosing the individual transfer resets the pane; its date then leaves the description.
    w->optIndTrans->setChecked(true);
    w->txtBudTransDesc->setText("typed");
    w->cmbDate[5]->setText("06/01/2024");
    EXPECT_EQ(w->txtBudTransDesc->Text(), "typed");
}

} // namespace
