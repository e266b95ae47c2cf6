/*
 * Drives vb::ComboBox with real key, mouse, wheel and focus events in a shown, active window, and
 * checks which of its signals fire and how ListIndex, Text, ListCount and the item data respond.
 * ComboFixture builds the window and counts the signals; ComboBoxEvents and ComboBoxPickOnly
 * differ only in the style they pass to build from SetUp, so each TEST_F starts from a new window.
 * ListAndMemo is a smaller window for the wheel tests, which turn the wheel either with the local
 * Wheel or with TurnWheel and ComboPart from the wheel support header. Key and focus input is sent
 * only once the window is active.
 */
#include "platform/combobox.h"
#include "support/wheel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using vb::ComboBox;

namespace {

// A shown, active window with a combo box, a text box and a button below it, and counters
// for every event of the combo box.
struct ComboFixture : ::testing::Test {
    // The window owns every widget built on it through Qt parenting, so combo, other and button
    // are non-owning pointers that die with it at the end of each test.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ComboBox* combo = nullptr;
    vb::TextBox* other = nullptr;
    QPushButton* button = nullptr;
    // GoogleTest makes a new fixture for each test, so every counter starts at zero; validates has
    // no connection here and is counted only by tests that connect Validate themselves.
    int clicks = 0, changes = 0, dropDowns = 0, validates = 0, gotFocus = 0, lostFocus = 0;

    // Called from SetUp; if the ASSERT at the end fails, it returns from build and then SetUp, and
    // GoogleTest skips the test body.
    void build(ComboBox::Style style)
    {
        // The widgets are created in the order combo, other, button, and that order is the default
        // tab chain, so Tab from the combo reaches other, as ValidateWithCancelKeepsTheFocus
        // expects.
        auto* layout = new QVBoxLayout(window.get());
        combo = new ComboBox(window.get(), style);
        other = new vb::TextBox(window.get());
        button = new QPushButton(QStringLiteral("OK"), window.get());
        layout->addWidget(combo);
        layout->addWidget(other);
        layout->addWidget(button);
        QObject::connect(combo, &ComboBox::Click, [this] { ++clicks; });
        QObject::connect(combo, &ComboBox::Change, [this] { ++changes; });
        QObject::connect(combo, &ComboBox::DropDown, [this] { ++dropDowns; });
        QObject::connect(combo, &ComboBox::GotFocus, [this] { ++gotFocus; });
        QObject::connect(combo, &ComboBox::LostFocus, [this] { ++lostFocus; });
        window->show();
        // Focus changes and key clicks need an active window, so the fixture waits for activation
        // before any test sends input.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void fill(std::initializer_list<const char*> items)
    {
        for (const char* s : items)
            combo->AddItem(QString::fromUtf8(s));
    }
};

// DropdownCombo has an editable text part, which the tests reach through lineEdit().
struct ComboBoxEvents : ComboFixture {
    void SetUp() override { build(ComboBox::DropdownCombo); }
};
// DropdownList is pick-only: setText accepts only a text that names an item.
struct ComboBoxPickOnly : ComboFixture {
    void SetUp() override { build(ComboBox::DropdownList); }
};

} // namespace

TEST_F(ComboBoxEvents, ListIndexInCodeRaisesClickEveryTimeButNotForMinusOne)
{
    fill({"Alpha", "Beta", "Gamma"});
    EXPECT_EQ(combo->ListIndex(), -1) << "adding items chooses none";
    EXPECT_EQ(combo->Text(), QString());

    // Each valid index raises Click, even when the box already holds that index.
    EXPECT_TRUE(combo->setListIndex(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Beta"));
    EXPECT_TRUE(combo->setListIndex(1));
    EXPECT_EQ(clicks, 2) << "setting the index it already holds raises Click again";

    // The value -1 clears the choice and the text without a Click and still returns true.
    EXPECT_TRUE(combo->setListIndex(-1));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->Text(), QString());

    // With three items, 3 and -2 are out of range: they return false and leave the choice and the
    // Click count alone.
    EXPECT_FALSE(combo->setListIndex(3));
    EXPECT_FALSE(combo->setListIndex(-2));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 0) << "choosing in code is no text change";
}

TEST_F(ComboBoxPickOnly, UserChoiceRaisesClickAndLockedRefusesIt)
{
    fill({"Alpha", "Beta", "Gamma"});
    combo->setFocus();
    combo->setListIndex(0);
    clicks = 0;

    // Down moves from item 0 to item 1 and counts as a user choice, so Click is raised once.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(clicks, 1);

    // A pick from the opened list.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    // The mouse clicks the centre of row 2's cell in the open list, as a user picking Gamma would.
    const QRect cell = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(clicks, 2);

    combo->setLocked(true);
    QTest::keyClick(combo, Qt::Key_Up);
    QTest::keyClicks(combo, "a");
    QTest::keyClick(combo, Qt::Key_Home);
    // showPopup is now called for the second time; both calls raise DropDown, whether or not the
    // list opens.
    combo->showPopup();
    EXPECT_FALSE(combo->view()->isVisible()) << "a locked box does not open its list";
    EXPECT_EQ(dropDowns, 2) << "but still reports its drop-down button";
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(clicks, 2);

    combo->setListIndex(0);
    EXPECT_EQ(combo->ListIndex(), 0) << "code may still change a locked box";
    // Delta names no item, so the pick-only box refuses it.
    EXPECT_FALSE(combo->setText(QStringLiteral("Delta"))) << "pick-only shows only its items";
    // The match ignores case: gamma chooses item 2.
    EXPECT_TRUE(combo->setText(QStringLiteral("gamma")));
    EXPECT_EQ(combo->ListIndex(), 2);
}

// Keeps the window's convention: a KeyDown that sets the code to 2 and a KeyPress that sets the
// character to 0 let no key act, so the text, the choice and both counters stay put.
TEST_F(ComboBoxEvents, PickOnlyHandlersDropTypedKeysAndKeyCodes)
{
    // The windows make an editable box pick-only by dropping every character and turning
    // every key code into 2.
    fill({"Alpha", "Beta", "Gamma"});
    QList<int> codes, asciis;
    QObject::connect(combo, &ComboBox::KeyDown, [&](int& code, int) {
        codes << code;
        code = 2;
    });
    QObject::connect(combo, &ComboBox::KeyPress, [&](int& ascii) {
        asciis << ascii;
        ascii = 0;
    });
    combo->setFocus();
    combo->setListIndex(1);
    clicks = 0;

    QTest::keyClicks(combo, "x1");
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Delete);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_PageUp);

    EXPECT_EQ(combo->Text(), QStringLiteral("Beta"));
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
    // One KeyDown code per key, in the order sent: x, 1, Backspace, Delete, Down, PageUp; the
    // letter reports the code of its upper-case key.
    EXPECT_EQ(codes, (QList<int>{88, 49, 8, 46, 40, 33}));
    // Only x, 1 and Backspace (8) reach KeyPress; Delete, Down and PageUp raise KeyDown alone.
    EXPECT_EQ(asciis, (QList<int>{'x', '1', 8}));
}

TEST_F(ComboBoxEvents, KeyHandlersCanReplaceKeys)
{
    struct Case {
        const char* what;
        int fromCode, toCode;     // KeyDown replacement (0: none)
        int fromAscii, toAscii;   // KeyPress replacement (0: none)
        Qt::Key key;
        // Each case starts from 1234 with the caret between 2 and 3: Delete removes the 3 and
        // gives 124, while Backspace or a character that becomes 8 removes the 2 and gives 134.
        const char* expected;     // text after the key, starting from "12|34" (caret at 2)
    };
    const Case cases[] = {
        {"Delete turned into Escape deletes nothing", 46, 27, 0, 0, Qt::Key_Delete, "1234"},
        {"Delete passes unchanged", 0, 0, 0, 0, Qt::Key_Delete, "124"},
        {"Right turned into Delete deletes", 39, 46, 0, 0, Qt::Key_Right, "124"},
        {"a typed as b", 0, 0, 'a', 'b', Qt::Key_A, "12b34"},
        {"a typed as Backspace", 0, 0, 'a', 8, Qt::Key_A, "134"},
        {"Backspace ignores a changed key code", 8, 2, 0, 0, Qt::Key_Backspace, "134"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each case keeps the replacing handlers from piling up; the box made with
        // only a parent has a line edit, which the caret placement needs.
        auto* box = new ComboBox(window.get());
        // The lambdas capture the case by reference, which stays valid because the box and its
        // connections are deleted before the loop moves to the next case.
        QObject::connect(box, &ComboBox::KeyDown, [&](int& code, int) {
            if (code == c.fromCode)
                code = c.toCode;
        });
        QObject::connect(box, &ComboBox::KeyPress, [&](int& ascii) {
            if (ascii == c.fromAscii)
                ascii = c.toAscii;
        });
        box->show();
        box->setFocus();
        box->setText(QStringLiteral("1234"));
        box->lineEdit()->setCursorPosition(2);
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.expected));
        // Deleting the box here also removes it from the fixture window, which stays open for the
        // next case.
        delete box;
    }
}

TEST_F(ComboBoxEvents, ChangeOnTypingAndOnSetText)
{
    fill({"Alpha", "Beta"});
    combo->setFocus();
    combo->setListIndex(1);
    ASSERT_EQ(changes, 0);

    // Typing one character raises one Change and leaves no item chosen, although the text still
    // contains an item's name.
    QTest::keyClicks(combo, "!");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->Text(), QStringLiteral("!Beta"));
    EXPECT_EQ(combo->ListIndex(), -1) << "typing leaves no item chosen";
    EXPECT_EQ(combo->ListCount(), 2) << "typed text is not added to the list";

    // Return does not insert the typed text into the list, as an editable QComboBox would by
    // default.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->ListCount(), 2);
    EXPECT_EQ(combo->Text(), QStringLiteral("!Beta"));

    combo->setText(QStringLiteral("12.50"));
    EXPECT_EQ(changes, 2);
    // Change is raised only when the text actually differs.
    combo->setText(QStringLiteral("12.50"));
    EXPECT_EQ(changes, 2) << "the same text is no change";

    // A text naming an item in a different case chooses that item without a Click and keeps the
    // text exactly as given.
    combo->setText(QStringLiteral("alpha"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(combo->ListIndex(), 0) << "a text naming an item chooses it";
    EXPECT_EQ(combo->Text(), QStringLiteral("alpha"));
    EXPECT_EQ(clicks, 1) << "only the setListIndex above clicked";

    // An empty text is a change and clears the choice.
    combo->setText(QString());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(combo->ListIndex(), -1);
}

// Validate runs only when the user moves the focus, by Tab or a click; a handler that sets cancel
// keeps the focus on the combo, holds back the click on the target and raises neither LostFocus
// nor a second GotFocus.
TEST_F(ComboBoxEvents, ValidateWithCancelKeepsTheFocus)
{
    bool refuse = true;
    QObject::connect(combo, &ComboBox::Validate, [&](bool& cancel) {
        ++validates;
        cancel = refuse;
    });
    int buttonClicks = 0, otherGot = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
    QObject::connect(other, &vb::TextBox::GotFocus, [&] { ++otherGot; });

    combo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_EQ(gotFocus, 1);

    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(validates, 1);
    EXPECT_TRUE(combo->hasFocus());

    // The mouse press on the button is the second attempt to leave and is refused like the Tab.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(validates, 2);
    EXPECT_TRUE(combo->hasFocus());
    EXPECT_EQ(buttonClicks, 0) << "the refused click does not press the button";
    EXPECT_EQ(lostFocus, 0);
    EXPECT_EQ(gotFocus, 1);

    refuse = false;
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(validates, 3);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(lostFocus, 1);
    EXPECT_EQ(otherGot, 1);

    // Focus moved by code does not validate.
    combo->setFocus(Qt::OtherFocusReason);
    // OtherFocusReason stands for a change made by code: LostFocus fires, but Validate does not.
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(validates, 3);
    EXPECT_EQ(lostFocus, 2);

    // A click elsewhere once the text is acceptable moves on and presses the button.
    combo->setFocus(Qt::OtherFocusReason);
    // This time validation passes, so the same click both moves the focus and presses the button.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(validates, 4);
    EXPECT_EQ(buttonClicks, 1);
}

// With setDropDownReplacesList on, F4, Alt+Down and the arrow button each raise DropDown, but the
// list never opens.
TEST_F(ComboBoxEvents, DropDownTakenOverShowsNoList)
{
    fill({"Alpha", "Beta"});
    combo->setDropDownReplacesList(true);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    EXPECT_EQ(dropDowns, 1);
    EXPECT_FALSE(combo->view()->isVisible());
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dropDowns, 2);
    EXPECT_FALSE(combo->view()->isVisible());

    // Four pixels in from the right edge lands on the drop-down arrow.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
    EXPECT_EQ(dropDowns, 3) << "the drop-down button pressed with the mouse";
    EXPECT_FALSE(combo->view()->isVisible());

    // Once the flag is off, showPopup raises DropDown and opens the list; closing it without a
    // pick raises no Click.
    combo->setDropDownReplacesList(false);
    combo->showPopup();
    EXPECT_EQ(dropDowns, 4);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    EXPECT_EQ(clicks, 0);
}

// A sorted list orders its items without regard to case, and ties keep the order they were added
// in: Apple (added second) comes before apple (added fourth).
TEST_F(ComboBoxEvents, ItemDataFollowsItemsThroughSortedInsertsAndRemovals)
{
    combo->setSorted(true);
    const char* names[] = {"pear", "Apple", "banana", "apple", "Cherry"};
    int data = 10;
    for (const char* n : names) {
        const int at = combo->AddItem(QString::fromLatin1(n));
        EXPECT_EQ(at, combo->NewIndex());
        combo->setItemData(combo->NewIndex(), data++);
    }
    QStringList order;
    QList<int> datas;
    for (int i = 0; i < combo->ListCount(); ++i) {
        order << combo->List(i);
        datas << combo->ItemData(i);
    }
    EXPECT_EQ(order, (QStringList{"Apple", "apple", "banana", "Cherry", "pear"}));
    // The data follows its item: pear 10, Apple 11, banana 12, apple 13 and Cherry 14, read in
    // sorted order.
    EXPECT_EQ(datas, (QList<int>{11, 13, 12, 14, 10}));

    combo->setListIndex(2); // banana
    // An explicit index overrides sorting; the chosen banana moves from 2 to 3 and stays chosen.
    EXPECT_EQ(combo->AddItem(QStringLiteral("zzz"), 0), 0) << "an index given is kept";
    EXPECT_EQ(combo->ListIndex(), 3);
    EXPECT_EQ(combo->Text(), QStringLiteral("banana"));
    EXPECT_EQ(combo->ItemData(0), 0) << "no data set yet";

    // Removing an item above the choice moves the choice back to 2, still banana with data 12.
    EXPECT_TRUE(combo->RemoveItem(0));
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(combo->ItemData(2), 12);
    EXPECT_TRUE(combo->RemoveItem(2));
    EXPECT_EQ(combo->ListIndex(), -1) << "removing the chosen item leaves none chosen";
    EXPECT_EQ(combo->ListCount(), 4);
    // Four items remain, so index 4 is out of range; ItemData(9) reads 0, and AddItem at 9 returns
    // -1.
    EXPECT_FALSE(combo->RemoveItem(4));
    EXPECT_EQ(combo->ItemData(9), 0);
    EXPECT_FALSE(combo->setItemData(-1, 5));
    EXPECT_EQ(combo->AddItem(QStringLiteral("x"), 9), -1);

    // Clear empties the text without a Change; the only Click was the setListIndex(2) above.
    combo->Clear();
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboBoxEvents, SelectItemDataChoosesTheItemWithThatNumberOrLeavesTheChoice)
{
    // The items are named 700, 301 and 302 (n * 100 plus the count so far), with data 7, 3 and 3.
    for (int n : {7, 3, 3}) {
        combo->AddItem(QString::number(n * 100 + combo->ListCount()));
        combo->setItemData(combo->NewIndex(), n);
    }
    EXPECT_TRUE(combo->SelectItemData(3));
    EXPECT_EQ(combo->ListIndex(), 1) << "the first item with the number";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(combo->SelectItemData(5));
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(clicks, 1) << "no item, no choice and no Click";
}

TEST_F(ComboBoxEvents, SortingLaterKeepsTheChoice)
{
    fill({"c", "a", "b"});
    combo->setItemData(0, 3);
    combo->setListIndex(0);
    // Sorting afterwards gives a, b, c: the chosen item c and its data 3 both move to index 2.
    combo->setSorted(true);
    EXPECT_EQ(combo->List(0), QStringLiteral("a"));
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(combo->ItemData(2), 3);
}

// A handler that shows a modal dialog from Validate takes activation away and gives it back, and
// the box must still keep the focus.
TEST_F(ComboBoxEvents, ValidateMayShowAModalMessageAndStillKeepTheFocus)
{
    // The date boxes refuse a date with a message box shown from inside Validate.
    int buttonClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });
    QObject::connect(combo, &ComboBox::Validate, [&](bool& cancel) {
        ++validates;
        QDialog message(window.get());
        // The zero-delay timer accepts the dialog from inside exec's own event loop, so the test
        // never blocks.
        QTimer::singleShot(0, &message, &QDialog::accept);
        message.exec();
        cancel = true;
    });
    combo->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(button, Qt::LeftButton);
    // The dialog activates itself, so the test waits for the window to be active again before it
    // checks the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(combo->hasFocus());
    QTest::keyClick(combo, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(validates, 2);
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_TRUE(combo->hasFocus());
    // The dialog's round trip raises neither a second GotFocus nor a LostFocus.
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(lostFocus, 0);
}

// A typed text that names an item stays typed when the user presses Enter or leaves the box
// (by Tab or a click elsewhere): no item is chosen and no Click runs.
TEST_F(ComboBoxEvents, ATypedItemNameIsNoChoice)
{
    fill({"Alpha", "Beta", "Gamma"});
    // The three ways of leaving the box: Return, Tab, and a click on the text box.
    const std::function<void()> leaves[] = {
        [this] { QTest::keyClick(combo, Qt::Key_Return); },
        [this] { QTest::keyClick(combo, Qt::Key_Tab); },
        [this] { QTest::mouseClick(other, Qt::LeftButton); },
    };
    for (const auto& leave : leaves) {
        combo->setFocus(Qt::OtherFocusReason);
        // The text is cleared directly so that each pass types Beta into an empty box.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo, "Beta");
        leave();
        EXPECT_EQ(combo->ListIndex(), -1);
        EXPECT_EQ(combo->Text(), QStringLiteral("Beta"));
    }
    // The last pass clicked the text box, so that is where the focus ends up.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(other->hasFocus());

    // Picking from the list still chooses.
    combo->setFocus(Qt::OtherFocusReason);
    // From no choice, Down chooses item 0 and raises a Click.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo->ListIndex(), 0);
}

namespace {
// Sends the wheel event straight to the widget, so no focus changes along the way; each notch is
// 120 units, and a positive count gives a negative y delta, which moves a focused list down.
void Wheel(QWidget* w, int notches)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A list of "Food", "Rent" and "Fuel" above a text box, in a window on show; counts the Clicks.
struct ListAndMemo {
    // The window must stay declared first: it is built before the initializer list takes its
    // address for combo and memo, which are children it deletes.
    QWidget window;
    ComboBox* combo;
    vb::TextBox* memo;
    int clicks = 0;

    // Click is connected after the items are added, and the window is not waited on here; callers
    // call active() before they send input.
    explicit ListAndMemo(ComboBox::Style style)
        : combo(new ComboBox(&window, style)), memo(new vb::TextBox(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(combo);
        layout->addWidget(memo);
        for (const char* s : {"Food", "Rent", "Fuel"})
            combo->AddItem(QString::fromUtf8(s));
        QObject::connect(combo, &ComboBox::Click, [this] { ++clicks; });
        window.show();
        window.activateWindow();
    }
    // Waits until the window is active and returns whether it became so.
    bool active() { return QTest::qWaitForWindowActive(&window); }
};
} // namespace

// The wheel turned over a closed list that does not have the focus changes nothing and leaves
// the focus where it was; over the focused list it moves the choice with a Click, as before.
TEST(ComboBoxWheel, TurnsOnlyTheFocusedList)
{
    for (ComboBox::Style style : {ComboBox::DropdownCombo, ComboBox::DropdownList}) {
        SCOPED_TRACE(int(style));
        // A new harness for each style, so no choice or focus carries over between styles.
        ListAndMemo w(style);
        ASSERT_TRUE(w.active());
        w.combo->setListIndex(0);
        w.clicks = 0;

        w.memo->setFocus();
        Wheel(w.combo, 1);
        EXPECT_EQ(w.combo->ListIndex(), 0);
        EXPECT_EQ(w.clicks, 0);
        EXPECT_TRUE(w.memo->hasFocus()) << "the wheel does not take the focus";

        w.combo->setFocus();
        Wheel(w.combo, 1);
        EXPECT_EQ(w.combo->ListIndex(), 1);
        EXPECT_EQ(w.clicks, 1);
    }
}

// Over a focused closed list a notch is an Up (away from the user) or Down key that its KeyDown
// sees: a list whose KeyDown drops the arrows does not turn, one that lets them through steps
// once a notch with its Click. Over the text part and the drop-down button alike; a list
// without the focus takes no notch at all.
TEST(ComboBoxWheel, ANotchIsAnArrowKeyThatKeyDownSees)
{
    // Eight runs: both styles, the text part and the arrow, and a KeyDown that drops or passes the
    // arrows.
    for (ComboBox::Style style : {ComboBox::DropdownCombo, ComboBox::DropdownList})
        for (QStyle::SubControl part : {QStyle::SC_ComboBoxEditField, QStyle::SC_ComboBoxArrow})
            for (bool dropsArrows : {false, true}) {
                SCOPED_TRACE(testing::Message() << "style " << int(style) << ", part " << int(part)
                                                << (dropsArrows ? ", arrows dropped" : ", arrows pass"));
                ListAndMemo w(style);
                QList<int> codes;
                // Records every KeyDown code; setting it to 2 drops the arrow key, as the window
                // convention above does.
                QObject::connect(w.combo, &ComboBox::KeyDown, [&](int& code, int) {
                    codes << code;
                    if (dropsArrows)
                        code = 2;
                });
                ASSERT_TRUE(w.active());
                w.combo->setListIndex(1);
                w.clicks = 0;
                // The point inside the chosen sub-control where the wheel is turned, the same for
                // every turn in this run.
                const QPoint at = ComboPart(w.combo, part);

                w.memo->setFocus();
                // Without the focus, no KeyDown is raised at all, so codes stays empty.
                TurnWheel(w.combo, at, 1);
                EXPECT_TRUE(w.memo->hasFocus()) << "the wheel does not take the focus";
                EXPECT_EQ(w.combo->ListIndex(), 1);
                EXPECT_EQ(w.clicks, 0);
                EXPECT_TRUE(codes.isEmpty());

                w.combo->setFocus();
                // One notch forward then one back: with the arrows passed, the choice goes 1, 2, 1
                // with two Clicks; with them dropped, it stays at 1.
                TurnWheel(w.combo, at, 1);
                EXPECT_EQ(w.combo->ListIndex(), dropsArrows ? 1 : 2);
                TurnWheel(w.combo, at, -1);
                EXPECT_EQ(w.combo->ListIndex(), 1);
                EXPECT_EQ(w.clicks, dropsArrows ? 0 : 2);
                // The forward notch arrives as Down (40) and the backward one as Up (38), whether
                // or not the handler drops them.
                EXPECT_EQ(codes, (QList<int>{40, 38}));
                EXPECT_EQ(w.combo->Text(), QStringLiteral("Rent"));
            }
}

// With Ctrl or Shift held the wheel does not step a closed list, as on the desktop whose lists
// take a plain notch as an arrow key: the notch is no key, so nothing is chosen and no Click runs.
TEST(ComboBoxWheel, ANotchWithCtrlOrShiftHeldIsNoArrowKey)
{
    for (ComboBox::Style style : {ComboBox::DropdownCombo, ComboBox::DropdownList})
        for (const auto& [name, held] : {std::pair{"Ctrl", Qt::ControlModifier}, std::pair{"Shift", Qt::ShiftModifier}}) {
            SCOPED_TRACE(testing::Message() << "style " << int(style) << ", " << name << " held");
            ListAndMemo w(style);
            QList<int> codes;
            QObject::connect(w.combo, &ComboBox::KeyDown, [&](int& code, int) { codes << code; });
            ASSERT_TRUE(w.active());
            w.combo->setListIndex(1);
            w.clicks = 0;
            w.combo->setFocus();
            // Taken as arrow keys, these notches would step the choice 1, 2, 1, 0, so still being
            // at 1 with no code recorded shows that none was taken.
            for (int notches : {1, -1, -1})
                TurnWheel(w.combo, ComboPart(w.combo, QStyle::SC_ComboBoxArrow), notches, held);
            EXPECT_EQ(w.combo->ListIndex(), 1);
            EXPECT_EQ(w.clicks, 0);
            EXPECT_TRUE(codes.isEmpty());
        }
}
