/*
 * Opens program documents and web pages through the desktop, showing a message when one cannot be
 * opened. A document's path is built from AppPath and resolved with links followed. It must be an
 * existing file under the resolved program folder, and the resolved path is what gets opened. Web
 * addresses and the home-page caption are read from the user's settings under "Options", each with
 * a built-in default.
 */
#include "mainwindow/openers.h"

#include "mainwindow/module1ledgr.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"

#include <QDir>
#include <QFileInfo>

namespace mainwin {

namespace {

const QString kOptions = QStringLiteral("Options");

void SayCannotOpen(const QString& what)
{
    vb::MsgBox(QStringLiteral("%1 cannot be opened.").arg(what), vb::vbOKOnly + vb::vbExclamation,
               vb::App::Title());
}

QString Setting(const QString& key, const QString& defaultValue)
{
    return vb::GetSetting(vb::App::EXEName(), kOptions, key, defaultValue);
}

} // namespace

bool IsFileInsideFolder(const QString& path, const QString& folder)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (file.isEmpty() || root.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // The trailing slash stops a sibling folder whose name starts the same from passing, such as
    // "AppData" beside "App".
    return file.startsWith(QDir(root).absolutePath() + u'/');
}

bool OpenProgramDocument(const QString& relative)
{
    const QString path = Module1Ledgr::AppPath + u'/' + relative;
    if (!IsFileInsideFolder(path, Module1Ledgr::AppPath) || !vb::OpenDocument(QFileInfo(path).canonicalFilePath())) {
        SayCannotOpen(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool OpenUserManual()
{
    return OpenProgramDocument(QStringLiteral("Help/UserManual.htm"));
}

bool OpenWebPage(const QString& address)
{
    // The address is trimmed only for opening; the message quotes it as given.
    if (!vb::IsWebAddress(address) || !vb::OpenDocument(address.trimmed())) {
        SayCannotOpen(QStringLiteral("The address \"%1\"").arg(address));
        return false;
    }
    return true;
}

QString VideosAddress()
{
    return Setting(QStringLiteral("Videos Address"), QStringLiteral("https://www.quillby.example/videos"));
}

QString HomePageAddress()
{
    return Setting(QStringLiteral("Home Page Address"), QStringLiteral("https://www.quillby.example/"));
}

QString HomePageName()
{
    return Setting(QStringLiteral("Home Page Name"), QStringLiteral("www.quillby.example"));
}

} // namespace mainwin
