// The events, colours and program services the layer gives to plain widgets: mouse events of
// labels and buttons, a button's lost focus, label back style and colours, releasing the mouse
// and ending the program.
#include "platform/controlevents.h"
#include "platform/controls.h"
#include "platform/program.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixes twips per pixel on both axes for the scope's lifetime, so twips values in the assertions
// are exact; the destructor passes zero for both, the same value the grid fixture's teardown uses
// to end the override.
struct TwipsScope {
    explicit TwipsScope(double tpp) { vb::OverrideTwipsPerPixel(tpp, tpp); }
    ~TwipsScope() { vb::OverrideTwipsPerPixel(0, 0); }
};

// Sends a mouse event to w as the application delivers one (an ignored one goes up to the
// containers).
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
{
    // A release carries no held buttons, while a press, double-click or move also reports its
    // button as held; a move sent with Qt::NoButton therefore holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is mapped from w, so it agrees with the local point for any handler that
    // reads screen coordinates.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
    // Delivery is synchronous, so the spies can be checked straight after the call.
    QApplication::sendEvent(w, &e);
}

// A pane with a label that reports its events and a plain label that does not.
struct Pane {
    // Owns both labels through Qt parenting; they are deleted with the pane.
    QWidget pane;
    // Only this label is observed through EventsOf in the tests; the other label never has a
    // reporter asked for.
    QLabel* hooked = new QLabel(&pane);
    QLabel* plain = new QLabel(&pane);
    Pane()
    {
        pane.resize(200, 100);
        // These geometries leave the pane's corner at (180, 80) clear of both labels, so a press
        // there lands on the pane itself.
        hooked->setGeometry(10, 10, 50, 20);
        plain->setGeometry(100, 10, 50, 20);
    }
};

} // namespace

TEST(ControlEvents, MouseDownReportsButtonShiftAndTwipsAndStaysWithItsControl)
{
    // At 15 twips per pixel, the press at (4, 6) reports X = 60 and Y = 90 twips, as the loop
    // asserts.
    TwipsScope tpp(15);
    Pane p;
    QSignalSpy label(vb::EventsOf(p.hooked), &vb::ControlEvents::MouseDown);
    // The pane is spied on as well, to check that a press handled by the hooked label is not also
    // reported by its parent.
    QSignalSpy pane(vb::EventsOf(&p.pane), &vb::ControlEvents::MouseDown);
    // EventsOf must return the same object on repeated calls for one widget, or a spy attached
    // earlier would miss signals raised through a later lookup.
    EXPECT_EQ(vb::EventsOf(p.hooked), vb::EventsOf(p.hooked)) << "one source a control";

    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        QEvent::Type type;
        int Button, Shift;
    };
    // Button codes are 1 for left, 2 for right and 4 for middle. Shift adds 1 for Shift, 2 for
    // Ctrl and 4 for Alt, so Shift plus Alt gives 5. The double-click case shows that a second
    // press still raises MouseDown.
    for (const Case& c : {Case{Qt::LeftButton, {}, QEvent::MouseButtonPress, 1, 0},
                          Case{Qt::RightButton, Qt::ControlModifier, QEvent::MouseButtonPress, 2, 2},
                          Case{Qt::MiddleButton, Qt::ShiftModifier | Qt::AltModifier, QEvent::MouseButtonPress, 4, 5},
                          Case{Qt::LeftButton, {}, QEvent::MouseButtonDblClick, 1, 0}}) {
        label.clear();
        Mouse(p.hooked, c.type, QPoint(4, 6), c.button, c.mods);
        ASSERT_EQ(label.size(), 1);
        EXPECT_EQ(label[0][0].toInt(), c.Button);
        EXPECT_EQ(label[0][1].toInt(), c.Shift);
        EXPECT_EQ(label[0][2].toFloat(), 60.f);
        EXPECT_EQ(label[0][3].toFloat(), 90.f);
    }
    // Neither the hooked label's press nor one on a child that lets it through is the pane's;
    // a press on its own area is.
    Mouse(p.plain, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    // The plain label has no reporter, yet its press still does not become a MouseDown of the
    // pane.
    EXPECT_EQ(pane.size(), 0);
    Mouse(&p.pane, QEvent::MouseButtonPress, QPoint(180, 80), Qt::RightButton);
    ASSERT_EQ(pane.size(), 1);
    // The right button is reported as 2.
    EXPECT_EQ(pane[0][0].toInt(), 2);
}

TEST(ControlEvents, MoveAndClickOfALabel)
{
    Pane p;
    QSignalSpy moves(vb::EventsOf(p.hooked), &vb::ControlEvents::MouseMove);
    QSignalSpy clicks(vb::EventsOf(p.hooked), &vb::ControlEvents::Click);
    QSignalSpy paneMoves(vb::EventsOf(&p.pane), &vb::ControlEvents::MouseMove);

    // A move over the hooked label is reported by the label alone.
    Mouse(p.hooked, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(paneMoves.size(), 0) << "a move over the label is not the pane's";
    Mouse(p.plain, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
    EXPECT_EQ(paneMoves.size(), 0);
    Mouse(&p.pane, QEvent::MouseMove, QPoint(180, 80), Qt::NoButton);
    EXPECT_EQ(paneMoves.size(), 1);

    // A right release over the label and a left release outside its 50 by 20 rectangle both raise
    // no Click; only a left release inside does.
    Mouse(p.hooked, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton);
    Mouse(p.hooked, QEvent::MouseButtonRelease, QPoint(300, 3), Qt::LeftButton); // dragged off it
    EXPECT_EQ(clicks.size(), 0);
    Mouse(p.hooked, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
}

TEST(ControlEvents, AButtonReportsEveryButtonAndStillClicks)
{
    QPushButton button;
    button.resize(80, 24);
    QSignalSpy downs(vb::EventsOf(&button), &vb::ControlEvents::MouseDown);
    QSignalSpy clicked(&button, &QPushButton::clicked);

    // The right press still raises MouseDown with code 2, while the push button's own clicked
    // signal fires only for the left click.
    QTest::mouseClick(&button, Qt::RightButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(downs.size(), 2);
    EXPECT_EQ(downs[0][0].toInt(), 2);
    EXPECT_EQ(downs[1][0].toInt(), 1);
    EXPECT_EQ(clicked.size(), 1);
}

TEST(ControlEvents, LostFocusCountsOnlyTheFocusGoingToAnotherControl)
{
    QPushButton button;
    QSignalSpy lost(vb::EventsOf(&button), &vb::ControlEvents::LostFocus);
    struct Case {
        Qt::FocusReason reason;
        int raised;
    };
    // Tab, mouse and other reasons count as focus going to another control and raise LostFocus;
    // window activation, popups and the menu bar do not.
    for (const Case& c : {Case{Qt::TabFocusReason, 1}, Case{Qt::MouseFocusReason, 1}, Case{Qt::OtherFocusReason, 1},
                          Case{Qt::ActiveWindowFocusReason, 0}, Case{Qt::PopupFocusReason, 0},
                          Case{Qt::MenuBarFocusReason, 0}}) {
        lost.clear();
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&button, &out);
        EXPECT_EQ(lost.size(), c.raised) << c.reason;
    }
}

TEST(LabelColours, BackColourShowsOnlyWhileOpaque)
{
    QWidget pane;
    pane.resize(60, 40);
    vb::SetBackColor(&pane, Qt::red);
    // The pane itself is painted opaque red, so a transparent label shows red at its centre.
    vb::SetBackStyle(&pane, vb::vbOpaque);
    auto* label = new QLabel(&pane);
    label->setGeometry(10, 10, 30, 20);
    // Grabs the pane and samples (20, 20), which lies inside the label's rectangle from (10, 10)
    // to (40, 30).
    const auto shown = [&] { return pane.grab().toImage().pixelColor(20, 20); };

    // A new label starts transparent, so setting a back colour alone does not paint it.
    EXPECT_EQ(vb::BackStyle(label), vb::vbTransparent);
    vb::SetBackColor(label, vb::FromVbColor(0xE1FFFF));
    EXPECT_EQ(shown(), QColor(Qt::red)) << "transparent: the pane shows through";
    vb::SetBackStyle(label, vb::vbOpaque);
    EXPECT_EQ(vb::BackStyle(label), vb::vbOpaque);
    EXPECT_EQ(shown(), vb::FromVbColor(0xE1FFFF));
    EXPECT_EQ(vb::BackColor(label), vb::FromVbColor(0xE1FFFF));

    vb::SetForeColor(label, vb::FromVbColor(0xFF));
    EXPECT_EQ(vb::ForeColor(label), QColor(Qt::red));
    // Setting the fore colour must not alter the stored back colour.
    EXPECT_EQ(vb::BackColor(label), vb::FromVbColor(0xE1FFFF)) << "the fore colour leaves the back one";
}

TEST(ProgramServices, EndProgramHidesEveryWindowAndEndsTheLoopOnce)
{
    QWidget main, other;
    main.show();
    other.show();
    int ended = 0;
    // The ender is replaced with a counter so EndProgram does not end the test run; it is cleared
    // right afterwards so later code holds no lambda that captures this frame's local.
    vb::SetProgramEnder([&](int) { ++ended; });
    vb::EndProgram();
    vb::SetProgramEnder({});
    EXPECT_EQ(ended, 1);
    // Both windows must be hidden, not only the one shown first.
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(other.isVisible());
}

TEST(ProgramServices, ReleaseCaptureTakesTheMouseBackFromAControl)
{
    QPushButton button;
    button.show();
    // The window is waited on until exposed before the mouse is grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &button);
    vb::ReleaseCapture();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // A second call with no grabber must return without effect.
    vb::ReleaseCapture(); // nothing held: nothing happens
}
