/*
 * Drives the calculator window through its buttons, typed keys and the static OpenForAmount and
 * OpenFromMenu entry points. It checks that the result label and the tape list mirror the engine,
 * and that Enter Amount hands back the display text within the limits. It also checks that Close,
 * Save and a repeated Enter hand nothing back, that decimal places are read from the settings but
 * never written, and that printing reports success with a beep and failure with a message. Modal
 * runs are answered by ScriptedPrompts callbacks, which act on the window while it is shown.
 */
#include "calculator/frmcalculator.h"

#include "mainwindow/module1ledgr.h"
#include "platform/recordingprinter.h"
#include "platform/scriptedprompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/qtprint.h"
#include "support/tempfolder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace M = Module1Ledgr;

class FrmCalculator : public ::testing::Test {
protected:
    // The settings folder points into a temp folder, so setting reads and writes stay inside the
    // test. CalcValue is seeded with "left over" so a test can see that opening for an amount
    // empties it.
    void SetUp() override
    {
        previousTitle_ = vb::App::Title();
        vb::App::SetTitle(QStringLiteral("Quillby"));
        vb::SetSettingsFolder(temp_.path());
        M::AppPath = temp_.path(); // no pictures there: a plain background
        M::Theme = QStringLiteral("Blue");
        M::CalcValue = QStringLiteral("left over");
        M::CalcCancelled = 0;
        M::CalcFromMenu = 0;
        M::AllowNegAmt = 0;
    }
    // Deleting the current window and then flushing deferred deletes removes any window, including
    // one released with deleteLater, before the next test. The settings folder and the title are
    // then restored.
    void TearDown() override
    {
        delete frmCalculator::Current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vb::SetSettingsFolder(QString());
        vb::App::SetTitle(previousTitle_);
    }

    // Types into the window as the user does: the focus holder has the keyboard.
    static void type(frmCalculator* w, const QString& keys) { QTest::keyClicks(w->picSetFocus, keys); }
    // Sends the key to picSetFocus, the widget that receives keyboard input in the window.
    static void typeKey(frmCalculator* w, Qt::Key key) { QTest::keyClick(w->picSetFocus, key); }
    // Lists the rows in display order, so the result can be compared with the engine's tape line
    // by line.
    static QStringList tapeShown(const frmCalculator* w)
    {
        QStringList rows;
        for (int i = 0; i < w->lstTape->count(); ++i)
            rows << w->lstTape->item(i)->text();
        return rows;
    }
    // Returns null when the modal window is not a calculator, which the ASSERT in the callback
    // catches.
    static frmCalculator* asCalc(QWidget* window) { return qobject_cast<frmCalculator*>(window); }

    TempFolder temp_;
    vb::ScriptedPrompts prompts_;
    vb::PromptsInstaller installPrompts_{prompts_};
    QString previousTitle_;
};

TEST_F(FrmCalculator, ButtonsAndKeysDriveTheDisplayAndTheTape)
{
    auto* w = new frmCalculator;
    EXPECT_EQ(w->lblResult->text(), "0.");
    // Button indexes are digits for cmdNumber. For cmdOperator they follow the engine's order "/",
    // "+", "x", "-", "=", so 1 is "+" and 4 is "=".
    w->cmdNumber[5]->click();
    w->cmdOperator[1]->click();
    w->cmdNumber[3]->click();
    w->cmdOperator[4]->click();
    EXPECT_EQ(w->lblResult->text(), "8.00");
    EXPECT_EQ(tapeShown(w), (QStringList{"+ 5.00", "+ 3.00", "= 8.00"}));

    struct Case {
        QString keys;
        QString display;
        QString lastTapeLine;
    };
    // A leading "c" clears the window before each case and writes the separator line after a
    // non-empty calculation. That separator is why cases without "=" end their tape with
    // asterisks. In "c8/2%", the 2 becomes 2 % of the pending 8, which is 0.16.
    const Case cases[] = {
        {"c12*3=", "36.00", "= 36.00"},
        {"c9-4+1=", "6.00", "= 6.00"},
        {"c8/2%", "0.16", "+ 8.00"}, // percent shows 2 % of 8
        {"c1.5+1.25=", "2.75", "= 2.75"},
        {"c45e", "0", "***********************"},
        {"c123", "123.", "***********************"},
    };
    for (const Case& c : cases) {
        type(w, c.keys);
        EXPECT_EQ(w->lblResult->text(), c.display) << c.keys.toStdString();
        EXPECT_EQ(tapeShown(w), w->engine().tape()) << c.keys.toStdString();
        EXPECT_EQ(tapeShown(w).last(), c.lastTapeLine) << c.keys.toStdString();
    }
    // Backspace drops the 3 from "123.", Escape clears to ".", and "L" empties the tape. None of
    // these keys opens a message box.
    typeKey(w, Qt::Key_Backspace);
    EXPECT_EQ(w->lblResult->text(), "12.");
    typeKey(w, Qt::Key_Escape);
    EXPECT_EQ(w->lblResult->text(), ".");
    type(w, "L");
    EXPECT_EQ(w->lstTape->count(), 0);
    EXPECT_EQ(prompts_.msgBoxes().size(), 0u);
}

TEST_F(FrmCalculator, KeysReachTheWindowWhicheverControlHasTheFocus)
{
    auto* w = new frmCalculator;
    // Keys typed into the list and into a button still reach the calculator: 7 + 2 = 9.00, written
    // as three tape lines.
    QTest::keyClicks(w->lstTape, "7+");
    QTest::keyClicks(w->cmdNumber[1], "2=");
    EXPECT_EQ(w->lblResult->text(), "9.00");
    EXPECT_EQ(w->lstTape->count(), 3);
}

TEST_F(FrmCalculator, DivideByZeroShowsTheMessage)
{
    auto* w = new frmCalculator;
    // The divide-by-zero message appears once, and the display keeps the running total of 8.
    type(w, "8/0=");
    ASSERT_EQ(prompts_.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts_.msgBoxes()[0].request.text, "Divide by zero Error");
    EXPECT_EQ(prompts_.msgBoxes()[0].request.icon, vb::MsgIcon::Exclamation);
    EXPECT_EQ(w->lblResult->text(), "8.00");
}

TEST_F(FrmCalculator, TheShownTapeFollowsTheTrimmedEngineTape)
{
    auto* w = new frmCalculator;
    // Each pass writes one "+ d.00" line, so the last five passes force trimming from the top, and
    // the list must drop those rows too.
    for (int i = 0; i < CalcEngine::MaxTapeLines + 5; ++i) {
        w->cmdNumber_Click(i % 9 + 1);
        w->cmdOperator_Click(1);
    }
    ASSERT_EQ(w->engine().tape().size(), CalcEngine::MaxTapeLines);
    EXPECT_EQ(tapeShown(w), w->engine().tape());
    // The operator keys select the line they wrote, and nothing once the top line went.
    EXPECT_EQ(w->lstTape->currentRow(), -1);
    EXPECT_TRUE(w->lstTape->selectedItems().isEmpty());
}

// ---- Hand-back --------------------------------------------------------------------------

TEST_F(FrmCalculator, EnterAmountHandsBackTheDisplayWithinTheLimits)
{
    // The refusal titles include their leading blanks exactly as the caption shows them.
    const QString maximum = "          Maximum Number 90,000,000,000";
    const QString negative = "                 Cannot enter a negative number";
    struct Case {
        int allowNeg;
        QString keys;
        std::optional<QString> value;
        QString refusal; // the title shown when Enter Amount refused
    };
    // 90000000000 is the largest value accepted. 90000000001 is refused even when negatives are
    // allowed. 5 - 8 = -3.00 is refused unless AllowNegAmt is set.
    const Case cases[] = {
        {0, "5+3=", "8.00", ""},
        {0, "125", "125.", ""},
        {0, "90000000000", "90000000000.", ""},
        {0, "90000000001", std::nullopt, maximum},
        {1, "90000000001-", std::nullopt, maximum},
        {0, "5-8=", std::nullopt, negative},
        {1, "5-8=", "-3.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        M::AllowNegAmt = c.allowNeg;
        prompts_.clearLog();
        QString refusal;
        // The callback runs while the window is modal, after CalcValue was emptied. If the window
        // is still visible after Enter, the hand-back was refused: the caption holds the refusal
        // and Close ends the modal run.
        prompts_.answerModal([&](QWidget* window) {
            frmCalculator* w = asCalc(window);
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->cmdEnter->isVisible());
            EXPECT_EQ(M::CalcValue, "");
            type(w, c.keys);
            w->cmdEnter->click();
            if (w->isVisible()) {
                refusal = w->Caption();
                w->cmdClose->click();
            }
        });
        // A refusal beeps once. CalcCancelled is 1 exactly when nothing is handed back, and the
        // window is released either way.
        EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), c.value);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(prompts_.beeps(), c.refusal.isEmpty() ? 0 : 1);
        EXPECT_EQ(M::CalcCancelled, c.value ? 0 : 1);
        EXPECT_EQ(frmCalculator::Current(), nullptr); // released
    }
}

TEST_F(FrmCalculator, CloseAndTheCloseBoxHandNothingBack)
{
    // Both the Close button and the window's close box end the run with nothing handed back.
    prompts_.answerModal([](QWidget* window) { asCalc(window)->cmdClose->click(); });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    EXPECT_EQ(M::CalcCancelled, 1);
    EXPECT_EQ(M::CalcValue, "");

    M::CalcCancelled = 0;
    prompts_.answerModal([](QWidget* window) {
        type(asCalc(window), "42");
        window->close();
    });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    EXPECT_EQ(M::CalcCancelled, 1);
    EXPECT_EQ(frmCalculator::Current(), nullptr);
}

TEST_F(FrmCalculator, SaveResultAndDoubleEnterHideTheWindowAndHandNothingBack)
{
    // A value handed back earlier leaves CalcCancelled at 0; hiding must not reuse it.
    prompts_.answerModal([](QWidget* window) {
        type(asCalc(window), "1");
        asCalc(window)->cmdEnter->click();
    });
    // The value is the display as keyed, with the trailing point. Flushing deferred deletes
    // removes the released window before the next open.
    ASSERT_EQ(frmCalculator::OpenForAmount(nullptr), QString("1."));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    prompts_.answerModal([](QWidget* window) {
        type(asCalc(window), "7+");
        // Save hides the window and keeps it as Current with its state, so the next open shows the
        // same window with "7." still on display.
        asCalc(window)->cmdSave->click();
    });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    frmCalculator* kept = frmCalculator::Current();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->isVisible());

    prompts_.answerModal([&](QWidget* window) {
        EXPECT_EQ(window, kept); // the same window, with its state
        EXPECT_EQ(kept->lblResult->text(), "7.");
        type(kept, "3=");
        // Typing "3=" makes 10.00, and Return then hides the window instead of handing the value
        // back, recording key code 13 as the last key.
        typeKey(kept, Qt::Key_Return);
    });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    EXPECT_EQ(frmCalculator::Current(), kept);
    EXPECT_EQ(kept->LastKey(), 13);
    EXPECT_EQ(kept->lblResult->text(), "10.00");

    // The next Enter after it is shown again hides it again; "S" saves as well.
    prompts_.answerModal([&](QWidget*) { typeKey(kept, Qt::Key_Enter); });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    prompts_.answerModal([&](QWidget*) { type(kept, "s"); });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), std::nullopt);
    // No prompt arrived that the script did not expect.
    EXPECT_EQ(prompts_.unexpectedCount(), 0);
    for (const auto& modal : prompts_.modals())
        EXPECT_FALSE(modal.closedByDouble);

    // Only the Enter Amount button hands back the kept window's display.
    prompts_.answerModal([&](QWidget*) { kept->cmdEnter->click(); });
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), kept->engine().displayText());
}

TEST_F(FrmCalculator, FromTheMenuEnterAmountIsHidden)
{
    // OpenFromMenu resets the flag to 0 and shows the window without the Enter Amount button.
    M::CalcFromMenu = 1;
    frmCalculator* w = frmCalculator::OpenFromMenu(nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->cmdEnter->isVisible());
    EXPECT_EQ(M::CalcFromMenu, 0);
    type(w, "6*7=");
    EXPECT_EQ(w->lblResult->text(), "42.00");

    // An amount box takes the open window over: hidden first, then modal with Enter Amount.
    prompts_.answerModal([&](QWidget* window) {
        EXPECT_EQ(window, w);
        EXPECT_TRUE(w->cmdEnter->isVisible());
        w->cmdEnter->click();
    });
    // The window opened from the menu hands back its 6 × 7 result.
    EXPECT_EQ(frmCalculator::OpenForAmount(nullptr), QString("42.00"));
}

TEST_F(FrmCalculator, TheAccessKeysOfTheHiddenButtonsSaveAndPrint)
{
    vb::RecordingPrinter printer;
    vb::PrinterInstaller installPrinter(printer);
    frmCalculator* w = frmCalculator::OpenFromMenu(nullptr);
    type(w, "2+");
    // A button's access key clicks it after a short animation.
    QTest::keyClick(w->picSetFocus, Qt::Key_P, Qt::AltModifier);
    // The wait lets the button's click animation finish before the effect is checked.
    QTest::qWait(300);
    EXPECT_EQ(printer.jobsEnded(), 1);
    QTest::keyClick(w->picSetFocus, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmCalculator::Current(), w);
    // OpenFromMenu returns the same hidden window, still showing the pending "2.".
    EXPECT_EQ(frmCalculator::OpenFromMenu(nullptr), w);
    EXPECT_EQ(w->lblResult->text(), "2.");
}

TEST_F(FrmCalculator, DecimalPlacesComeFromTheSettingAndAreNeverWritten)
{
    struct Case {
        std::optional<QString> stored;
        int places;
        QString result; // of 8 + 1 =
    };
    // Stored values outside 0 to 4, text that is not a number, and a missing setting all give 2
    // places.
    const Case cases[] = {
        {QString("3"), 3, "9.000"},
        {QString("0"), 0, "9."},
        {QString("7"), 2, "9.00"},
        {QString("x"), 2, "9.00"},
        {QString("2.5"), 2, "9.00"},
        {std::nullopt, 2, "9.00"},
    };
    const QString file = vb::SettingsFile(QStringLiteral("Quillby"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)").toStdString());
        // Each case starts from no settings file, stores the value if there is one, and keeps the
        // file's bytes for comparison.
        QFile::remove(file);
        if (c.stored) {
            ASSERT_TRUE(vb::SaveSetting("Quillby", "Options", "CalculatorFP", *c.stored));
        }
        const QByteArray before = c.stored ? temp_.read(QFileInfo(file).fileName()) : QByteArray();

        auto* w = new frmCalculator;
        EXPECT_EQ(w->engine().decimalPlaces(), c.places);
        EXPECT_TRUE(w->optDecPlace[c.places]->isChecked());
        type(w, "8+1=");
        EXPECT_EQ(w->lblResult->text(), c.result);
        w->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The file exists only when a value was stored, and its bytes are unchanged after the
        // window closes, so the window never writes the places back.
        ASSERT_EQ(QFile::exists(file), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(temp_.read(QFileInfo(file).fileName()), before);
        }
    }
}

// ---- Printing from the window ----------------------------------------------------------

TEST_F(FrmCalculator, PrintTapeBeepsWhenPrintedAndSaysSoWhenNot)
{
    vb::RecordingPrinter printer;
    vb::PrinterInstaller installPrinter(printer);
    auto* w = new frmCalculator;
    type(w, "5-3=");

    // "p" prints the tape as one page, and success is signalled by one beep with no message box.
    type(w, "p");
    EXPECT_EQ(printer.jobsEnded(), 1);
    EXPECT_EQ(printer.pageTexts(1, 1), w->engine().tape());
    EXPECT_EQ(prompts_.beeps(), 1);
    EXPECT_TRUE(prompts_.msgBoxes().empty());
    EXPECT_TRUE(w->isEnabled());

    prompts_.clearLog();
    // A failure at the start of the job is shown after the fixed prefix "The tape was not
    // printed.", with no beep, and the window stays enabled.
    printer.failBegin(QStringLiteral("The printer is offline."));
    w->cmdPrint->click();
    EXPECT_EQ(prompts_.beeps(), 0);
    ASSERT_EQ(prompts_.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts_.msgBoxes()[0].request.text, "The tape was not printed. The printer is offline.");
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->engine().tape().size(), 3); // printing leaves the tape as it was

    prompts_.clearLog();
    // With no printer installed, a different exclamation message is shown instead.
    printer.setInstalled(false);
    w->cmdPrint->click();
    EXPECT_EQ(prompts_.beeps(), 0);
    ASSERT_EQ(prompts_.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts_.msgBoxes()[0].request.text, "No Printer Installed");
    EXPECT_EQ(prompts_.msgBoxes()[0].request.icon, vb::MsgIcon::Exclamation);
}

} // namespace

TEST_F(FrmCalculator, TheTapeShowsItsSeparatorLineWholeBesideItsScrollBar)
{
    // Screen size and twips per pixel are overridden only while the window opens and are then set
    // back to zero.
    vb::Screen::OverrideSizePixels(1024, 768);
    vb::OverrideTwipsPerPixel(15, 15);
    frmCalculator* w = frmCalculator::OpenFromMenu(nullptr);
    vb::Screen::OverrideSizePixels(0, 0);
    vb::OverrideTwipsPerPixel(0, 0);
    // Each round writes three lines plus the separator line, 48 in all, which is enough for a
    // vertical scroll bar to appear.
    for (int i = 0; i < 12; ++i) {
        type(w, "12345678.9+1=");
        typeKey(w, Qt::Key_Escape); // Clear ends the calculation with the separator line
    }
    // Processing pending events lets the layout and the scroll bar's visibility settle before they
    // are measured.
    QCoreApplication::processEvents();
    ASSERT_TRUE(tapeShown(w).contains(CalcEngine::Separator));
    ASSERT_TRUE(w->lstTape->verticalScrollBar()->isVisible());
    const int row = int(tapeShown(w).indexOf(CalcEngine::Separator));
    // The line, with the margins the style gives a row, fits the part of the tape that shows.
    const int text = QFontMetrics(w->lstTape->font()).horizontalAdvance(w->lstTape->item(row)->text());
    // The text width plus the horizontal focus-frame margin and one pixel on each side must fit
    // within the viewport.
    EXPECT_LE(text + 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1), w->lstTape->viewport()->width());
    EXPECT_FALSE(w->lstTape->horizontalScrollBar()->isVisible());
    // And it stands clear of the keys beside it.
    for (QWidget* key : {static_cast<QWidget*>(w->cmdBackspace), static_cast<QWidget*>(w->cmdOperator[0])})
        EXPECT_LE(key->geometry().right(), w->lstTape->geometry().left()) << qPrintable(key->objectName());
}
