/*
 * Tests the drop-down month calendar: it starts hidden, keeps the value set, reports a day pick as
 * DateClick and a focus loss as LostFocus, and can be placed beside its box. The fixture wires a
 * date box's DropDown to show and focus the calendar. Its DateClick and LostFocus handlers record
 * what arrives and hide the calendar, so the tests can check both the order of the signals and
 * whether the calendar was still visible when the loss came. Later tests cover the title colour,
 * the month view made on first show, and the placement arithmetic of CalendarBeside and
 * placeBeside.
 */
#include "platform/monthcalendar.h"

#include "platform/combobox.h"
#include "platform/twips.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using vb::MonthCalendar;

namespace {

// A shown window with a date box and a calendar that the box's drop-down opens, wired as the
// date boxes do it: a pick writes the date into the box and hides the calendar.
struct MonthCalendarTest : ::testing::Test {
    // The window owns box, next and cal as Qt children and deletes them with itself, so the
    // fixture keeps them as plain pointers.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    vb::ComboBox* box = nullptr;
    // A second box, used only as a place to move the focus to when a test takes it away from the
    // calendar.
    vb::ComboBox* next = nullptr;
    MonthCalendar* cal = nullptr;
    QList<QDate> clicked;
    int lost = 0;
    // Set to Visible() at the moment LostFocus arrives; it starts true, so a false value shows the
    // calendar was already hidden when the loss was reported.
    bool visibleWhenLost = true;

    void SetUp() override
    {
        window->resize(600, 500);
        box = new vb::ComboBox(window.get());
        box->setGeometry(300, 200, 120, 24);
        next = new vb::ComboBox(window.get());
        next->setGeometry(300, 240, 120, 24);
        cal = new MonthCalendar(window.get());
        // With this set, F4 on the box is expected to reach the DropDown handler below, as the
        // click test relies on.
        box->setDropDownReplacesList(true);
        QObject::connect(box, &vb::ComboBox::DropDown, [this] {
            cal->Show();
            cal->SetFocus();
        });
        QObject::connect(cal, &MonthCalendar::DateClick, [this](const QDate& d) {
            clicked << d;
            // The text comes from Value(), not from the signal's date, so it shows the value the
            // calendar holds after the pick; 9 April 2024 becomes "04/09/24".
            box->setText(cal->Value().toString(QStringLiteral("MM/dd/yy")));
            cal->Hide();
        });
        QObject::connect(cal, &MonthCalendar::LostFocus, [this] {
            ++lost;
            visibleWhenLost = cal->Visible();
            cal->Hide();
        });
        window->show();
        window->activateWindow();
        // The focus checks need an active window, so the test stops here if the window never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The day cell of the shown month holding day `day` (1 to 28, so it appears once).
    QModelIndex dayCell(QTableView* view, int day) const
    {
        // Scans from row 1, skipping the first row, and returns the first cell whose number equals
        // `day`, going top to bottom. It returns an invalid index when no cell matches, which
        // callers assert against.
        QAbstractItemModel* m = view->model();
        for (int r = 1; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                if (m->data(i).toInt() == day)
                    return i;
            }
        return {};
    }
};

} // namespace

TEST_F(MonthCalendarTest, StartsHiddenAndShowsTheValueSet)
{
    EXPECT_FALSE(cal->Visible());
    cal->setValue(QDate(2024, 4, 2));
    EXPECT_EQ(cal->Value(), QDate(2024, 4, 2));
    EXPECT_EQ(cal->calendar()->monthShown(), 4);
    EXPECT_EQ(cal->calendar()->yearShown(), 2024);
    cal->setValue(QDate());
    EXPECT_EQ(cal->Value(), QDate(2024, 4, 2)) << "an invalid date changes nothing";
    EXPECT_TRUE(clicked.isEmpty()) << "setting the value is no click";
    EXPECT_EQ(lost, 0);
}

TEST_F(MonthCalendarTest, ClickOnADayPicksItAndTheHiddenCalendarReportsLostFocusOnce)
{
    cal->setValue(QDate(2024, 4, 2));
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(cal->Visible());
    EXPECT_TRUE(cal->HasFocus());
    // The calendar's right edge must lie right of the window's left edge, so it is not placed
    // wholly off to the left.
    EXPECT_GT(cal->mapTo(window.get(), QPoint()).x() + cal->width(), 0);

    auto* view = cal->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QModelIndex cell = dayCell(view, 9);
    ASSERT_TRUE(cell.isValid());
    // Clicks the centre of the cell for the 9th of the month shown, April 2024.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());

    EXPECT_EQ(clicked, QList<QDate>{QDate(2024, 4, 9)});
    EXPECT_EQ(box->Text(), QStringLiteral("04/09/24"));
    EXPECT_FALSE(cal->Visible());
    EXPECT_EQ(lost, 1);
    // The DateClick handler hides the calendar first; LostFocus then comes once, with Visible()
    // already false.
    EXPECT_FALSE(visibleWhenLost) << "the loss is reported once the pick has hidden it";
    EXPECT_FALSE(cal->HasFocus());
}

TEST_F(MonthCalendarTest, PickFromCodeActsAsAClickAlsoInAnInactiveWindow)
{
    QWidget inactive;
    auto* other = new MonthCalendar(&inactive);
    QList<QDate> picks;
    int lostHere = 0;
    QObject::connect(other, &MonthCalendar::DateClick, [&](const QDate& d) {
        picks << d;
        other->Hide();
    });
    QObject::connect(other, &MonthCalendar::LostFocus, [&] { ++lostHere; });
    inactive.show();
    // Reactivates the fixture window, so the window holding `other` is shown but not active when
    // PickDate is called.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_FALSE(inactive.isActiveWindow());
    other->Show();
    other->SetFocus();
    other->PickDate(QDate(2023, 12, 31));
    EXPECT_EQ(picks, QList<QDate>{QDate(2023, 12, 31)});
    EXPECT_EQ(other->Value(), QDate(2023, 12, 31));
    // The DateClick handler's Hide takes the focus away, and that gives the single LostFocus.
    EXPECT_EQ(lostHere, 1);
    other->Hide();
    EXPECT_EQ(lostHere, 1) << "hiding a calendar without the focus reports nothing";
}

TEST_F(MonthCalendarTest, FocusMovingAwayReportsLostFocusWithoutValidatingTheBox)
{
    int validates = 0;
    QObject::connect(box, &vb::ComboBox::Validate, [&](bool& cancel) {
        ++validates;
        // If any focus move into the calendar ran the box's validation, this handler would count
        // it.
        cancel = true; // an empty date box refuses to be left for other controls
    });
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(cal->Visible());
    auto* view = cal->findChild<QTableView*>();
    // A click in the top-left corner of the month view, which is not expected to pick a day; the
    // test later checks that `clicked` stays empty.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(validates, 0) << "the calendar causes no validation";

    next->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(cal->Visible()) << "the handler hid it";
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(MonthCalendarTest, TitleBackColour)
{
    // The colour is in the 0xBBGGRR order: red 0xFF, green 0xFF, blue 0xE1, so the bar is expected
    // to show QColor(255, 255, 225).
    cal->setTitleBackColor(0xE1FFFF);
    EXPECT_EQ(cal->TitleBackColor(), 0xE1FFFFu);
    auto* bar = cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->palette().color(bar->backgroundRole()), QColor(255, 255, 225));
}

// A calendar of a window being built makes its month view when first shown: until then it keeps
// the date and title colour set, and its size hint is the one its month view gives it.
TEST(MonthCalendar, KeepsWhatIsSetUntilItsMonthViewIsMade)
{
    QWidget window;
    window.resize(600, 500);
    auto* plain = new MonthCalendar(&window);
    auto* cal = new MonthCalendar(&window);
    // Before anything is set, the value is today and the title colour matches a second, untouched
    // calendar.
    EXPECT_EQ(cal->Value(), QDate::currentDate());
    EXPECT_EQ(cal->TitleBackColor(), plain->TitleBackColor());
    // The size hint is taken before the month view exists; it must match the one read after the
    // view is made.
    const QSize hint = cal->sizeHint();
    cal->setValue(QDate(2023, 11, 20));
    cal->setTitleBackColor(0x80FF00);
    EXPECT_EQ(cal->Value(), QDate(2023, 11, 20));
    EXPECT_EQ(cal->findChild<QCalendarWidget*>(), nullptr) << "no month view before it is needed";

    window.show();
    cal->Show();
    ASSERT_NE(cal->findChild<QCalendarWidget*>(), nullptr);
    EXPECT_EQ(cal->calendar()->selectedDate(), QDate(2023, 11, 20));
    EXPECT_EQ(cal->calendar()->monthShown(), 11);
    EXPECT_EQ(cal->TitleBackColor(), 0x80FF00u);
    auto* bar = cal->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    // 0x80FF00 read as 0xBBGGRR gives red 0, green 255, blue 128.
    EXPECT_EQ(bar->palette().color(bar->backgroundRole()), QColor(0, 255, 128));
    EXPECT_EQ(cal->sizeHint(), hint);
    EXPECT_EQ(cal->size(), hint) << "a calendar nothing sized takes its size hint when shown";

    plain->Show();
    auto* plainBar = plain->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(plainBar, nullptr);
    // ToVbColor turns the bar's QColor back into the integer form, so the default colour can be
    // compared with TitleBackColor().
    EXPECT_EQ(vb::ToVbColor(plainBar->palette().color(plainBar->backgroundRole())), plain->TitleBackColor());
}

TEST(MonthCalendar, PlacedBesideItsBox)
{
    struct Case {
        vb::CalendarSide side;
        QPointF at;
    };
    // Box at (3000, 1500), 1200 x 300; calendar 2400 x 2000; gaps 60 and 45.
    const Case cases[] = {
        {vb::CalendarSide::Left, {540, 1000}},
        {vb::CalendarSide::Above, {3000, -545}},
        {vb::CalendarSide::Below, {3000, 1845}},
    };
    // Left: x = 3000 − 2400 − 60 = 540. Above: y = 1500 − 2000 − 45 = −545. Below: y = 1500 + 300
    // + 45 = 1845. Above and Below keep the box's x of 3000.
    for (const Case& c : cases)
        EXPECT_EQ(vb::CalendarBeside(3000, 1500, 1200, 300, 2400, 2000, c.side, 60, 45), c.at);

    QWidget window;
    window.resize(800, 600);
    QWidget pane(&window);
    pane.setGeometry(100, 50, 500, 400);
    QWidget box(&pane);
    box.setGeometry(300, 200, 100, 20);
    MonthCalendar cal(&window);
    cal.resize(200, 160);
    // In window coordinates the box's top-left is (100 + 300, 50 + 200) = (400, 250), so Below
    // gives y = 250 + 20 + 4 = 274.
    cal.placeBeside(&box, vb::CalendarSide::Below, 4);
    EXPECT_EQ(cal.pos(), QPoint(400, 274));
    // Left gives x = 400 − 200 − 4 = 196.
    cal.placeBeside(&box, vb::CalendarSide::Left, 4);
    EXPECT_EQ(cal.pos(), QPoint(196, 210));
}
