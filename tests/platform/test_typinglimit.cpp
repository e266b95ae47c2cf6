// A text box's limit on what the user pastes, composes and types: in at the cursor, cut to the
// room left, by keys and by the box's own menu, and the undo steps kept.
#include "platform/combobox.h"
#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A shown box with the focus in an active window.
struct BoxFixture : ::testing::Test {
    QWidget window;
    vb::TextBox* box = new vb::TextBox(&window);
    int changes = 0;

    void SetUp() override
    {
        QObject::connect(box, &vb::TextBox::Change, [this] { ++changes; });
        window.resize(300, 60);
        box->setGeometry(10, 10, 280, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
};

// Pastes through the box's own menu: a right click brings it up, and a click on its Paste.
void MenuPaste(vb::TextBox* box)
{
    const QPoint at(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu came up";
    for (QAction* action : menu->actions())
        if (action->text().remove('&').startsWith("Paste")) {
            ASSERT_TRUE(action->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            EXPECT_FALSE(menu->isVisible());
            return;
        }
    ADD_FAILURE() << "no Paste in the menu";
}

void KeysPaste(vb::TextBox* box) { QTest::keySequence(box, QKeySequence::Paste); }

// What an input method commits, as the clipboard holds it.
void Compose(vb::TextBox* box)
{
    QInputMethodEvent commit;
    commit.setCommitString(QGuiApplication::clipboard()->text());
    QApplication::sendEvent(box, &commit);
}

using BoxTypingLimit = BoxFixture;

TEST_F(BoxTypingLimit, WhatIsPastedGoesInAtTheCursorCutToTheRoomLeft)
{
    const QString digits = QString("0123456789").repeated(15);
    struct Case {
        const char* name;
        int limit;
        QString start;
        int selFrom, selTo; // the selection (or the cursor) before the paste
        QString pasted;
        QString after;
        int cursorAfter;
    };
    const Case cases[] = {
        {"150 characters into an empty memo of 100", 100, "", 0, 0, digits, digits.left(100), 100},
        {"a text that repeats what is beside the cursor", 5, "Rent", 0, 0, "Re", "RRent", 1},
        {"a text that repeats what is before the cursor", 6, "abab", 2, 2, "abX", "ababab", 4},
        {"over a selection", 6, "abcdef", 1, 5, "WXYZ0", "aWXYZf", 5},
        {"into a longer text the program set", 6, "123456789", 2, 2, "zz", "123456789", 2},
        {"over all of a longer text the program set", 6, "123456789", 0, 9, "abcdefgh", "abcdef", 6},
        {"over most of a longer text the program set", 6, "123456789", 0, 7, "abcdefg", "abcd89", 4},
    };
    const std::pair<const char*, std::function<void(vb::TextBox*)>> ways[] = {
        {"menu", MenuPaste}, {"keys", KeysPaste}, {"input method", Compose}};
    for (const auto& [way, paste] : ways)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ": " + c.name);
            box->setMaxLength(c.limit);
            box->setText(c.start);
            box->setSelection(c.selFrom, c.selTo - c.selFrom);
            QGuiApplication::clipboard()->setText(c.pasted);
            const int changesBefore = changes;
            paste(box);
            EXPECT_EQ(box->Text().toStdString(), c.after.toStdString());
            EXPECT_EQ(box->cursorPosition(), c.cursorAfter);
            EXPECT_EQ(changes - changesBefore, c.after == c.start ? 0 : 1);
            // The paste is one step that undo takes back.
            QTest::keySequence(box, QKeySequence::Undo);
            EXPECT_EQ(box->Text(), c.start);
        }
}

// A key with no room left is refused without touching the text, so undo still takes back the
// typing before it; an undo may bring back a longer text the program had set.
TEST_F(BoxTypingLimit, ARefusedKeyKeepsTheUndoSteps)
{
    box->setMaxLength(5);
    box->setText("Rent");
    box->end(false);
    QTest::keyClicks(box, "sx");
    EXPECT_EQ(box->Text(), "Rents");
    EXPECT_EQ(changes, 2);
    QTest::keySequence(box, QKeySequence::Undo);
    EXPECT_EQ(box->Text(), "Rent");
    QTest::keySequence(box, QKeySequence::Redo);
    EXPECT_EQ(box->Text(), "Rents");

    box->setText("123456789");
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->Text(), "12345678");
    QTest::keySequence(box, QKeySequence::Undo);
    EXPECT_EQ(box->Text(), "123456789");
}

// A full box whose last character was selected from the right and pasted over, then undone and
// redone: a key or a paste after that finds no room and leaves the text as it is.
TEST_F(BoxTypingLimit, AfterARedoAFullBoxTakesNothingMore)
{
    const std::pair<const char*, std::function<void(vb::TextBox*)>> ways[] = {
        {"a key", [](vb::TextBox* b) { QTest::keyClicks(b, "a"); }},
        {"menu paste", MenuPaste},
        {"keys paste", KeysPaste}};
    for (const auto& [way, insert] : ways) {
        SCOPED_TRACE(way);
        box->setMaxLength(6);
        box->setText("Rbbeee");
        box->end(false);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QGuiApplication::clipboard()->setText("b");
        QTest::keySequence(box, QKeySequence::Paste);
        QTest::keySequence(box, QKeySequence::Undo);
        QTest::keySequence(box, QKeySequence::Redo);
        ASSERT_EQ(box->Text(), "Rbbeeb");

        QGuiApplication::clipboard()->setText("Rb");
        const int changesBefore = changes;
        insert(box);
        EXPECT_EQ(QString(box->Text()).replace(QChar(0), "<NUL>").toStdString(), "Rbbeeb");
        EXPECT_EQ(changes - changesBefore, 0);
    }
}

// What an input method commits reaches a box's KeyPress character by character, as typed keys
// do: a filter that drops digits and turns letters upper case holds for it too, in a text box
// and in an editable list.
TEST_F(BoxTypingLimit, WhatAnInputMethodCommitsGoesThroughKeyPress)
{
    auto* combo = new vb::ComboBox(&window, vb::ComboBox::DropdownCombo);
    combo->setGeometry(10, 45, 200, 25);
    combo->show();
    const auto filter = [](int& ascii) {
        if (ascii >= '0' && ascii <= '9')
            ascii = 0;
        else if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;
    };
    QObject::connect(box, &vb::TextBox::KeyPress, filter);
    QObject::connect(combo, &vb::ComboBox::KeyPress, filter);
    for (QWidget* target : {static_cast<QWidget*>(box), static_cast<QWidget*>(combo)}) {
        target->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString("a1b2");
        QApplication::sendEvent(target, &commit);
    }
    EXPECT_EQ(box->Text(), "AB");
    EXPECT_EQ(combo->Text(), "AB");
}

// A commit into a box that neither limits nor judges what is typed goes in at once, a long one
// too: one change and one undo step. A range to replace is kept within the text: one past its
// end replaces nothing and the commit goes in at the end; one that starts before the text
// replaces only the characters it covers.
TEST_F(BoxTypingLimit, ACommitIntoAFreeBoxGoesInAsOneChange)
{
    auto* combo = new vb::ComboBox(&window, vb::ComboBox::DropdownCombo);
    combo->setGeometry(10, 45, 200, 25);
    combo->show();
    QObject::connect(combo, &vb::ComboBox::Change, [this] { ++changes; });
    const QString many = QString("0123456789\t").repeated(160); // the tabs are no characters to type
    const QString kept = QString(many).remove('\t');
    struct Case {
        const char* name;
        QString commit;
        int from, length;
        QString after;
    };
    const Case cases[] = {
        {"a long commit", many, 0, 0, "Re" + kept + "nt"},
        {"a range past the end", "abc", 100, 5, "Rentabc"},
        {"a range wholly before the text", "x", -100, 3, "xRent"},
        {"a range over the first character", "x", -3, 2, "xent"},
    };
    for (QWidget* target : {static_cast<QWidget*>(box), static_cast<QWidget*>(combo)})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(target->metaObject()->className()) + ": " + c.name);
            QLineEdit* edit = target == box ? box : combo->lineEdit();
            edit->setText("Rent");
            edit->setCursorPosition(2);
            target->setFocus();
            const int changesBefore = changes;
            QInputMethodEvent commit;
            commit.setCommitString(c.commit, c.from, c.length);
            QApplication::sendEvent(target, &commit);
            EXPECT_EQ(edit->text(), c.after);
            EXPECT_EQ(changes - changesBefore, 1);
            QTest::keySequence(target, QKeySequence::Undo);
            EXPECT_EQ(edit->text(), "Rent");
        }
}

} // namespace
