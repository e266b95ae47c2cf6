/*
 * Exercises the tip and help window: its fourteen topic titles and texts, its two modes chosen by
 * M::TipRequested (help on topic M::TipIndex, or a random tip with a Next button), the
 * startup-tips option kept in the settings store, the theme background, scaling to the screen and
 * modal showing. Each test builds a fresh frmTip and calls Form_Load, TipText or the static
 * ShowTip itself, so the globals it relies on must be set before that call. The fixture pins the
 * screen and points the program and settings folders at temporary folders, so sizes and stored
 * values are predictable.
 */
#include "mainwindow/frmtip.h"
#include "mainwindow/module1ledgr.h"
#include "mainwindow/tiptexts.h"

#include "platform/scriptedprompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace M = Module1Ledgr;

namespace {

class FrmTip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the screen at 1024 by 768 pixels and 15 twips per pixel so that the scaling test's
        // expected sizes are exact multiples of the design sizes; TearDown passes zeros back.
        vb::Screen::OverrideSizePixels(1024, 768);
        vb::OverrideTwipsPerPixel(15, 15);
        vb::SetSettingsFolder(settings.path());
        // ColWidthsCaptured is saved, forced true for the test and put back in TearDown, while the
        // other globals are simply reset here.
        savedCaptured = M::ColWidthsCaptured;
        M::ColWidthsCaptured = true;
        M::ZoomStep = 0;
        M::AppPath = app.path();
        M::Theme = "Blue";
        M::TipIndex = 0;
        // TipRequested 0 gives tip mode and 1 gives help mode, as the tests below show; clearing
        // both keeps one test's choice out of the next.
        M::TipRequested = 0;
    }
    void TearDown() override
    {
        M::TipRequested = 0;
        M::ColWidthsCaptured = savedCaptured;
        vb::SetSettingsFolder(QString());
        vb::Screen::OverrideSizePixels(0, 0);
        vb::OverrideTwipsPerPixel(0, 0);
    }

    // Returns "absent" when no value was ever written, so tests can tell "never stored" apart from
    // a stored "0" or "1".
    static QString storedOption()
    {
        return vb::GetSetting(vb::App::EXEName(), "Options", "Show Tips at Startup", "absent");
    }
    static void storeOption(const QString& v)
    {
        vb::SaveSetting(vb::App::EXEName(), "Options", "Show Tips at Startup", v);
    }
    // The first line of a topic text that is not blank, without its leading blanks.
    static QString firstLine(const QString& text)
    {
        // Texts break lines with CR LF, so splitting on that pair gives whole lines; blank lines
        // are skipped, but only leading spaces are removed, so the trailing blanks some expected
        // first lines carry still count.
        for (const QString& line : text.split("\r\n"))
            if (!line.trimmed().isEmpty())
                return QString(line).remove(QRegularExpression("^ +"));
        // A text with no non-blank line gives an empty string.
        return {};
    }

    // app is the program folder where theme pictures are looked up; settings holds the settings
    // file.
    TempFolder app;
    TempFolder settings;
    // Message boxes, random numbers and modal windows go through these scripted prompts while the
    // installer lives, so tests can feed values and count calls.
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    bool savedCaptured = false;
};

TEST_F(FrmTip, TopicsCarryTheirTitlesAndFirstLinesExactly)
{
    // Title and first non-blank text line for topics 1 to 14 in order; trailing blanks are part of
    // the expected values, so a trimmed title or line fails.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Using the Bank Accounts Window", "Using the Bank Accounts window"},
        {"Using Budget Categories and Credit Card Payments", "Using Budget Categories "},
        {"Balancing Your Account", "Balancing Your Account"},
        {"Using Check Numbers ", "Using Check Numbers"},
        {"Dates, Amounts, Payee List and unclearing transactions", "Entering Dates and Amounts"},
        {"Using the Open Transactions List", "Using the Open Transactions List"},
        {"Budget Window", "Budget Window"},
        {"Budget Transfer List", "Change a Budget Transfer "},
        {"Using the Transaction Register", "The Transaction Register"},
        {"Transaction Search", "Transaction Search"},
        {"Quick Transaction Entry", "Use an Existing Transaction as the start for a New Transaction    "},
        {"View Button", "View Button "},
        {"Budget Category", "Budget Category "},
        {"Budget Transfers", "Budget Transfers"},
    };
    frmTip w;
    // TipText fills TipTitles and TipTexts indexed from 1; slot 0 and the slots past 14 stay
    // empty, as the checks after the loop show.
    w.TipText();
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w.TipTitles[size_t(k)], expected[size_t(k - 1)].first);
        const QString text = w.TipTexts[size_t(k)];
        EXPECT_EQ(firstLine(text), expected[size_t(k - 1)].second);
        // CR LF breaks only, and the heading is moved in by 13 to 64 blanks.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));
        // The heading is taken as the third line; its blanks are the length minus the length with
        // leading spaces removed, so a 40-character line with 15 leading spaces gives 15.
        const QString heading = text.split("\r\n").at(2);
        const int blanks = int(heading.size() - QString(heading).remove(QRegularExpression("^ +")).size());
        EXPECT_GE(blanks, 13);
        EXPECT_LE(blanks, 64);
    }
    EXPECT_TRUE(w.TipTitles[0].isEmpty());
    EXPECT_TRUE(w.TipTexts[15].isEmpty());
    EXPECT_TRUE(w.TipTexts[30].isEmpty());
}

TEST_F(FrmTip, SecondHeadingsAreLaidOutLikeTheFirst)
{
    const QStringList lines = tips::TopicText(5).split("\r\n");
    // Each later heading must stand alone on its line with the same 13 to 64 blank indent as the
    // first; the two trailing blanks after "Unclearing a Transaction" are part of the match.
    EXPECT_EQ(lines.filter(QRegularExpression("^ {13,64}Unclearing a Transaction  $")).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression("^ {13,64}Payee List$")).size(), 1);
    // Points are numbered from 1 under each heading, and long points wrap under their text.
    EXPECT_EQ(lines.filter(QRegularExpression("^  1\\. ")).size(), 3);
    // Every line is checked, so any line left unwrapped past 96 characters fails.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 96) << line.toStdString();
}

TEST_F(FrmTip, HelpModeShowsTheButtonsTopicWithoutTipControls)
{
    // Help mode is tried at the first, a middle and the last topic.
    for (int k : {1, 7, 14}) {
        SCOPED_TRACE(k);
        M::TipRequested = 1;
        M::TipIndex = k;
        frmTip w;
        w.Form_Load();
        EXPECT_EQ(w.Caption(), "Help");
        // A tool window's frame, as the other small windows have, with only a close box.
        EXPECT_EQ(w.windowType(), Qt::Tool);
        EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.chkLoadTipsAtStartup->isHidden());
        EXPECT_TRUE(w.cmdNextTip->isHidden());
        EXPECT_EQ(w.Label1->text(), "Help on ....." + tips::TopicTitle(k));
        EXPECT_EQ(w.lblTipText->text(), tips::TopicText(k));
        // Help mode shows the topic asked for and leaves TipIndex as it was given.
        EXPECT_EQ(M::TipIndex, k);
    }
    // Help mode never asks the scripted prompts for randomness.
    EXPECT_EQ(prompts.randomizeCalls(), 0);
}

TEST_F(FrmTip, TipModeDrawsTopicOneToThirteenWithZeroBecomingFive)
{
    // Values are taken in order, one per load; at the edges the smallest gives 0, which is
    // replaced by 5, and the largest just under 1 gives 13, so topic 14 is never drawn.
    prompts.setRandomSequence({0.0, 0.5, 0.9999, 1.0 / 14.0});
    for (int expected : {5, 7, 13, 1}) {
        SCOPED_TRACE(expected);
        frmTip w;
        w.Form_Load();
        EXPECT_EQ(M::TipIndex, expected);
        EXPECT_EQ(w.Caption(), "Tip of the Day");
        EXPECT_FALSE(w.chkLoadTipsAtStartup->isHidden());
        EXPECT_FALSE(w.cmdNextTip->isHidden());
        EXPECT_EQ(w.Label1->text(), "Help on ....." + tips::TopicTitle(expected));
    }
    // One randomize call for each of the four tip-mode loads.
    EXPECT_EQ(prompts.randomizeCalls(), 4);
}

TEST_F(FrmTip, NextTipRunsOnAndWrapsFromFourteenToOne)
{
    // Starting on topic 13 lets two Next clicks cover both the step to 14 and the wrap from 14
    // back to 1.
    prompts.setRandomSequence({0.9999}); // topic 13
    frmTip w;
    w.Form_Load();
    w.cmdNextTip->click();
    EXPECT_EQ(M::TipIndex, 14);
    EXPECT_EQ(w.Label1->text(), "Help on .....Budget Transfers");
    EXPECT_EQ(w.lblTipText->text(), tips::TopicText(14));
    w.cmdNextTip->click();
    EXPECT_EQ(M::TipIndex, 1);
    EXPECT_EQ(w.Label1->text(), "Help on .....Using the Bank Accounts Window");
    // Paging through tips keeps tip mode's caption.
    EXPECT_EQ(w.Caption(), "Tip of the Day");
}

TEST_F(FrmTip, CheckBoxShowsTheStoredOptionWithoutWritingIt)
{
    struct Case {
        // Null means no value is written before loading.
        const char* stored; // nullptr: absent
        bool ticked;
    };
    // Only an absent value or "1" ticks the box; "0", "2" and other text leave it clear.
    for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false},
                          Case{"yes", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // Removing the settings file starts each case with nothing stored.
        QFile::remove(vb::SettingsFile(vb::App::EXEName()));
        if (c.stored)
            storeOption(c.stored);
        frmTip w;
        w.Form_Load();
        EXPECT_EQ(w.chkLoadTipsAtStartup->isChecked(), c.ticked);
        // Loading must not write the option: the stored text, or its absence, stays as it was.
        EXPECT_EQ(storedOption(), c.stored ? QString(c.stored) : QString("absent"));
    }
}

TEST_F(FrmTip, ClickingTheCheckBoxStoresTheOptionAtOnce)
{
    frmTip w;
    w.Form_Load();
    ASSERT_TRUE(w.chkLoadTipsAtStartup->isChecked());
    // Each click writes at once, "0" when unticked and "1" when ticked, and ReadShowTipsOption
    // already reads the new value.
    w.chkLoadTipsAtStartup->click();
    EXPECT_EQ(storedOption(), "0");
    EXPECT_EQ(ReadShowTipsOption(), 0);
    w.chkLoadTipsAtStartup->click();
    EXPECT_EQ(storedOption(), "1");
}

TEST_F(FrmTip, AnOptionThatCannotBeSavedIsSaidSo)
{
    // The message box is looked for on these prompts, installed after the fixture's own.
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer(prompts);
    // An empty plain file is made and the settings folder is pointed beneath it, so no settings
    // file can be created there.
    QFile plain(settings.file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    vb::SetSettingsFolder(settings.file("plain/settings")); // a folder under a plain file
    frmTip w;
    w.Form_Load();
    w.chkLoadTipsAtStartup->click();
    // The failed write raises exactly one message box, with this text.
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, "The choice could not be saved in the settings.");
}

TEST_F(FrmTip, BackgroundIsTheThemesSmallWindowPicture)
{
    // Pictures are looked for under the program folder's "1024 x 768 Images", named "Calc " plus
    // the theme name plus ".jpg".
    QDir(app.path()).mkpath("1024 x 768 Images");
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(app.file("1024 x 768 Images/Calc Red.jpg"), "JPG"));

    M::Theme = "Red";
    frmTip withPicture;
    withPicture.Form_Load();
    EXPECT_FALSE(withPicture.Image1->pixmap().isNull());

    // With no picture for the theme, Image1 stays empty and Image2 carries a picture instead.
    M::Theme = "Gold"; // no such file: a plain background
    frmTip plain;
    plain.Form_Load();
    EXPECT_TRUE(plain.Image1->pixmap().isNull());
    EXPECT_FALSE(plain.Image2->pixmap().isNull());
}

TEST_F(FrmTip, LoadScalesToTheScreenAndCentres)
{
    // 1280 by 960 is 1.25 times the 1024 by 768 design screen in both directions, so design sizes
    // scale by 1.25: width 7935 becomes 9918.75 twips.
    vb::Screen::OverrideSizePixels(1280, 960); // 1.25 times the design screen
    frmTip w;
    w.Form_Load();
    EXPECT_FLOAT_EQ(w.Width(), 7935 * 1.25f);
    EXPECT_FLOAT_EQ(w.Height(), 6915 * 1.25f);
    // Centred across the screen's width in twips: (19200 - 9918.75) / 2 = 4640.625.
    EXPECT_FLOAT_EQ(w.Left(), (1280 * 15 - 7935 * 1.25f) / 2);
    // Centred within 95% of the screen height: 0.95 * 960 * 15 = 13680, minus 6915 * 1.25 =
    // 8643.75, halved gives 2518.125.
    EXPECT_FLOAT_EQ(w.Top(), (0.95f * 960 * 15 - 6915 * 1.25f) / 2);
    // Controls scale by the same factor as the form.
    EXPECT_FLOAT_EQ(w.Width(w.cmdOK), 1215 * 1.25f);
}

TEST_F(FrmTip, ShownModallyAndClosedByCloseOrEscape)
{
    bool focusOnClose = false;
    // Answers are used in the order windows open: the first records whether the Close button holds
    // focus and presses it, the second closes with Escape.
    prompts.answerModal([&](QWidget* window) {
        auto* tip = qobject_cast<frmTip*>(window);
        ASSERT_NE(tip, nullptr);
        focusOnClose = tip->focusWidget() == tip->cmdOK;
        EXPECT_TRUE(vb::ScriptedPrompts::clickButton(window, "Close"));
    });
    prompts.answerModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    // The first ShowTip gives help on topic 3 and the second gives a tip; each returns only after
    // its scripted answer closes the window.
    M::TipRequested = 1;
    M::TipIndex = 3;
    QWidget owner;
    frmTip::ShowTip(&owner);
    M::TipRequested = 0;
    frmTip::ShowTip(&owner);

    ASSERT_EQ(prompts.modals().size(), 2u);
    EXPECT_EQ(prompts.modals()[0].objectName, "frmTip");
    EXPECT_EQ(prompts.modals()[0].windowTitle, "Help");
    EXPECT_EQ(prompts.modals()[1].windowTitle, "Tip of the Day");
    for (const auto& shown : prompts.modals())
        EXPECT_FALSE(shown.closedByDouble);
    // Both modal windows were answered by the scripted answers, with none left over.
    EXPECT_EQ(prompts.unexpectedCount(), 0);
    EXPECT_TRUE(focusOnClose);
    // Every opening is a fresh window: none is left behind under the owner.
    EXPECT_TRUE(owner.findChildren<frmTip*>().isEmpty());
}

} // namespace
