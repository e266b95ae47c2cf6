/*
 * Tests a form that keeps its controls in the order they are added, each with a kind, a name and
 * an index, and places them from twips turned into pixels by the current twips-per-pixel ratio.
 * They also cover the helpers around it: font and tab-stop settings, a timer, a text box with a
 * length limit and events, a combo box's edit part, command buttons pressed by Enter, and a sparse
 * control array. Most tests fix the ratio first so that pixel results are exact. Geometry is
 * stored in twips and turned into pixels again by applyGeometry when the ratio changes. Several
 * tests show widgets and send keys through QTest, so they need a running application that can give
 * windows the focus.
 */
#include "platform/form.h"

#include "platform/combobox.h"
#include "platform/monthcalendar.h"
#include "platform/twips.h"
#include "support/textview.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using vb::ControlKind;
using vb::Form;

namespace {

// Fixes the twips per pixel for one test and restores the screen's afterwards.
struct TwipsScope {
    explicit TwipsScope(double tpp) { vb::OverrideTwipsPerPixel(tpp, tpp); }
    // Passing zero for both axes goes back to the screen's ratio; the destructor also runs when an
    // ASSERT returns early from the test.
    ~TwipsScope() { vb::OverrideTwipsPerPixel(0, 0); }
};

} // namespace

TEST(Form, KeepsControlsInCreationOrderWithKindNameAndIndex)
{
    TwipsScope tpp(15);
    Form form;
    vb::ControlArray<QPushButton> nav(QStringLiteral("cmdAcctsA"));
    auto* frame = form.addControl<QFrame>(ControlKind::Frame, "Frame", 0, nullptr, 0, 0, 3000, 3000);
    // Index 1 is added before index 0, so the form's list follows the order of adding, not the
    // array's index order.
    form.addMember(nav, ControlKind::CommandButton, 1, frame, 100, 100, 1200, 300);
    form.addMember(nav, ControlKind::CommandButton, 0, frame, 100, 500, 1200, 300);
    // A height of 0 is passed on purpose; the combo box's height comes from its font, as
    // MovesControlsAndItselfInTwips shows.
    auto* combo = form.addControl<vb::ComboBox>(ControlKind::ComboBox, "cmbType", -1, nullptr, 0, 0, 900, 0);
    auto* timer = form.addTimer(QStringLiteral("Timer1"));
    // The four numbers are the end points x1, y1, x2, y2, so this line runs 150 twips along the
    // top.
    auto* line = form.addLine(QStringLiteral("Line1"), -1, nullptr, 0, 0, 150, 0);
    // No size is given, so the calendar's width must come from the calendar itself.
    auto* cal = form.addControl<vb::MonthCalendar>(ControlKind::MonthCalendar, "caldate", 3, nullptr, 0, 0, 0, 0);

    struct Expect {
        ControlKind kind;
        const char* name;
        int index;
        QObject* object;
    };
    const Expect expected[] = {
        {ControlKind::Frame, "Frame", 0, frame},
        {ControlKind::CommandButton, "cmdAcctsA", 1, nav[1]},
        {ControlKind::CommandButton, "cmdAcctsA", 0, nav[0]},
        {ControlKind::ComboBox, "cmbType", -1, combo},
        {ControlKind::Timer, "Timer1", -1, timer},
        {ControlKind::Line, "Line1", -1, line},
        {ControlKind::MonthCalendar, "caldate", 3, cal},
    };
    // Seven entries are expected, so a timer and a line count as controls alongside the widgets.
    ASSERT_EQ(form.controlCount(), int(std::size(expected)));
    for (int i = 0; i < form.controlCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.control(i).kind, expected[i].kind);
        EXPECT_EQ(form.control(i).name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(form.control(i).index, expected[i].index);
        EXPECT_EQ(form.control(i).object, expected[i].object);
        // indexOf must map each object back to the position that control(i) reads it from.
        EXPECT_EQ(form.indexOf(expected[i].object), i);
    }
    EXPECT_EQ(form.find(QStringLiteral("cmdAcctsA"), 0), nav[0]);
    EXPECT_EQ(form.find(QStringLiteral("cmdAcctsA")), nullptr) << "an array member needs its index";
    EXPECT_EQ(form.find(QStringLiteral("Timer1")), timer);
    EXPECT_EQ(nav[1]->parentWidget(), frame);
    // Position 4 is Timer1 in the order of adding above.
    EXPECT_EQ(form.control(4).widget(), nullptr) << "a timer is no widget";
    EXPECT_FALSE(cal->isVisibleTo(&form)) << "a drop-down calendar starts hidden";
    EXPECT_TRUE(nav[0]->isVisibleTo(&form));
    EXPECT_GT(form.Width(cal), 0.f) << "a calendar added without size takes its own";
}

// Worked numbers: 1500 twips is 1500/15 = 100 pixels and 1500/12 = 125; 375/12 = 31.25 rounds to
// 31; -150/12 = -12.5 rounds away from zero to -13.
TEST(Form, AppliesTwipsAsPixelsAtFifteenAndTwelveTwipsAPixel)
{
    // Left, top, width, height in twips, and the pixels they give at 15 and at 12.
    struct Case {
        float l, t, w, h;
        QRect at15, at12;
    };
    const Case cases[] = {
        {1500, 300, 1200, 375, {100, 20, 80, 25}, {125, 25, 100, 31}},
        {7.5f, 22.4f, 14.9f, 0, {1, 1, 1, 0}, {1, 2, 1, 0}},
        {-150, 0, 15360, 11520, {-10, 0, 1024, 768}, {-13, 0, 1280, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l);
        // The ratio is set by hand rather than through TwipsScope because it changes to 12 halfway
        // through each case; it is reset after the loop.
        vb::OverrideTwipsPerPixel(15, 15);
        Form form;
        auto* frame = form.addControl<QFrame>(ControlKind::Frame, "Frame", -1, nullptr, 300, 150, 6000, 6000);
        auto* label = form.addControl<QLabel>(ControlKind::Label, "Label", 1, frame, c.l, c.t, c.w, c.h);
        EXPECT_EQ(label->geometry(), c.at15) << "relative to its frame";
        // The frame gives 300/15 = 20, 150/15 = 10 and 6000/15 = 400, and the label's rectangle is
        // measured inside it.
        EXPECT_EQ(frame->geometry(), QRect(20, 10, 400, 400));

        vb::OverrideTwipsPerPixel(12, 12);
        // Only the pixels are recomputed, from the stored twips; the twips themselves stay as
        // given.
        form.applyGeometry();
        EXPECT_EQ(label->geometry(), c.at12);
        EXPECT_EQ(form.Left(label), c.l) << "twips stay as they were set";
        EXPECT_EQ(form.Width(label), c.w);
    }
    vb::OverrideTwipsPerPixel(0, 0);
}

TEST(Form, MovesControlsAndItselfInTwips)
{
    TwipsScope tpp(15);
    Form form;
    auto* button = form.addControl<QPushButton>(ControlKind::CommandButton, "cmdOK", -1, nullptr, 0, 0, 100, 100);
    form.Move(button, 150, 300, 1500, 450);
    // 150, 300, 1500 and 450 twips divided by 15 give 10, 20, 100 and 30 pixels.
    EXPECT_EQ(button->geometry(), QRect(10, 20, 100, 30));
    form.setLeft(button, 30);
    form.setHeight(button, 600);
    // setLeft(30) gives 30/15 = 2, and setHeight(600) gives 40; the top and width kept from Move
    // are left alone.
    EXPECT_EQ(button->geometry(), QRect(2, 20, 100, 40));
    const vb::TwipRect g = form.Geometry(button);
    EXPECT_EQ(g.Left, 30.f);
    EXPECT_EQ(g.Top, 300.f);
    EXPECT_EQ(g.Height, 600.f);

    // A combo box keeps the height its font gives; the other settings apply.
    auto* combo = form.addControl<vb::ComboBox>(ControlKind::ComboBox, "cmbDesc", -1, nullptr, 0, 0, 3000, 9000);
    // The 9000 twips asked for are ignored and the size hint's height is used instead.
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    // The stored height is the pixel height turned back into twips, so Height reports what is
    // shown.
    EXPECT_EQ(form.Height(combo), vb::PixelsToTwipsY(combo->sizeHint().height()));
    // The width still applies: 3000/15 = 200.
    EXPECT_EQ(combo->width(), 200);
    const float before = form.Height(combo);
    vb::SetFontSize(combo, vb::FontSize(combo) * 2);
    EXPECT_GT(form.Height(combo), before) << "a larger font makes a taller box";
    EXPECT_EQ(combo->height(), vb::TwipsToPixelsY(form.Height(combo)));

    QLabel stranger;
    // The label belongs to no form, so Move has nothing to place and Width reads 0.
    form.Move(&stranger, 15, 15, 15, 15);
    EXPECT_EQ(form.Width(&stranger), 0.f) << "a control the form does not hold is ignored";

    form.setCaption(QStringLiteral("Quillby"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Quillby"));
    // 15195/15 = 1013, 10530/15 = 702, 1500/15 = 100 and 750/15 = 50.
    form.Move(1500, 750, 15195, 10530);
    EXPECT_EQ(form.size(), QSize(1013, 702));
    EXPECT_EQ(form.pos(), QPoint(100, 50));
    form.setLeft(-30);
    EXPECT_EQ(form.Left(), -30.f);
    // -30/15 = -2; a form may sit left of the screen's edge.
    EXPECT_EQ(form.pos().x(), -2);
}

TEST(Form, RepeatedScalingRoundsLikeSingleTwipsNotLikePixels)
{
    // Ten steps down by 0.93 and ten back up: the twips follow single-precision arithmetic
    // on the twips themselves, and the pixels come from those twips each time.
    TwipsScope tpp(15);
    Form form;
    auto* label = form.addControl<QLabel>(ControlKind::Label, "Label", 7, nullptr, 1237, 4019, 997, 283);
    // up is the float reciprocal of down, so a step down and a step up need not multiply back to
    // exactly 1.
    const float down = 0.93f, up = 1.0f / 0.93f;
    float l = 1237, t = 4019, w = 997, h = 283;
    for (int step = 0; step < 20; ++step) {
        const float f = step < 10 ? down : up;
        const vb::TwipRect g = form.Geometry(label);
        // Each new position is the float product of the stored twips, mirrored step for step by l,
        // t, w and h.
        form.Move(label, g.Left * f, g.Top * f, g.Width * f, g.Height * f);
        l *= f;
        t *= f;
        w *= f;
        h *= f;
        // Exact float equality: the form must store the twips it was given without rounding them
        // to pixels.
        ASSERT_EQ(form.Left(label), l);
        ASSERT_EQ(form.Top(label), t);
        // The pixels are rounded from the current twips at every step, so rounding errors in
        // pixels cannot pile up over the twenty steps.
        ASSERT_EQ(label->geometry(),
                  QRect(int(std::lround(l / 15.0)), int(std::lround(t / 15.0)),
                        int(std::lround(w / 15.0)), int(std::lround(h / 15.0))));
    }
    // After ten steps down and ten up, single-precision drift stays within a hundredth of a twip.
    EXPECT_NEAR(form.Left(label), 1237.f, 0.01f);
}

TEST(Form, LineIsPlacedByItsEndPoints)
{
    TwipsScope tpp(15);
    Form form;
    // Here x1 = 1500 lies right of x2 = 150, so Left must be the smaller x and Width the distance
    // between the two.
    auto* line = form.addLine(QStringLiteral("Line1"), 2, nullptr, 1500, 750, 150, 750);
    const vb::TwipRect g = form.Geometry(line);
    EXPECT_EQ(g.Left, 150.f);
    EXPECT_EQ(g.Width, 1350.f);
    EXPECT_EQ(g.Height, 0.f);
    // The widget covers the line, padded by the pen width on every side.
    EXPECT_EQ(line->geometry(), QRect(9, 49, 93, 3));
    // X1 becomes 750, giving a width of 750 - 150 = 600; Y2 becomes 1500, giving a height of 1500
    // - 750 = 750.
    line->setX1(line->X1() * 0.5f);
    line->setY2(line->Y2() * 2);
    EXPECT_EQ(form.Geometry(line).Width, 600.f);
    EXPECT_EQ(form.Geometry(line).Height, 750.f);
    // The line's widget lets mouse events through to whatever lies under its padded rectangle.
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(Form, FontAndTabStopHelpers)
{
    // The helpers work on any widget, here a button that belongs to no form.
    QPushButton button;
    vb::SetFontName(&button, QStringLiteral("Liberation Sans"));
    vb::SetFontSize(&button, 9.75f);
    vb::SetFontBold(&button, true);
    EXPECT_EQ(vb::FontSize(&button), 9.75f);
    EXPECT_EQ(vb::FontName(&button), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(vb::FontBold(&button));
    vb::SetFontSize(&button, 0);
    // A zero size leaves the earlier 9.75 in place.
    EXPECT_EQ(vb::FontSize(&button), 9.75f) << "a size of 0 is refused";

    EXPECT_TRUE(vb::TabStop(&button));
    vb::SetTabStop(&button, false);
    EXPECT_FALSE(vb::TabStop(&button));
    // Turning the tab stop off only takes the widget out of the Tab order; clicking can still
    // focus it.
    EXPECT_TRUE(button.focusPolicy() & Qt::ClickFocus) << "still takes the focus by a click";
    vb::SetTabStop(&button, true);
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
}

TEST(Form, TimerTicksWhileEnabledWithAnInterval)
{
    Form form;
    vb::TimerControl* timer = form.addTimer(QStringLiteral("Timer1"));
    QSignalSpy ticks(timer, &vb::TimerControl::Timer);
    // A new timer has no interval, so it does not run even though nothing has disabled it.
    EXPECT_FALSE(timer->isRunning()) << "no interval, no ticks";
    timer->setEnabled(false);
    timer->setInterval(5);
    // An interval alone does not start a disabled timer; both the interval and the enabled flag
    // are needed.
    EXPECT_FALSE(timer->isRunning());
    timer->setEnabled(true);
    // Waits up to a second for the first Timer signal.
    EXPECT_TRUE(ticks.wait(1000));
    // An interval of 0 stops a running timer.
    timer->setInterval(0);
    EXPECT_FALSE(timer->isRunning());
}

TEST(FormTextBox, MaxLengthAndEvents)
{
    vb::TextBox box;
    int changes = 0;
    QObject::connect(&box, &vb::TextBox::Change, [&] { ++changes; });
    // The handler gets the key code by reference; setting it to 0 drops the key.
    QObject::connect(&box, &vb::TextBox::KeyPress, [](int& ascii) {
        if (ascii == '-')
            ascii = 0;
    });
    box.setMaxLength(4);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "1-2345");
    // "1-2345": the '-' is dropped by KeyPress, and the limit of 4 refuses '5'.
    EXPECT_EQ(box.Text(), QStringLiteral("1234"));
    // One Change for each of the four characters taken in; refused keys raise none.
    EXPECT_EQ(changes, 4);
    box.setText(QStringLiteral("1234"));
    EXPECT_EQ(changes, 4) << "the same text is no change";
    box.setText(QStringLiteral("abcdef"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcdef")) << "text set in code is kept whole";
    EXPECT_EQ(changes, 5);
    box.setMaxLength(0);
    box.setText(QString(100, QLatin1Char('x')));
    EXPECT_EQ(box.Text().size(), 100) << "0 means no limit";
    box.setLocked(true);
    QTest::keyClicks(&box, "y");
    // A locked box takes no typed keys.
    EXPECT_EQ(box.Text().size(), 100);
}

// A text the program puts into a box is shown from its first character, also after the user's
// typing scrolled the box to its end; the same for the edit part of a list, set as a text or
// as a chosen item. A selection the program makes after it stays; typing goes in at the cursor.
TEST(FormTextBox, ATextSetInCodeShowsItsStart)
{
    QWidget window;
    auto* box = new vb::TextBox(&window);
    auto* list = new vb::ComboBox(&window);
    // 90 pixels is narrower than the 40-character text, so typing scrolls the view away from the
    // start.
    box->setGeometry(0, 0, 90, 25);
    list->setGeometry(0, 30, 90, 25);
    window.show();
    const QString memo = QStringLiteral("0123456789A123456789B123456789C123456789");
    list->AddItem(memo);

    box->setFocus();
    QTest::keyClicks(box, memo);
    ASSERT_FALSE(ShowsItsStart(box)) << "typing shows where it types";
    box->setText(memo);
    EXPECT_TRUE(ShowsItsStart(box));
    // The arguments are a start and a length: characters 3 to 6.
    box->setSelection(3, 4);
    EXPECT_EQ(box->selectedText(), QStringLiteral("3456"));
    box->setText(memo);
    QTest::keyClicks(box, "x");
    // After setText the cursor sits at the start, so the typed x goes in front.
    EXPECT_EQ(box->Text(), "x" + memo);

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a text", [&] { list->setText(memo + "!"); }},
        {"an item", [&] { list->setListIndex(0); }},
    };
    for (const auto& [way, set] : ways) {
        SCOPED_TRACE(way);
        list->setFocus();
        // end(false) moves the cursor to the end without selecting anything, so the keys append
        // and scroll the edit part.
        list->lineEdit()->end(false);
        QTest::keyClicks(list, memo);
        ASSERT_FALSE(ShowsItsStart(list->lineEdit()));
        set();
        EXPECT_TRUE(ShowsItsStart(list->lineEdit()));
    }
    // An item added while the user types leaves the typed text and its cursor as they are.
    list->setText("Rent");
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClicks(list, "e");
    list->AddItem("Food");
    QTest::keyClicks(list, "n");
    // The cursor starts at the front of "Rent", Right moves it past R, e gives "Reent", and n
    // after the added item gives "Renent".
    EXPECT_EQ(list->Text(), QStringLiteral("Renent"));
}

// The limit holds what the user types, pastes or drops; the program's own text is never cut.
TEST(FormTextBox, MaxLengthLimitsOnlyWhatTheUserInserts)
{
    struct Case {
        const char* name;
        const char* start;   // set in code
        int cursorFrom, cursorTo; // selection before the user acts
        const char* typed;   // typed key by key, or pasted when paste is set
        bool paste;
        const char* after;
    };
    // The limit is 6. Worked cases: a paste over "bcde" has 6 - 6 + 4 = 4 characters of room, so
    // "WXYZ0" becomes "WXYZ"; typing over "1234" of nine characters takes "a", which leaves six,
    // and then refuses "b".
    const Case cases[] = {
        {"typing stops at the limit", "", 0, 0, "abcdefgh", false, "abcdef"},
        {"a long text from code takes no more keys", "123456789", 9, 9, "x", false, "123456789"},
        {"a paste is cut to the room left", "abc", 3, 3, "0123456789", true, "abc012"},
        {"a paste over a selection gets its room", "abcdef", 1, 5, "WXYZ0", true, "aWXYZf"},
        {"a paste into a long text adds nothing", "123456789", 2, 2, "zz", true, "123456789"},
        {"typing over a selection of a long text", "123456789", 0, 4, "ab", false, "a56789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vb::TextBox box;
        box.setMaxLength(6);
        box.show();
        box.setFocus();
        box.setText(QString::fromUtf8(c.start));
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.start));
        // The arguments are a start and a length, so equal bounds only place the cursor.
        box.setSelection(c.cursorFrom, c.cursorTo - c.cursorFrom);
        if (c.paste) {
            // Pastes go through the application's clipboard, so the test needs one.
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
            QTest::keySequence(&box, QKeySequence::Paste);
        } else {
            QTest::keyClicks(&box, QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.after));
    }

    // Backspace still shortens a text longer than the limit; code may set one again.
    vb::TextBox box;
    box.setMaxLength(3);
    box.show();
    box.setFocus();
    box.setText(QStringLiteral("abcde"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // The limit of 3 does not stop the backspace from leaving four characters.
    EXPECT_EQ(box.Text(), QStringLiteral("abcd"));
    // A handler that sets the box's text while a key is being handled sets it whole.
    QObject::connect(&box, &vb::TextBox::KeyDown, [&](int& code, int) {
        if (code == 13)
            box.setText(QStringLiteral("a text from the program"));
    });
    QTest::keyClick(&box, Qt::Key_Return);
    // The 23-character text is kept whole despite the limit of 3.
    EXPECT_EQ(box.Text(), QStringLiteral("a text from the program"));
}

// Enter presses a focused command button of a form, as Space does; not one without the focus.
TEST(Form, EnterPressesTheFocusedCommandButton)
{
    Form form;
    auto* ok = form.addControl<QPushButton>(ControlKind::CommandButton, "cmdOK", -1, nullptr, 0, 0, 900, 300);
    auto* other = form.addControl<QPushButton>(ControlKind::CommandButton, "cmdOther", -1, nullptr, 0, 600, 900, 300);
    int okClicks = 0, otherClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    form.show();
    form.activateWindow();
    // Key clicks are sent to the focus widget, so the window must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    ok->setFocus();
    // Return and the keypad's Enter each click once, making 2.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(okClicks, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(okClicks, 3);
    EXPECT_EQ(otherClicks, 0);

    other->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(okClicks, 3);
    other->setEnabled(false);
    // The key is sent to the disabled button directly, since it may no longer hold the focus.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1) << "a disabled button is not pressed";
}

TEST(ControlArray, SparseIndexesAndIteration)
{
    vb::ControlArray<QLabel> labels(QStringLiteral("Label"));
    EXPECT_EQ(labels.count(), 0);
    // An empty array reports a lower bound above its upper bound, so a loop from lbound to ubound
    // runs no turn.
    EXPECT_GT(labels.lbound(), labels.ubound()) << "an empty array loops no turn";

    QWidget parent;
    auto* l91 = new QLabel(&parent);
    auto* l52 = new QLabel(&parent);
    auto* l7 = new QLabel(&parent);
    labels.add(91, l91);
    labels.add(52, l52);
    labels.add(7, l7);

    EXPECT_EQ(labels[91], l91);
    // An index with no member reads as nullptr.
    EXPECT_EQ(labels[0], nullptr);
    EXPECT_FALSE(labels.contains(90));
    EXPECT_EQ(labels.count(), 3);
    EXPECT_EQ(labels.lbound(), 7);
    EXPECT_EQ(labels.ubound(), 91);
    EXPECT_EQ(labels.indexOf(l52), 52);

    std::vector<int> seen;
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        EXPECT_EQ(*it, labels[it.index()]);
        seen.push_back(it.index());
    }
    // Members added as 91, 52, 7 are visited in ascending index order.
    EXPECT_EQ(seen, (std::vector<int>{7, 52, 91}));

    // The labels are children of parent, which destroys the two that are left at the end of the
    // test.
    delete l91; // a destroyed member reads as missing
    EXPECT_FALSE(labels.contains(91));
    // The upper bound falls to the highest remaining index.
    EXPECT_EQ(labels.ubound(), 52);
    int n = 0;
    // Range-for skips the destroyed member and yields no null pointer.
    for (QLabel* l : labels) {
        EXPECT_NE(l, nullptr);
        ++n;
    }
    EXPECT_EQ(n, 2);
    EXPECT_EQ(labels.indexes(), (std::vector<int>{7, 52}));
}
