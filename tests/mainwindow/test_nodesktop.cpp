// The built program started where there is no desktop to show its windows on.
#include "support/testpaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// It says so in a sentence of its own and ends with an error status, not with the toolkit's
// abort.
TEST(NoDesktopSession, TheProgramSaysItNeedsOneAndEnds)
{
    struct Case {
        const char* what;
        QString platform; // QT_QPA_PLATFORM, unset when empty
    };
    const Case cases[] = {
        {"no window system named", ""},
        {"X named", "xcb"},
        {"Wayland, then X named", "wayland;xcb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("HOME", qEnvironmentVariable("HOME"));
        if (!c.platform.isEmpty())
            env.insert("QT_QPA_PLATFORM", c.platform);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(testpaths::AppDir() + "/Quillby", QStringList());
        ASSERT_TRUE(program.waitForStarted()) << "the program is not built";
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished();
            FAIL() << "the program did not end";
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError(),
                  "Quillby needs a desktop session to run: start it from the desktop, or set DISPLAY or "
                  "WAYLAND_DISPLAY.\n");
    }
}
