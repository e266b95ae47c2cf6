/*
 * Tests the prompts seam that MsgBox, Beep, ShowModal, Today, Randomize and Rnd go through.
 * ScriptedPrompts answers from queues filled in advance, logs each request, and flags each one it
 * had no fitting answer for. PromptsInstaller installs a set of prompts for one scope and puts the
 * previous one back. The second half drives the real QtPrompts. Its calls block until the window
 * shown is answered, so whenModalShows starts a polling timer first, and that timer finds the
 * active modal widget and acts on it.
 */
#include "platform/prompts.h"
#include "platform/scriptedprompts.h"
#include "platform/system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vb;

namespace {

// A small window in the manner of the balance prompt: two buttons set an answer and close it.
struct AnswerWindow : QDialog {
    // Stays −1 until a button is pressed: 0 for Enter Transaction, 1 for Cancel.
    int answer = -1;
    AnswerWindow()
    {
        setObjectName("frmAnswer");
        setWindowTitle("Balance is exceeded");
        auto* layout = new QVBoxLayout(this);
        auto* go = new QPushButton("&Enter Transaction", this);
        auto* stop = new QPushButton("Cancel", this);
        layout->addWidget(go);
        layout->addWidget(stop);
        connect(go, &QPushButton::clicked, this, [this] { answer = 0; close(); });
        connect(stop, &QPushButton::clicked, this, [this] { answer = 1; close(); });
    }
};

} // namespace

TEST(PromptsScripted, MsgBoxAnswersComeFromTheQueueAndAreLogged)
{
    ScriptedPrompts script;
    PromptsInstaller install(script);
    // Queued answers are used in order, one for each MsgBox call.
    script.answerMsgBox(vbNo);
    script.answerMsgBox(vbOK);

    EXPECT_EQ(MsgBox("Copy Bank Accounts to Clipboard. ", vbYesNo + vbQuestion, "Copy to Clipboard"), vbNo);
    EXPECT_EQ(MsgBox("No Bank Accounts have been set up. \r\nAdd a Bank Account.", vbInformation, "No Bank Accounts"),
              vbOK);
    Beep();
    Beep();

    ASSERT_EQ(script.msgBoxes().size(), 2u);
    const MsgBoxRequest& first = script.msgBoxes()[0].request;
    EXPECT_EQ(first.text, "Copy Bank Accounts to Clipboard. ");
    EXPECT_EQ(first.title, "Copy to Clipboard");
    // The combined style vbYesNo + vbQuestion is split into a button set and an icon.
    EXPECT_EQ(first.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(script.msgBoxes()[1].request.text, "No Bank Accounts have been set up. \r\nAdd a Bank Account.");
    EXPECT_EQ(script.beeps(), 2);
    EXPECT_EQ(script.unexpectedCount(), 0);
}

TEST(PromptsScripted, UnplannedOrMisfittingAnswersTakeTheFirstButtonAndAreFlagged)
{
    ScriptedPrompts script;
    PromptsInstaller install(script);
    // With no queued answer, the first button of the box is returned and the request is flagged.
    EXPECT_EQ(MsgBox("Quillby is already running"), vbOK);         // empty queue
    // vbYes is not a button of an OK/Cancel box, so the first button, OK, is returned and the
    // request is flagged.
    script.answerMsgBox(vbYes);                                    // not a button of an OK box
    EXPECT_EQ(MsgBox("This will print 2 page(s).", vbOKCancel + vbQuestion, "Number of Pages"), vbOK);
    EXPECT_EQ(MsgBox("Remove?", vbYesNo), vbYes);                  // empty queue again
    ASSERT_EQ(script.msgBoxes().size(), 3u);
    EXPECT_TRUE(script.msgBoxes()[0].unexpected);
    // A MsgBox called without a title gets the application's title.
    EXPECT_EQ(script.msgBoxes()[0].request.title, App::Title()); // no title: the application's
    EXPECT_TRUE(script.msgBoxes()[1].unexpected);
    // All three requests were flagged: two had an empty queue and one answer did not fit.
    EXPECT_EQ(script.unexpectedCount(), 3);
}

TEST(PromptsScripted, MsgBoxStyleSplitsIntoButtonsAndIcon)
{
    struct Case { int style; MsgButtons buttons; MsgIcon icon; };
    const Case cases[] = {
        {vbOKOnly, MsgButtons::OK, MsgIcon::None},
        {vbInformation, MsgButtons::OK, MsgIcon::Information},
        {vbExclamation, MsgButtons::OK, MsgIcon::Exclamation},
        {vbCritical, MsgButtons::OK, MsgIcon::Critical},
        {vbYesNo + vbQuestion, MsgButtons::YesNo, MsgIcon::Question},
        {vbOKCancel + vbQuestion, MsgButtons::OKCancel, MsgIcon::Question},
        {vbYesNo + vbExclamation, MsgButtons::YesNo, MsgIcon::Exclamation},
    };
    for (const Case& c : cases) {
        const MsgBoxRequest r = MakeMsgBoxRequest("t", c.style, "title");
        EXPECT_EQ(r.buttons, c.buttons) << c.style;
        EXPECT_EQ(r.icon, c.icon) << c.style;
    }
}

TEST(PromptsScripted, ModalWindowIsShownAndAnsweredByItsScript)
{
    ScriptedPrompts script;
    PromptsInstaller install(script);
    bool wasVisible = false;
    // The script runs while the window is shown. The MsgBox inside it takes the vbYes queued
    // below, because answers are taken when the call happens, not in the order they were set up.
    script.answerModal([&](QWidget* w) {
        wasVisible = w->isVisible();
        // A message box inside the modal window is answered from the same script.
        EXPECT_EQ(MsgBox("Sure?", vbYesNo), vbYes);
        // The button's text is "&Enter Transaction", and clickButton is expected to find it by the
        // text without the ampersand.
        EXPECT_TRUE(ScriptedPrompts::clickButton(w, "Enter Transaction"));
    });
    script.answerMsgBox(vbYes);

    AnswerWindow window;
    ShowModal(&window);
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(window.answer, 0);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(script.modals().size(), 1u);
    EXPECT_EQ(script.modals()[0].objectName, "frmAnswer");
    // False because the window closed itself by its own button.
    EXPECT_FALSE(script.modals()[0].closedByDouble);
    EXPECT_EQ(script.unexpectedCount(), 0);
}

TEST(PromptsScripted, ModalWindowLeftOpenOrUnscriptedIsClosed)
{
    ScriptedPrompts script;
    PromptsInstaller install(script);
    // A script that leaves the window open has it closed by the double, marked closedByDouble, but
    // not flagged as unexpected.
    script.answerModal([](QWidget*) {}); // does nothing
    AnswerWindow first;
    ShowModal(&first);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.answer, -1);

    AnswerWindow second; // no script left
    ShowModal(&second);
    EXPECT_FALSE(second.isVisible());

    ASSERT_EQ(script.modals().size(), 2u);
    EXPECT_TRUE(script.modals()[0].closedByDouble);
    EXPECT_FALSE(script.modals()[0].unexpected);
    // A window with no script left is also closed, and flagged.
    EXPECT_TRUE(script.modals()[1].unexpected);
}

TEST(PromptsScripted, TodayAndRandomNumbersAreFixed)
{
    ScriptedPrompts script;
    PromptsInstaller install(script);
    script.setToday(QDate(2024, 2, 29));
    script.setRandomSequence({0.0, 0.99, 0.25});
    EXPECT_EQ(Today(), QDate(2024, 2, 29));
    Randomize();
    EXPECT_EQ(script.randomizeCalls(), 1);
    EXPECT_DOUBLE_EQ(Rnd(), 0.0);
    EXPECT_DOUBLE_EQ(Rnd(), 0.99);
    EXPECT_DOUBLE_EQ(Rnd(), 0.25);
    // After the last value the sequence starts again from its first.
    EXPECT_DOUBLE_EQ(Rnd(), 0.0); // starts over
    // A value of 1.0 is refused, since Rnd is held to values below 1.
    EXPECT_THROW(script.setRandomSequence({1.0}), std::invalid_argument);
}

TEST(PromptsScripted, InstallerPutsThePreviousPromptsBack)
{
    ScriptedPrompts outer, inner;
    {
        PromptsInstaller a(outer);
        {
            PromptsInstaller b(inner);
            EXPECT_EQ(&prompts(), &inner);
        }
        EXPECT_EQ(&prompts(), &outer);
    }
    // With both installers gone, prompts() is the real QtPrompts again.
    EXPECT_NE(dynamic_cast<QtPrompts*>(&prompts()), nullptr);
}

// ---- the real prompts, driven by a timer that acts on the modal window ----------------------

namespace {

// Polls for the active modal widget and hands it to `act` once; a safety timer closes every
// top-level message box after a few seconds so that a failing test cannot hang.
void whenModalShows(std::function<void(QWidget*)> act)
{
    // The timer is a child of qApp, so it outlives this call. The shared elapsed timer is owned by
    // the lambda.
    auto* poll = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, elapsed] {
        // act runs at most once: the timer is stopped and scheduled for deletion before it is
        // called.
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            poll->deleteLater();
            poll->stop();
            act(w);
        } else if (elapsed->elapsed() > 5000) {
            poll->deleteLater();
            poll->stop();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->isModal())
                    top->close();
            ADD_FAILURE() << "no modal window appeared";
        }
    });
    // Checks every 10 ms.
    poll->start(10);
}

// A copy of what the box showed, taken before the click closes it.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
};

} // namespace

TEST(PromptsReal, MsgBoxShowsAQMessageBoxAndReturnsTheButton)
{
    // vbExclamation is expected to map to QMessageBox::Warning.
    struct Case { int style; QMessageBox::Icon icon; QMessageBox::StandardButtons buttons; QMessageBox::StandardButton click; int result; };
    const Case cases[] = {
        {vbInformation, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, vbOK},
        {vbOKOnly, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, vbOK},
        {vbCritical, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, vbOK},
        {vbExclamation, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, vbOK},
        {vbYesNo + vbQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, vbYes},
        {vbYesNo + vbQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, vbNo},
        {vbOKCancel + vbQuestion, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, vbCancel},
    };
    // The box's text must equal this string exactly, line breaks and the trailing "<b>" included.
    const QString text = "Please insert a date in the format:\r\n\r\n    mm/dd/yy or mm/dd/yyyy \r\n\r\n or use the dropdown Calendar. <b>";
    QtPrompts real;
    for (const Case& c : cases) {
        SeenBox seen;
        whenModalShows([&seen, click = c.click](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // An ASSERT inside the lambda only leaves the lambda; showMessage would still wait for
            // the safety timer.
            ASSERT_NE(box, nullptr);
            seen = {box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
            box->button(click)->click();
        });
        // Blocks until the timer's lambda clicks the chosen button.
        const int result = real.showMessage(MakeMsgBoxRequest(text, c.style, " Not a valid date!"));
        EXPECT_EQ(result, c.result) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
        EXPECT_EQ(seen.buttons, c.buttons) << c.style;
        EXPECT_EQ(seen.title, " Not a valid date!");
        EXPECT_EQ(seen.text, text);
    }
}

TEST(PromptsReal, DismissedBoxAnswersCancelOrNo)
{
    QtPrompts real;
    // Rejecting an OK/Cancel box, as a close without a button does, returns vbCancel.
    whenModalShows([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(real.showMessage(MakeMsgBoxRequest("x", vbOKCancel, "t")), vbCancel);
}

TEST(PromptsReal, ShowModalReturnsWhenTheWindowClosesHidesOrIsDestroyed)
{
    QtPrompts real;
    {
        AnswerWindow dialog;
        whenModalShows([](QWidget* w) { ScriptedPrompts::clickButton(w, "Cancel"); });
        real.showModal(&dialog);
        EXPECT_EQ(dialog.answer, 1);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        QWidget plain; // not a dialog: hiding it ends the wait
        plain.setWindowTitle("Calculator");
        bool wasModal = false;
        whenModalShows([&](QWidget* w) { wasModal = (w == &plain); w->hide(); });
        real.showModal(&plain);
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(plain.isVisible());
        // After the wait ends, the widget's modality goes back to NonModal.
        EXPECT_EQ(plain.windowModality(), Qt::NonModal); // can be shown modeless again
    }
    {
        // QPointer becomes null once the widget is deleted. With WA_DeleteOnClose, closing it
        // schedules the deletion, and sendPostedEvents carries it out. showModal must still return
        // when its window is destroyed.
        QPointer<QWidget> doomed = new QWidget;
        doomed->setAttribute(Qt::WA_DeleteOnClose);
        whenModalShows([](QWidget* w) { w->close(); });
        real.showModal(doomed);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(doomed.isNull());
    }
}

TEST(PromptsReal, RndStaysInTheUnitInterval)
{
    QtPrompts real;
    real.randomize();
    int low = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = real.rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        low += x < 0.5;
    }
    // A rough check of evenness: about half of 10000 draws should fall below 0.5.
    EXPECT_GT(low, 4500);
    EXPECT_LT(low, 5500);
    EXPECT_EQ(real.today(), QDate::currentDate());
}
