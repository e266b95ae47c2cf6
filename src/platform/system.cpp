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
#include <QStandardPaths>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
{
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_); // drops the lock
}

namespace {
// Never through a link, never waiting on a pipe.
constexpr int kLockOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
// Looks at a lock file that keeps being replaced before the start gives up.
constexpr int kLockTries = 5;

// What is at the lock's path, opened to be locked: the open file or folder, or why not.
struct LockFileOpen {
    int fd = -1;
    int error = 0;
    bool changed = false; // made, removed or replaced between the look and the open: look again
};

// An open's result; `changedMeanwhile` are the errors that only say the path changed since it
// was looked at.
LockFileOpen opened(int fd, std::initializer_list<int> changedMeanwhile)
{
    if (fd >= 0)
        return {fd, 0, false};
    const int error = errno;
    return {-1, error, std::find(changedMeanwhile.begin(), changedMeanwhile.end(), error) != changedMeanwhile.end()};
}

// A new lock file, made only where nothing is.
LockFileOpen createLockFile(const char* path)
{
    return opened(::open(path, O_RDWR | O_CREAT | O_EXCL | kLockOpenFlags, 0644), {EEXIST});
}

// Removes the name at the path (never what a link points at) and makes the lock file anew.
LockFileOpen replaceLockFile(const char* path)
{
    if (::unlink(path) != 0 && errno != ENOENT)
        return {-1, errno, false};
    return createLockFile(path);
}

// Opens what is at the lock's path so that the lock can be tried on it. Nothing another program
// may hold is removed here: that is judged only once the lock is taken.
LockFileOpen openLockFile(const char* path)
{
    struct stat st {};
    if (::lstat(path, &st) != 0) {
        if (errno != ENOENT)
            return {-1, errno, false};
        // Nothing there yet (a missing folder says so when the file is made).
        return createLockFile(path);
    }
    if (S_ISDIR(st.st_mode)) {
        // A folder in the lock file's place cannot be removed with what it may hold: it is
        // locked itself.
        return opened(::open(path, O_RDONLY | O_DIRECTORY | kLockOpenFlags), {ENOENT, ENOTDIR, ELOOP});
    }
    if (!S_ISREG(st.st_mode)) {
        // A link, pipe or device is never a lock a program holds (only a regular file or a
        // folder is locked): it is only in the way.
        return replaceLockFile(path);
    }
    // A regular file is opened as it is. Another user's lock file opens only to read, which is
    // enough to lock it.
    int fd = ::open(path, O_RDWR | kLockOpenFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path, O_RDONLY | kLockOpenFlags);
    if (fd >= 0 || errno != EACCES)
        return opened(fd, {ENOENT, ELOOP});
    // Not even readable: no program holds it, as a running one leaves its lock file readable to
    // every user.
    return replaceLockFile(path);
}

// What a lock just taken on `fd`, opened from `path`, is worth.
enum class Locked {
    TheLock,    // the path still names it, and only it
    Stale,      // the path names another file now (replaced between the open and the lock), or
                // a pipe or device slipped in between the look and the open
    SecondName, // a regular file with another name elsewhere (a hard link)
};

Locked whatWasLocked(const char* path, int fd)
{
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) != 0 || ::lstat(path, &named) != 0 || locked.st_dev != named.st_dev ||
        locked.st_ino != named.st_ino || !(S_ISREG(locked.st_mode) || S_ISDIR(locked.st_mode)))
        return Locked::Stale;
    return S_ISREG(locked.st_mode) && locked.st_nlink > 1 ? Locked::SecondName : Locked::TheLock;
}
} // namespace

int InstanceLock::OpenFolder() const
{
    return ::open(QFile::encodeName(QFileInfo(fileName_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether another program holds the lock on the folder itself; tried, and let go at once.
bool InstanceLock::FolderHeld() const
{
    const int folderFd = OpenFolder();
    if (folderFd < 0)
        return false;
    const bool held = ::flock(folderFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(folderFd); // closing lets go of a lock taken here
    return held;
}

bool InstanceLock::refuse(Refusal refusal, const QString& reason)
{
    refusal_ = refusal;
    reason_ = refusal == Refusal::Failed ? reason : QString();
    return false;
}

bool InstanceLock::acquire()
{
    if (fd_ >= 0)
        return true;
    refusal_ = Refusal::None;
    reason_.clear();
    const QByteArray path = QFile::encodeName(fileName_);
    for (int tries = 0; tries < kLockTries; ++tries) {
        const LockFileOpen lockFile = openLockFile(path.constData());
        if (lockFile.changed)
            continue;
        if (lockFile.fd < 0)
            return lockFolderItself(lockFile.error);
        if (::flock(lockFile.fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(lockFile.fd);
            return refuse(error == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::Failed, SystemReason(error));
        }
        switch (whatWasLocked(path.constData(), lockFile.fd)) {
        case Locked::TheLock:
            return hold(lockFile.fd);
        case Locked::Stale:
            ::close(lockFile.fd);
            continue;
        case Locked::SecondName: {
            // Held here, so no other program holds it: the lock file is made anew, and the other
            // name is left as it was. The name is cut while the lock is still held, so that no
            // other start takes this file for the lock meanwhile.
            const int error = ::unlink(path.constData()) == 0 ? 0 : errno;
            ::close(lockFile.fd);
            if (error != 0)
                return lockFolderItself(error);
            continue;
        }
        }
    }
    return refuse(Refusal::Failed, QStringLiteral("Replaced by another file on every try"));
}

// Where no lock file can be made or opened (`error` says why).
bool InstanceLock::lockFolderItself(int error)
{
    // Only where nothing can be written is there no lock file to be had; anywhere else the
    // lock file is in the way of it.
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName_).absolutePath());
    if (error != EROFS && ::access(folder.constData(), W_OK) == 0)
        return refuse(Refusal::Failed, SystemReason(error));
    // A folder where no file can be made may still hold files that can be written: the folder
    // itself is locked then, where it can be opened.
    const int folderFd = OpenFolder();
    if (folderFd < 0)
        return refuse(Refusal::FolderUnwritable);
    if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        const int flockError = errno;
        ::close(folderFd);
        return refuse(flockError == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::FolderUnwritable);
    }
    fd_ = folderFd;
    return true;
}

// Keeps the lock just taken on `fd`, unless a program that found the folder read-only holds the
// folder itself, and names the holder in the lock file.
bool InstanceLock::hold(int fd)
{
    if (FolderHeld()) {
        ::close(fd);
        return refuse(Refusal::HeldElsewhere);
    }
    fd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Readable by every user, so that another login's start finds the lock held.
        (void)::fchmod(fd, 0644);
        const QByteArray holder =
            QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0)
            (void)!::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
    }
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
    return handle && handle->startSystemMove();
}

} // namespace vb
