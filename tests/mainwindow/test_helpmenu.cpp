/*
 * Drives the main ledger window's Help menu as a user does: hover over the Help button to open the
 * menu frame, hover over an item, click it. Each test writes a settings record, builds
 * frmLedgr1024 and runs Form_Load, then checks what the item did: showing or hiding the help
 * buttons and storing that choice in the record, opening the tip window in help or tip mode,
 * switching to the sample accounts and back, opening the calculator, and opening the manual or
 * videos only when they are program files or web addresses. Documents are recorded instead of
 * opened, and settings live in a temporary folder.
 */
#include "support/windowfixture_appear.h"

#include "calculator/frmcalculator.h"
#include "ledger/frmadhoc.h"
#include "mainwindow/buttonface.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/frmtip.h"
#include "mainwindow/openers.h"
#include "mainwindow/tiptexts.h"
#include "platform/settingsstore.h"

#include <QUrl>

using namespace Module1Ledgr;

namespace {

// The real start over the shipped data, with the user's settings and opened documents kept in
// the test's own places.
class HelpMenu : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        // The shipped data is copied into the program folder before any window loads it.
        copyShippedData();
        vb::SetSettingsFolder(settings.path());
        // Replaces the desktop opener: each address is recorded in opened and reported as opened,
        // so tests check what would have been shown.
        vb::SetDocumentOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // A calculator opened by the menu outlives w, so it is deleted here if one is present.
        if (frmCalculator* calc = frmCalculator::Current())
            delete calc;
        // The window goes away while the test's opener and settings folder are still in force.
        w.reset();
        vb::SetDocumentOpener({});
        vb::SetSettingsFolder(QString());
        AppearWindowTest::TearDown();
    }
    void start(const Bytes& settingsRecord)
    {
        // The record is written before the window is built, because Form_Load reads it.
        writeGenInfo(settingsRecord.bytes());
        w = std::make_unique<frmLedgr1024>();
        w->Form_Load();
    }
    // The user takes the Help menu's item as a person does: over "Help", then a click.
    void choose(int item)
    {
        // Hovering Help must open the menu frame framehc[0] before an item can be reached; the
        // test stops here if it does not.
        hover(w->cmdHelpButtton);
        ASSERT_FALSE(w->framehc[0]->isHidden());
        // Items as used below: 0 toggles help, 1 calculator, 2 manual, 3 sample switch, 4 tip of
        // the day, 5 videos, 6 About, 7 start screen.
        QPushButton* button = w->cmdHC[item];
        hover(button);
        button->click();
    }
    static void hover(QWidget* widget) { sendMouse(widget, QEvent::MouseMove); }
    static QStringList accountColumn(FlexGrid* g)
    {
        QStringList out;
        // Row 0 is skipped and empty cells are left out.
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 0).isEmpty())
                out << g->TextMatrix(r, 0);
        return out;
    }
    std::vector<int> hiddenHelpButtons() const
    {
        std::vector<int> out;
        // Help buttons are numbered 1 to 14, the same numbers as the tip topics.
        for (int i = 1; i <= 14; ++i)
            if (w->cmdHelp[i]->isHidden())
                out.push_back(i);
        return out;
    }
    QString messageText(size_t k) const { return prompts.msgBoxes().at(k).request.text; }

    TempFolder settings;
    QStringList opened;
    std::unique_ptr<frmLedgr1024> w;
};

} // namespace

TEST_F(HelpMenu, ChoosingAnItemClosesTheMenuWithNoItemLit)
{
    start(genInfo(0, ""));
    // About (6) opens a modal window, which the scripted answer closes so that choose can return.
    for (int item : {7, 6}) {
        if (item == 6)
            prompts.answerModal([](QWidget* about) { about->close(); });
        choose(item);
        EXPECT_TRUE(w->framehc[0]->isHidden());
        // Hovering Help reopens the menu; every item must show the normal face, none left lit from
        // the previous choice.
        hover(w->cmdHelpButtton);
        for (QPushButton* b : w->cmdHC)
            EXPECT_EQ(mainwin::Face(b).cacheKey(), w->AcctsANorm.cacheKey()) << item;
    }
    // "Start Screen" shows the start screen alone in the work pane.
    w->ShowTransForm(3);
    choose(7);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(w->pictransaction[i]->isHidden(), i != 2) << i;
}

TEST_F(HelpMenu, ShowAndHideHelpTogglesTheButtonsAndSavesTheChoice)
{
    // i16(56, 1) stores 1 as a two-byte value at offset 56, the help-shown setting as the checks
    // below read it; with it, every help button but number 10 is shown.
    start(genInfo(0, "").i16(56, 1));
    ASSERT_EQ(hiddenHelpButtons(), std::vector<int>{10});

    choose(0);
    EXPECT_EQ(w->cmdHC[0]->text(), "Show Help");
    EXPECT_EQ(HelpShownText, "False");
    EXPECT_EQ(hiddenHelpButtons().size(), 14u);
    // Hiding writes 0 to offset 56 at once, and showing writes 1 back, low byte first.
    EXPECT_EQ(readGenInfo().mid(56, 2), QByteArray(2, '\0'));

    choose(0);
    EXPECT_EQ(w->cmdHC[0]->text(), "Hide Help");
    EXPECT_EQ(HelpShownText, "True");
    EXPECT_EQ(hiddenHelpButtons(), std::vector<int>{10});
    EXPECT_EQ(readGenInfo().mid(56, 2), QByteArray("\x01\x00", 2));

    // The search form shows only its own help.
    w->SearchView = 1;
    choose(0);
    choose(0);
    EXPECT_EQ(hiddenHelpButtons(), (std::vector<int>{2, 4, 5, 11}));
    // SearchView is put back so the window is in its usual state for later steps.
    w->SearchView = 0;
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

TEST_F(HelpMenu, EachHelpButtonOpensTheHelpWindowOnItsTopic)
{
    start(genInfo(0, "").i16(56, 1));
    // Each help button opens the tip window in help mode on its own topic, without the Next
    // button, and TipRequested is 0 again once it closes.
    for (int i = 1; i <= 14; ++i) {
        QString heading, caption;
        bool nextTipShown = true;
        prompts.answerModal([&](QWidget* window) {
            auto* tip = qobject_cast<frmTip*>(window);
            ASSERT_NE(tip, nullptr);
            heading = tip->Label1->text();
            caption = tip->windowTitle();
            nextTipShown = !tip->cmdNextTip->isHidden();
            tip->close();
        });
        w->cmdHelp[i]->click();
        EXPECT_EQ(heading, "Help on ....." + tips::TopicTitle(i)) << i;
        EXPECT_EQ(caption, "Help");
        EXPECT_FALSE(nextTipShown);
        EXPECT_EQ(TipRequested, 0);
    }
    // "Tip of the Day" opens it in tip mode.
    prompts.setRandomSequence({0.5});
    prompts.answerModal([](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Tip of the Day");
        window->close();
    });
    choose(4);
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(HelpMenu, TheSampleSwitchOpensTheOtherSetWithItsPeriodAndBack)
{
    Bytes saved = genInfo(0, "");
    // Offsets 0 and 2 hold 1 and 2, and offset 66 gets 150 'r' bytes, so the checks after the
    // switch can show that those bytes are left untouched.
    saved.i16(0, 1).i16(2, 2).text(66, 150, QByteArray(150, 'r'));
    start(saved);
    ASSERT_EQ(accountColumn(w->flxgdBankAcct).mid(1, 1), QStringList{"My Bank"});
    w->ShowTransForm(1);
    // Set to 1 so that the switch can be seen to reset it to 0.
    TransMode = 1;

    choose(3);
    EXPECT_TRUE(SampleMode);
    EXPECT_EQ(TransMode, 0);
    EXPECT_EQ(w->cmdHC[3]->text(), "My Account");
    EXPECT_TRUE(accountColumn(w->flxgdBankAcct).contains("Sample Checking"));
    EXPECT_EQ(CurBankName, "Sample Checking");
    EXPECT_GT(w->flxgdtrans->Rows(), 2);
    EXPECT_GT(w->cmbBudItems->ListCount(), 1);
    EXPECT_EQ(w->cmbPeriod->ListIndex(), 2);
    EXPECT_EQ(w->PeriodName, "Monthly");
    QByteArray onDisk = readGenInfo();
    // The first four bytes are as saved, while the two bytes at offset 54 become 1 for the sample
    // set and return to 0 when the user's set is back.
    EXPECT_EQ(onDisk.left(4), QByteArray("\x01\x00\x02\x00", 4));
    EXPECT_EQ(onDisk.mid(54, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(onDisk.mid(66, 150), QByteArray(150, 'r'));

    // The sample set hides "Add/Rename/Delete" and closes the gap under EnterTransaction.
    EXPECT_TRUE(w->cmdAcctsA[1]->isHidden());
    // Hiding cmdAcctsA[1] moves the buttons from [2] up by 270 twips (570 to 300) and shortens
    // Frame[0] by the same 270 (1950 to 1680).
    EXPECT_EQ(w->Top(w->cmdAcctsA[2]), 300);
    EXPECT_EQ(w->Top(w->cmdAcctsA[6]), 1380);
    EXPECT_EQ(w->Height(w->Frame[0]), 1680);

    choose(3);
    EXPECT_FALSE(SampleMode);
    EXPECT_EQ(w->cmdHC[3]->text(), "Sample Accts");
    EXPECT_EQ(CurBankName, "My Bank");
    EXPECT_EQ(w->cmbPeriod->ListIndex(), 1);
    onDisk = readGenInfo();
    EXPECT_EQ(onDisk.left(4), QByteArray("\x01\x00\x02\x00", 4));
    EXPECT_EQ(onDisk.mid(54, 2), QByteArray(2, '\0'));
    EXPECT_FALSE(w->cmdAcctsA[1]->isHidden());
    EXPECT_EQ(w->Top(w->cmdAcctsA[2]), 570);
    EXPECT_EQ(w->Height(w->Frame[0]), 1950);
    EXPECT_TRUE(prompts.msgBoxes().empty());
}

TEST_F(HelpMenu, AStoredPeriodOutOfRangeOpensTheSetAsAnEmptyRecordWould)
{
    // Offset 2 holds 7, beyond the periods offered; the switch then takes index 0 and writes 0
    // back there.
    start(genInfo(0, "").i16(2, 7));
    choose(3);
    EXPECT_EQ(w->cmbPeriod->ListIndex(), 0);
    EXPECT_EQ(readGenInfo().mid(2, 2), QByteArray(2, '\0'));
}

TEST_F(HelpMenu, ASwitchWhoseChoiceCannotBeSavedIsNotMade)
{
    start(genInfo(0, ""));
    // With the file closed the switch's write fails, so the switch is abandoned: the mode, button
    // text and bank stay as they were, and one message box is shown.
    GenInfoFile.close(); // every later write of the settings fails
    choose(3);
    EXPECT_FALSE(SampleMode);
    EXPECT_EQ(w->cmdHC[3]->text(), "Sample Accts");
    EXPECT_EQ(CurBankName, "My Bank");
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
}

TEST_F(HelpMenu, TheCalculatorOpensBesideTheWindowWithoutHoldingIt)
{
    start(genInfo(0, ""));
    // The calculator opens without a modal loop, so no modal is recorded, and its Enter button is
    // not visible when opened this way.
    choose(1);
    frmCalculator* calc = frmCalculator::Current();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_FALSE(calc->isModal());
    EXPECT_TRUE(prompts.modals().empty());
    EXPECT_FALSE(calc->cmdEnter->isVisible());
}

TEST_F(HelpMenu, ManualAndVideosOpenOnlyProgramFilesAndWebAddresses)
{
    start(genInfo(0, ""));
    // No manual in this program folder: said, nothing opened.
    choose(2);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_TRUE(messageText(0).endsWith("UserManual.htm cannot be opened.")) << qPrintable(messageText(0));

    // A link that leads out of the program folder is not the manual.
    QDir(folder.path()).mkpath("Help");
    TempFolder outside;
    outside.write("UserManual.htm", "elsewhere");
    // A link inside Help that leads to a file outside the program folder is refused: nothing is
    // opened.
    ASSERT_TRUE(QFile::link(outside.file("UserManual.htm"), folder.file("Help/UserManual.htm")));
    choose(2);
    EXPECT_TRUE(opened.isEmpty());
    QFile::remove(folder.file("Help/UserManual.htm"));
    folder.write("Help/UserManual.htm", "<html></html>");
    choose(2);
    // The real file is opened as a file URL of its canonical path.
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(folder.file("Help/UserManual.htm")).canonicalFilePath()).toString()});

    // The videos address is a setting; only a web address is ever opened.
    opened.clear();
    // With no stored address, the default videos address is an https one.
    choose(5);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("https://"));
    for (const char* address : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)", "https://"}) {
        vb::SaveSetting(vb::App::EXEName(), "Options", "Videos Address", address);
        const size_t before = prompts.msgBoxes().size();
        choose(5);
        EXPECT_EQ(opened.size(), 1) << address;
        EXPECT_EQ(prompts.msgBoxes().size(), before + 1) << address;
    }
    // An http address with a host is accepted and passed on unchanged.
    vb::SaveSetting(vb::App::EXEName(), "Options", "Videos Address", "http://videos.example.org/q");
    choose(5);
    EXPECT_EQ(opened.last(), "http://videos.example.org/q");
}

TEST_F(HelpMenu, TheStatementWarningsManualIsOpenedAsTheMenusIs)
{
    start(genInfo(0, ""));
    // The warning window of a reconciliation, its "User Manual" pressed, then closed.
    const auto pressWarningManual = [this] {
        prompts.answerModal([](QWidget* window) {
            vb::ScriptedPrompts::clickButton(window, "User Manual");
            window->close();
        });
        frmAdHoc::Prompt(w.get());
    };
    // Text of the most recent message box, or empty when there is none.
    const auto lastMessage = [this] { return prompts.msgBoxes().empty() ? QString() : prompts.msgBoxes().back().request.text; };

    // No manual: the same message as the menu's, nothing opened.
    choose(2);
    const QString menuSays = lastMessage();
    ASSERT_TRUE(menuSays.endsWith("UserManual.htm cannot be opened.")) << qPrintable(menuSays);
    // The log is cleared so that only the warning window's message is counted.
    prompts.clearLog();
    pressWarningManual();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(lastMessage(), menuSays);
    EXPECT_TRUE(opened.isEmpty());

    // A manual that is a link out of the program folder: refused the same way.
    QDir(folder.path()).mkpath("Help");
    TempFolder outside;
    outside.write("UserManual.htm", "elsewhere");
    ASSERT_TRUE(QFile::link(outside.file("UserManual.htm"), folder.file("Help/UserManual.htm")));
    prompts.clearLog();
    pressWarningManual();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(lastMessage(), menuSays);
    EXPECT_TRUE(opened.isEmpty());

    // The shipped manual opens, and the window stays for the user's choice.
    QFile::remove(folder.file("Help/UserManual.htm"));
    folder.write("Help/UserManual.htm", "<html></html>");
    pressWarningManual();
    // The real manual opens by the same canonical URL as it does from the menu.
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(folder.file("Help/UserManual.htm")).canonicalFilePath()).toString()});
}
