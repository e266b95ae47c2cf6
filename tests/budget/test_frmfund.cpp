// The disposable-cash prompt: its answer, texts and background.
#include "budget/frmfund.h"
#include "mainwindow/module1ledgr.h"
#include "mainwindow/themetable.h"
#include "platform/scriptedprompts.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace Module1Ledgr;

namespace {

class FrmFund : public ::testing::Test {
protected:
    // The installer is built from prompts, which is declared before it and so exists first.
    FrmFund() : installer(prompts) {}
    void SetUp() override
    {
        // These are globals the prompt reads; AppPath is cleared in TearDown so it does not leak
        // into other tests.
        AppPath = folder.path();
        Theme = QStringLiteral("Blue");
        FundCancel = 0;
        FundTitle = QStringLiteral("Budget Balance Exceeded");
        // The CRLF pairs show up in the window as plain newlines.
        FundMessage = QStringLiteral("First line. \r\n\r\nLast line.");
    }
    void TearDown() override { AppPath.clear(); }

    // Shows the prompt, lets `act` answer it, and returns FundCancel.
    int promptAnswered(std::function<void(frmFund*)> act)
    {
        prompts.answerModal([&](QWidget* win) {
            auto* fund = qobject_cast<frmFund*>(win);
            // ASSERT_NE leaves only this callback, not the test.
            ASSERT_NE(fund, nullptr);
            seen = fund;
            title = fund->Text2->Text();
            message = fund->Text1->toPlainText();
            caption = fund->windowTitle();
            // The picture is checked while the window is still open.
            hasPicture = !fund->Image1->pixmap().isNull();
            act(fund);
        });
        // Returns once the scripted answer closes the modal window.
        frmFund::Prompt(nullptr);
        return FundCancel;
    }

    TempFolder folder;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer;
    frmFund* seen = nullptr;
    QString title, message, caption;
    bool hasPicture = false;
};

TEST_F(FrmFund, ButtonsAndCloseBoxGiveTheAnswer)
{
    // The preset 1 is overwritten, so 0 here comes from the Enter Transaction button.
    FundCancel = 1; // whatever the caller left, the window starts from 0
    EXPECT_EQ(promptAnswered([](frmFund* f) { vb::ScriptedPrompts::clickButton(f, "Enter Transaction"); }), 0);
    EXPECT_EQ(promptAnswered([](frmFund* f) { vb::ScriptedPrompts::clickButton(f, "Cancel"); }), 1);
    // The close box counts as Cancel.
    EXPECT_EQ(promptAnswered([](frmFund* f) { f->close(); }), 1);
    // No other prompt appeared during the three answers.
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(FrmFund, ShowsHeadingAndMessageUnderAFixedCaption)
{
    promptAnswered([](frmFund* f) { f->Continue_Click(); });
    // The caption stays the same whatever FundTitle holds, which is shown in Text2.
    EXPECT_EQ(caption, "Balance is exceeded");
    EXPECT_EQ(title, "Budget Balance Exceeded");
    EXPECT_EQ(message, "First line. \n\nLast line.");
}

TEST_F(FrmFund, BackgroundIsTheThemesCalcPictureAndPlainWhenMissing)
{
    promptAnswered([](frmFund* f) { f->Continue_Click(); });
    // No theme image folder exists yet in the temp folder.
    EXPECT_FALSE(hasPicture);

    QDir(folder.path()).mkpath(themes::ImageFolder(folder.path()));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The picture is named after the Blue theme set in SetUp.
    ASSERT_TRUE(img.save(themes::ImageFolder(folder.path()) + "Calc Blue.jpg", "JPG"));
    promptAnswered([](frmFund* f) { f->Continue_Click(); });
    EXPECT_TRUE(hasPicture);
}

} // namespace
