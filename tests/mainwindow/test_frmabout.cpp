/*
 * Tests the About window: its texts and buttons, the System Info button, the License and home page
 * buttons, and the helpers that tell files inside a folder and web addresses apart. System Info
 * starts a program found through machine-wide values in a settings file. License and home page
 * open a document. The fixture points the window at a temporary system settings file and replaces
 * program starting and document opening with recorders that append to started and opened. TearDown
 * puts all three back so later tests see the real ones.
 */
#include "support/windowfixture_appear.h"

#include "mainwindow/frmabout.h"
#include "mainwindow/openers.h"
#include "platform/system.h"

#include <QUrl>

using namespace Module1Ledgr;

namespace {

// The one message shown whenever System Info starts no program.
const QString kUnavailable = "System Information Is Unavailable At This Time";

class FrmAbout : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        Theme = "Blue";
        frmAbout::SetSystemSettingsFile(system.file("system.ini"));
        vb::SetProgramStarter([this](const QString& path) {
            started << path;
            return true;
        });
        vb::SetDocumentOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        frmAbout::SetSystemSettingsFile(QString());
        vb::SetProgramStarter({});
        vb::SetDocumentOpener({});
        AppearWindowTest::TearDown();
    }
    // The machine-wide values, as the system settings file holds them.
    void writeSystemValues(const QString& msinfoPath, const QString& sharedToolsFolder)
    {
        // Keys write spaces as %20 inside one section; an empty argument leaves its key out
        // entirely, which the cases use for a missing value.
        QByteArray ini = "[SOFTWARE]\n";
        if (!msinfoPath.isEmpty())
            ini += "Microsoft\\Shared%20Tools\\MSINFO\\PATH=" + msinfoPath.toUtf8() + "\n";
        if (!sharedToolsFolder.isEmpty())
            ini += "Microsoft\\Shared%20Tools%20Location\\MSINFO=" + sharedToolsFolder.toUtf8() + "\n";
        system.write("system.ini", ini);
    }
    QString program(const QString& name)
    {
        // A shell script with owner execute permission counts as a program; it is never run, since
        // starting is only recorded.
        system.write(name, "#!/bin/sh\n");
        QFile(system.file(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return system.file(name);
    }
    void pressSysInfo()
    {
        frmAbout about;
        about.Form_Load();
        about.cmdSysInfo->click();
    }

    TempFolder system;
    QStringList started, opened;
};

} // namespace

TEST_F(FrmAbout, ShowsTitleVersionAndTheButtons)
{
    frmAbout about;
    about.Form_Load();
    EXPECT_EQ(about.windowTitle(), "About Quillby");
    EXPECT_EQ(about.lblTitle->text(), "Quillby");
    EXPECT_EQ(about.lblVersion->text(), VersionLine(vb::App::Major(), vb::App::Minor(), vb::App::Revision()));
    EXPECT_TRUE(about.lblDisclaimer->text().startsWith("Warning: "));
    EXPECT_EQ(about.cmdOK->text(), "OK");
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
    EXPECT_EQ(about.Command2->text(), "License");
    EXPECT_EQ(about.Command1->text(), mainwin::HomePageName());
    EXPECT_TRUE(about.windowFlags() & Qt::Tool);
    EXPECT_EQ(VersionLine(1, 0, 0), "Version 1.0.0");
    EXPECT_EQ(VersionLine(2, 10, 3), "Version 2.10.3");
}

TEST_F(FrmAbout, SystemInfoStartsOnlyAnExistingProgramFromTheMachineValues)
{
    struct Case {
        const char* what;
        QString path, folder;
        QStringList expectStarted;
    };
    const QString tool = program("hardinfo");
    const QString toolsFolder = system.path() + "/tools";
    QDir().mkpath(toolsFolder);
    system.write("tools/MSINFO32.EXE", "#!/bin/sh\n");
    QFile(toolsFolder + "/MSINFO32.EXE").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // When the first value is set it is tried alone: a missing file or a non-program there ends
    // the search with no fallback to the second value.
    const Case cases[] = {
        {"first value names a program", tool, toolsFolder, {tool}},
        {"first value names no file: second not tried", system.path() + "/gone", toolsFolder, {}},
        {"first value names a file that is no program", system.file("system.ini"), "", {}},
        // Relative paths would be looked up from the folder the program happens to run in
        // (here the one that holds the program): never started.
        {"first value a relative path", "hardinfo", "", {}},
        {"first value a path from the current folder", "./hardinfo", "", {}},
        {"second value a relative folder", "", "tools", {}},
        {"only the second, with its program", "", toolsFolder, {toolsFolder + "/MSINFO32.EXE"}},
        {"only the second, without the program", "", system.path(), {}},
        {"neither", "", "", {}},
    };
    // The current folder is moved to the one holding hardinfo so the relative paths would resolve;
    // the cases show they are still refused. The old folder is restored after the loop.
    const QString home = QDir::currentPath();
    QDir::setCurrent(system.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        started.clear();
        prompts.clearLog();
        writeSystemValues(c.path, c.folder);
        pressSysInfo();
        EXPECT_EQ(started, c.expectStarted);
        // Every refused case shows the same plain message titled with the program name; a
        // successful start shows none.
        if (c.expectStarted.isEmpty()) {
            ASSERT_EQ(prompts.msgBoxes().size(), 1u);
            const vb::MsgBoxRequest& box = prompts.msgBoxes()[0].request;
            EXPECT_EQ(box.text, kUnavailable);
            EXPECT_EQ(box.icon, vb::MsgIcon::None);
            EXPECT_EQ(box.title, "Quillby");
        } else {
            EXPECT_TRUE(prompts.msgBoxes().empty());
        }
    }
    QDir::setCurrent(home);
    // No system settings file at all.
    QFile::remove(system.file("system.ini"));
    prompts.clearLog();
    pressSysInfo();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(prompts.msgBoxes()[0].request.text, kUnavailable);
}

TEST_F(FrmAbout, LicenseOpensTheShippedTextAndTheHomePageItsAddress)
{
    frmAbout about;
    about.Form_Load();
    about.Command2->click();
    EXPECT_TRUE(opened.isEmpty()); // not in this program folder: said instead
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);

    // Once the licence text exists under Help in the program folder, the same button opens it.
    QDir(folder.path()).mkpath("Help");
    folder.write("Help/Quillby Eula.txt", "licence");
    about.Command2->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("/Help/Quillby Eula.txt")) << qPrintable(opened[0]);

    about.Command1->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], mainwin::HomePageAddress());
}

TEST_F(FrmAbout, OpenersTellProgramFilesAndWebAddressesApart)
{
    folder.write("inside.txt", "x");
    QDir(folder.path()).mkpath("Data");
    // A path through . and .. that ends inside counts; a path that leaves the folder, the folder
    // itself and a missing file do not.
    EXPECT_TRUE(mainwin::IsFileInsideFolder(folder.file("inside.txt"), folder.path()));
    EXPECT_TRUE(mainwin::IsFileInsideFolder(folder.path() + "/./Data/../inside.txt", folder.path()));
    EXPECT_FALSE(mainwin::IsFileInsideFolder(folder.path() + "/../inside.txt", folder.path()));
    EXPECT_FALSE(mainwin::IsFileInsideFolder(folder.path(), folder.path()));
    EXPECT_FALSE(mainwin::IsFileInsideFolder(folder.file("missing.txt"), folder.path()));

    // Only http and https with a host count, ignoring case and surrounding blanks; a missing
    // scheme or host, another scheme or a blank inside the address is refused.
    for (const char* yes : {"https://www.example.org/videos", "http://example.org", " HTTPS://example.org/a "})
        EXPECT_TRUE(vb::IsWebAddress(yes)) << yes;
    for (const char* no : {"", "example.org", "file:///etc/passwd", "ftp://example.org", "https://", "/usr/bin/xterm", "https://example.org/a b"})
        EXPECT_FALSE(vb::IsWebAddress(no)) << no;
}
