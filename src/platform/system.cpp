#include "platform/system.h"

#include "platform/twips.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace vb {

// ---- App ---------------------------------------------------------------------------------

namespace {
QString gAppPath;
QString gAppTitle = QStringLiteral("Quillby");

int versionPart(int index)
{
    const QString v = QCoreApplication::applicationVersion();
    if (v.isEmpty())
        return index == 0 ? 1 : 0;
    return v.split(QLatin1Char('.')).value(index).toInt();
}
} // namespace

QString App::Path() { return gAppPath.isEmpty() ? QCoreApplication::applicationDirPath() : gAppPath; }
void App::SetPath(const QString& folder) { gAppPath = folder; }
QString App::Title() { return gAppTitle; }
void App::SetTitle(const QString& title) { gAppTitle = title; }
QString App::EXEName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }
int App::Major() { return versionPart(0); }
int App::Minor() { return versionPart(1); }
int App::Revision() { return versionPart(2); }

// ---- Screen ------------------------------------------------------------------------------

namespace {
QSize gScreenOverride;

QSize screenPixels()
{
    if (gScreenOverride.isValid() && !gScreenOverride.isEmpty())
        return gScreenOverride;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}
} // namespace

double Screen::Width() { return screenPixels().width() * vb::TwipsPerPixelX(); }
double Screen::Height() { return screenPixels().height() * vb::TwipsPerPixelY(); }
double Screen::TwipsPerPixelX() { return vb::TwipsPerPixelX(); }
double Screen::TwipsPerPixelY() { return vb::TwipsPerPixelY(); }
void Screen::OverrideSizePixels(int width, int height) { gScreenOverride = QSize(width, height); }

// ---- Clipboard ---------------------------------------------------------------------------

void Clipboard::Clear() { QGuiApplication::clipboard()->clear(); }
void Clipboard::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString Clipboard::GetText() { return QGuiApplication::clipboard()->text(); }

// ---- Opening documents and programs --------------------------------------------------------

namespace {
DocumentOpener gOpener;
ProgramStarter gStarter;

bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

bool IsWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void SetDocumentOpener(DocumentOpener opener) { gOpener = std::move(opener); }
void SetProgramStarter(ProgramStarter starter) { gStarter = std::move(starter); }

bool OpenDocument(const QString& pathOrAddress, QString* error)
{
    QUrl target;
    if (IsWebAddress(pathOrAddress)) {
        target = QUrl(pathOrAddress.trimmed(), QUrl::StrictMode);
    } else {
        const QFileInfo file(pathOrAddress);
        if (pathOrAddress.isEmpty() || !file.isFile())
            return refuse(error, QStringLiteral("%1 was not found.").arg(QDir::toNativeSeparators(pathOrAddress)));
        target = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    const bool opened = gOpener ? gOpener(target) : QDesktopServices::openUrl(target);
    if (!opened)
        return refuse(error, QStringLiteral("No program could open %1.").arg(pathOrAddress));
    return true;
}

bool StartProgram(const QString& path, QString* error)
{
    const QFileInfo file(path);
    // A relative path would be looked up from whatever folder the program was started in.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !file.isFile() || !file.isExecutable())
        return refuse(error, QStringLiteral("%1 is not a program.").arg(QDir::toNativeSeparators(path)));
    const QString absolute = file.absoluteFilePath();
    const bool started = gStarter ? gStarter(absolute) : QProcess::startDetached(absolute, QStringList());
    if (!started)
        return refuse(error, QStringLiteral("%1 could not be started.").arg(QDir::toNativeSeparators(path)));
    return true;
}

// ---- Single instance ---------------------------------------------------------------------

namespace {
QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    return folder;
}

QString safeName(const QString& name)
{
    QString safe;
    for (QChar c : name)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}
} // namespace

InstanceLock::InstanceLock(const QString& name, const QString& folder)
    : fileName_(QDir(folder.isEmpty() ? lockFolder() : folder).absoluteFilePath(safeName(name) + QStringLiteral(".lock")))
    , lock_(std::make_unique<QLockFile>(fileName_))
{
    // A running instance may hold its lock for days: only a lock whose process has ended is
    // stale, never one that is merely old.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::acquire() { return lock_->isLocked() || lock_->tryLock(0); }
bool InstanceLock::held() const { return lock_->isLocked(); }
bool InstanceLock::heldElsewhere() const { return !held() && lock_->error() == QLockFile::LockFailedError; }

// ---- Window drag -------------------------------------------------------------------------

void ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

bool StartWindowDrag(QWidget* widget)
{
    if (!widget)
        return false;
    QWindow* handle = widget->window()->windowHandle();
    return handle && handle->startSystemMove();
}

} // namespace vb
