/*
 * Tests the ledger window's amount combo boxes through a fixture that supplies the window `w` and
 * a `prompts` recorder of beeps, message boxes and modal windows. Each test drives a box by index,
 * by typed keys, by a clipboard paste, by setText or by its drop-down button. It then checks the
 * box text, the change in the beep count, any messages, and linked fields such as statement
 * figures, StartBalDiff and the budget transfer description. Case tables run in loops under
 * SCOPED_TRACE, so a failing row names its box and input.
 */
#include "support/windowfixture_fields.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace M = Module1Ledgr;

class AmountFields : public FieldsWindowTest {
protected:
    // keyClicks sends one key event per character, so the box judges each key on its own rather
    // than the whole string.
    void type(int box, const QString& keys) { QTest::keyClicks(w->cmbamt[box], keys); }
    void paste(int box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        // end(false) moves the caret to the end without selecting, so the paste appends to the
        // current text and the box judges the combined result.
        w->cmbamt[box]->lineEdit()->end(false);
        w->cmbamt[box]->lineEdit()->paste();
    }
    // Opens the calculator from a box's drop-down button; the script keys in a sum and
    // presses "Enter Amount", or presses "Close" when `keys` is empty.
    void calculate(int box, const QString& keys)
    {
        // The answer is queued before showPopup opens the modal calculator, because the popup
        // blocks until the queued script has run.
        prompts.answerModal([keys](QWidget* window) {
            auto* calc = qobject_cast<frmCalculator*>(window);
            ASSERT_TRUE(calc);
            if (keys.isEmpty()) {
                calc->cmdClose->click();
                return;
            }
            QTest::keyClicks(calc->picSetFocus, keys);
            ASSERT_TRUE(vb::ScriptedPrompts::clickButton(window, "Enter Amount"));
        });
        w->cmbamt[box]->showPopup();
    }
    int limitMessages() const
    {
        // Counts only messages whose title and text match exactly, so each limit breach is
        // expected to add exactly one.
        return int(messagesShown().count("Maximum Number Exceeded|Maximum Number is 90,000,000,000"));
    }
};

TEST_F(AmountFields, TypedKeysByIndex)
{
    struct Case {
        int box;
        int searchView;
        const char* start;
        const char* keys;
        const char* result;
        int beeps;
    };
    // Rows show per-box rules: box 2 drops the "-" from "-5" without a beep, box 6 accepts "-2.5",
    // and with SearchView 1 a refused "x" in box 5 leaves "Any" where box 0 keeps "Any".
    const Case cases[] = {
        {1, 0, "", "3a.2b5", "3.25", 0},
        {0, 0, "12.5", ".", "12.5", 1},
        {2, 0, "", "-5", "5", 0},
        {7, 0, "150", "-", "-150", 0}, // one "-" wherever the caret is (at the start of a text set in code)
        {7, 0, "-5", "-", "-5", 1},
        {6, 0, "", "-2.5", "-2.5", 0},
        {0, 1, "Any", "7", "7", 0},
        {0, 1, "Any", "x", "Any", 0},
        {5, 1, "10", "x", "Any", 0},
        {0, 0, "10", "x", "10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " '" << c.start << "' + '" << c.keys << "'");
        w->SearchView = c.searchView;
        w->cmbamt[c.box]->setText(QString::fromUtf8(c.start));
        const int beepsBefore = prompts.beeps();
        type(c.box, QString::fromUtf8(c.keys));
        EXPECT_EQ(w->cmbamt[c.box]->Text(), QString::fromUtf8(c.result));
        EXPECT_EQ(prompts.beeps() - beepsBefore, c.beeps);
        // AllowNegAmt must read 0 after every typed row, so typing never leaves negatives
        // permitted.
        EXPECT_EQ(M::AllowNegAmt, 0);
    }
    // Refused keys only beep; no row may raise a message box.
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

TEST_F(AmountFields, TheLimitIsNinetyBillion)
{
    // Exactly 90,000,000,000 of either sign is accepted without a message, so the limit is
    // inclusive.
    w->cmbamt[0]->setText("90000000000");
    EXPECT_EQ(w->cmbamt[0]->Text(), "90000000000");
    w->cmbamt[7]->setText("-90000000000");
    EXPECT_EQ(w->cmbamt[7]->Text(), "-90000000000");
    EXPECT_EQ(limitMessages(), 0);

    // With the caret at the end, typing "0" would make 900,000,000,000, which is over the limit,
    // so the box is emptied.
    QTest::keyClick(w->cmbamt[0], Qt::Key_End);
    type(0, "0");
    EXPECT_EQ(w->cmbamt[0]->Text(), "");
    w->cmbamt[7]->setText("-90000000000.01");
    EXPECT_EQ(w->cmbamt[7]->Text(), "");
    // One message for the typed overflow and one for the setText overflow of -90,000,000,000.01.
    ASSERT_EQ(limitMessages(), 2);
    EXPECT_EQ(prompts.msgBoxes().front().request.icon, vb::MsgIcon::None);
    EXPECT_EQ(prompts.msgBoxes().front().request.buttons, vb::MsgButtons::OK);
}

TEST_F(AmountFields, PastedTextIsJudgedWholeAndABadOneIsPutBack)
{
    struct Case {
        int box;
        const char* start;
        const char* pasted;
        const char* result;
    };
    // A row whose result equals its start is a refused paste, such as "12" plus "-5" giving
    // "12-5"; an accepted one, such as "3" plus ".5" in box 6, becomes "3.5".
    const Case cases[] = {
        {0, "12", "-5", "12"},     {0, "12", "abc", "12"},   {0, "1.5", ".2", "1.5"},
        {2, "5", " 1", "5"},       {6, "", "1,000", ""},     {7, "-4", "-", "-4"},
        {0, "", "250.75", "250.75"}, {7, "", "-40.5", "-40.5"}, {6, "3", ".5", "3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " '" << c.start << "' + '" << c.pasted << "'");
        w->cmbamt[c.box]->setText(QString::fromUtf8(c.start));
        const int beepsBefore = prompts.beeps();
        paste(c.box, QString::fromUtf8(c.pasted));
        EXPECT_EQ(w->cmbamt[c.box]->Text(), QString::fromUtf8(c.result));
        // The expected beep is derived from result == start, so no row may list an accepted paste
        // that leaves the text unchanged.
        const bool putBack = QString::fromUtf8(c.result) == QString::fromUtf8(c.start);
        EXPECT_EQ(prompts.beeps() - beepsBefore, putBack ? 1 : 0);
    }

    // A pasted number over the limit is emptied with the message.
    w->cmbamt[4]->setText("");
    // An over-limit paste is emptied with a message rather than put back.
    paste(4, "123456789012");
    EXPECT_EQ(w->cmbamt[4]->Text(), "");
    EXPECT_EQ(limitMessages(), 1);
}

// A change the box refuses, typed or pasted, leaves the text, the cursor and the selection as
// they were, so that the next key goes where the user left the cursor.
TEST_F(AmountFields, ARefusedChangeLeavesTheCursorAndSelection)
{
    struct Case {
        const char* name;
        int box;
        const char* start;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> moves;
        const char* typed;  // typed, or else
        const char* pasted; // pasted with Shift+Insert
        int cursor;
        const char* selected;
        const char* then; // after a "7" typed next
    };
    // Row 1 keeps the cursor at 6, so a later "7" is also refused. Row 2 keeps the cursor at 1, so
    // "7" gives "172.5". Row 3 keeps "12" selected, so "7" replaces it and gives "7.5".
    const Case cases[] = {
        {"a digit after padding blanks", 1, "100   ", {{Qt::Key_End, {}}}, "2", nullptr, 6, "", "100   "},
        {"a letter pasted inside", 0, "12.5", {{Qt::Key_Home, {}}, {Qt::Key_Right, {}}}, nullptr, "x", 1, "", "172.5"},
        {"a second point pasted over a selection", 2, "12.5",
         {{Qt::Key_Home, {}}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}}, nullptr, "3.4", 2, "12", "7.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::ComboBox* box = w->cmbamt[c.box];
        box->setText(QString::fromUtf8(c.start));
        for (const auto& [key, mods] : c.moves)
            QTest::keyClick(box, key, mods);
        const int beepsBefore = prompts.beeps();
        if (c.typed) {
            type(c.box, QString::fromUtf8(c.typed));
        } else {
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            // Shift+Insert exercises the keyboard paste route rather than the direct
            // lineEdit()->paste() call in the helper.
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        }
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.start));
        EXPECT_EQ(box->lineEdit()->cursorPosition(), c.cursor);
        EXPECT_EQ(box->lineEdit()->selectedText(), QString::fromUtf8(c.selected));
        EXPECT_EQ(prompts.beeps() - beepsBefore, 1);
        // The next key acts where the user left the cursor.
        type(c.box, "7");
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.then));
    }
}

TEST_F(AmountFields, EndingBalanceShowsTheStatementFigures)
{
    // The figures work from the starting balance behind the register's box, never its text.
    w->txtat[0]->setText("100.00");
    // Start 100 plus marked net 50 gives the expected 150.00. An ending of 160 is 10 above it
    // ("under by"), 140 is 10 below ("over by"), and 150 balances with one beep.
    w->StmtStartFigure = vb::Currency::fromDouble(100);
    w->MarkedNet = vb::Currency::fromDouble(50);
    struct Case {
        const char* ending;
        const char* difference;
        bool differenceShown;
        const char* overUnder;
        bool balanced;
    };
    const Case cases[] = {
        {"150", "0.00", false, "", true},
        {"160", "10.00", true, "Balance under by", false},
        {"140", "10.00", true, "Balance over by", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const int beepsBefore = prompts.beeps();
        w->cmbamt[7]->setText(QString::fromUtf8(c.ending));
        // The expected figure stays 150.00 for every ending because it depends only on the start
        // figure and the marked net.
        EXPECT_EQ(w->txtat[1]->Text(), "150.00");
        EXPECT_EQ(w->txtat[2]->Text(), c.difference);
        EXPECT_EQ(!w->txtat[2]->isHidden(), c.differenceShown);
        EXPECT_EQ(w->Label[77]->text(), c.overUnder);
        EXPECT_EQ(!w->Label[34]->isHidden(), c.balanced);
        EXPECT_EQ(prompts.beeps() - beepsBefore, c.balanced ? 1 : 0);
    }
}

TEST_F(AmountFields, StartingBalanceKeepsTheDifferenceToTheRegister)
{
    w->txtat[0]->setText("200.00");
    w->StmtStartFigure = vb::Currency::fromDouble(200);
    // A starting balance of 250 against the register's figure of 200 gives a difference of 50.
    type(6, "250");
    EXPECT_EQ(M::StartBalDiff, vb::Currency::fromDouble(50));
    // Three backspaces clear "250", then "-1" is accepted in box 6, giving -1 - 200 = -201.
    type(6, "\b\b\b-1");
    EXPECT_EQ(w->cmbamt[6]->Text(), "-1");
    EXPECT_EQ(M::StartBalDiff, vb::Currency::fromDouble(-201));
}

TEST_F(AmountFields, BudgetTransferAmountWritesTheDescription)
{
    w->cmbBudFrom->setText("-- Disposable Cash --");
    w->cmbBudTo->setText("Food");
    type(3, "25");
    // The amount is formatted as "$25.00"; once emptied, it leaves two spaces between "Transfer"
    // and "from".
    EXPECT_EQ(w->txtBudTransDesc->Text(), "Transfer $25.00 from -- Disposable Cash -- to Food");
    w->cmbamt[3]->setText("");
    EXPECT_EQ(w->txtBudTransDesc->Text(), "Transfer  from -- Disposable Cash -- to Food");

    // While BudTransLoading is set, a new amount does not rewrite the description.
    w->BudTransLoading = 1;
    w->cmbamt[3]->setText("40");
    EXPECT_EQ(w->txtBudTransDesc->Text(), "Transfer  from -- Disposable Cash -- to Food");
}

TEST_F(AmountFields, CalculatorFillsTheBoxOnlyThroughEnterAmount)
{
    w->cmbamt[2]->setText("7");
    // "Enter Amount" puts "42." into the box; a later Close leaves that text unchanged.
    calculate(2, "42");
    EXPECT_EQ(w->cmbamt[2]->Text(), "42.");
    calculate(2, "");
    EXPECT_EQ(w->cmbamt[2]->Text(), "42.");

    // The statement balances take a negative result while the calculator is open.
    int allowedDuring = -1;
    // Records AllowNegAmt while the modal is open: it is 1 for box 7 and returns to 0 afterwards,
    // and 5-8= enters "-3.00".
    prompts.answerModal([&](QWidget* window) {
        allowedDuring = M::AllowNegAmt;
        QTest::keyClicks(qobject_cast<frmCalculator*>(window)->picSetFocus, "5-8=");
        vb::ScriptedPrompts::clickButton(window, "Enter Amount");
    });
    w->cmbamt[7]->showPopup();
    EXPECT_EQ(allowedDuring, 1);
    EXPECT_EQ(M::AllowNegAmt, 0);
    EXPECT_EQ(w->cmbamt[7]->Text(), "-3.00");

    // A closed calculator leaves "Any" in the search form's amounts.
    w->SearchView = 1;
    w->cmbamt[5]->setText("");
    // With SearchView 1, closing the calculator on an empty box leaves "Any".
    calculate(5, "");
    EXPECT_EQ(w->cmbamt[5]->Text(), "Any");
    // Four modals: the three calculate calls plus the inline answer for box 7.
    EXPECT_EQ(prompts.modals().size(), 4u);
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(AmountFields, CalculatorThatDoesNotOpen)
{
    w->ErrorPending = 1;
    // With ErrorPending set, the drop-down button beeps instead of opening the calculator.
    w->cmbamt[0]->showPopup();
    EXPECT_EQ(prompts.beeps(), 1);
    w->ErrorPending = 0;

    // With either monthly option checked, box 3's button opens nothing and does not beep, so the
    // beep count stays at 1.
    w->optMthlyTrans->setChecked(true);
    w->cmbamt[3]->showPopup();
    w->optRemMonTransfer->setChecked(true);
    w->cmbamt[3]->showPopup();
    EXPECT_TRUE(prompts.modals().empty());
    EXPECT_EQ(prompts.beeps(), 1);
}

} // namespace
