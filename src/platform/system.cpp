/*
 * Gathers small platform services behind plain calls: the application's folder, title and version,
 * the screen size in twips, the clipboard, opening documents and starting programs, a
 * single-instance lock, and moving a window. Several services keep file-local state that tests can
 * replace (a folder, a screen size, an opener, a starter), and each falls back to the real
 * platform when it is unset. InstanceLock takes an exclusive flock on the lock file's folder, then
 * rewrites the lock file to name the holder. It keeps the folder's descriptor open for its whole
 * life, because closing it drops the lock.
 */
#include "platform/system.h"

#include "platform/recordfile.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

// ---- App ---------------------------------------------------------------------------------

namespace {
QString gAppPath;
QString gAppTitle = QStringLiteral("Quillby");

// No version set reads as 1.0.0. A part that is missing or not a number gives 0: '2.5' has
// Revision 0.
int versionPart(int index)
{
    const QString v = QCoreApplication::applicationVersion();
    if (v.isEmpty())
        return index == 0 ? 1 : 0;
    return v.split(QLatin1Char('.')).value(index).toInt();
}
} // namespace

// An empty folder set here falls back to the executable's own folder.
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
    // The override is used only when both sides are positive, so OverrideSizePixels(0, 0) goes
    // back to the real screen.
    if (gScreenOverride.isValid() && !gScreenOverride.isEmpty())
        return gScreenOverride;
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, 1024 x 768 pixels are assumed.
    return s ? s->geometry().size() : QSize(1024, 768);
}
} // namespace

// Pixels times twips per pixel: at 15 twips a pixel, 1024 pixels give 15360 twips.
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
    // StrictMode leaves a malformed address invalid instead of repairing it. Only http or https
    // with a host counts, so 'http:foo' is taken as a path.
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
        // The trimmed text is used, the same text IsWebAddress accepted.
        target = QUrl(pathOrAddress.trimmed(), QUrl::StrictMode);
    } else {
        const QFileInfo file(pathOrAddress);
        // Anything else is taken as a file path. A folder or a missing path is refused before any
        // opener is asked.
        if (pathOrAddress.isEmpty() || !file.isFile())
            return refuse(error, QStringLiteral("%1 was not found.").arg(QDir::toNativeSeparators(pathOrAddress)));
        target = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    // An opener set by a test replaces the desktop services; either way only success or failure
    // comes back.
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
    // Started with no arguments and not waited for.
    const bool started = gStarter ? gStarter(absolute) : QProcess::startDetached(absolute, QStringList());
    if (!started)
        return refuse(error, QStringLiteral("%1 could not be started.").arg(QDir::toNativeSeparators(path)));
    return true;
}

// ---- Single instance ---------------------------------------------------------------------

namespace {
QString safeName(const QString& name)
{
    QString safe;
    for (QChar c : name)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

// Makes the lock file anew, naming this process and host, readable by every user. Called only
// with the folder locked, so no other start is at work on the path meanwhile. What was there
// goes by its name alone: a link, not what it points at; one name of a file with others, which
// keep it as it was.
void nameTheHolder(const QByteArray& path)
{
    (void)::unlink(path.constData());
    // O_EXCL and O_NOFOLLOW refuse anything that appeared at the path after the unlink, links
    // included. The file then stays unwritten, and acquire still succeeds.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)::fchmod(fd, 0644); // whatever the umask
    const QByteArray holder =
        QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    (void)!::write(fd, holder.constData(), size_t(holder.size()));
    ::close(fd);
}

// Whether an earlier build, which locks the lock file itself rather than the folder, runs on it.
bool HeldByAnEarlierBuild(const QByteArray& path)
{
    // A lock file that is missing or cannot be opened counts as not held.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only EWOULDBLOCK counts as another holder; any other flock error counts as free. A lock won
    // here is dropped again by the close.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}
} // namespace

InstanceLock::InstanceLock(const QString& name, const QString& folder)
    : fileName_(QDir(folder).absoluteFilePath(safeName(name) + QStringLiteral(".lock")))
{
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_); // drops the lock
}

bool InstanceLock::refuse(Refusal refusal, const QString& reason)
{
    refusal_ = refusal;
    // A reason is kept only for Failed. HeldElsewhere and FolderUnwritable drop any reason passed
    // in.
    reason_ = refusal == Refusal::Failed ? reason : QString();
    return false;
}

bool InstanceLock::acquire()
{
    // Acquiring again while the lock is held succeeds at once and touches no files.
    if (fd_ >= 0)
        return true;
    refusal_ = Refusal::None;
    reason_.clear();
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName_).absolutePath());
    // The lock goes on the folder, not on the file, so it holds even while nameTheHolder deletes
    // and remakes the file.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that cannot be opened but can be written (no read right) could take a second
        // program's saves: no lock there is a refusal.
        const int error = errno;
        if (::access(folder.constData(), W_OK) == 0)
            return refuse(Refusal::Failed, SystemReason(error));
        // A folder this process can neither open nor write cannot take saves, so it is reported as
        // unwritable rather than as a failure.
        return refuse(Refusal::FolderUnwritable);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK means another process holds the folder.
        return refuse(error == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::Failed, SystemReason(error));
    }
    const QByteArray lockFile = QFile::encodeName(fileName_);
    // Checked only after the folder is locked: a process that locks the file itself also blocks
    // this start.
    if (HeldByAnEarlierBuild(lockFile)) {
        ::close(fd);
        return refuse(Refusal::HeldElsewhere);
    }
    // The descriptor stays open for the object's life; the destructor's close releases the lock.
    fd_ = fd;
    nameTheHolder(lockFile);
    return true;
}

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
    // Hands the move to the window system. False when the widget has no native window yet, or when
    // the platform refuses the move.
    return handle && handle->startSystemMove();
}

} // namespace vb
