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

// Opens the lock file without following a link and without waiting on a pipe. Only a regular
// file or a folder is ever locked; a link or any other node in its place is only in the way and
// is removed (never what it points at). A file that cannot be opened even to read belongs to no
// running instance, which leaves its file readable to all: it is made anew.
int InstanceLock::openLockFile(int& error) const
{
    const QByteArray path = QFile::encodeName(fileName_);
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        ::unlink(path.constData());
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    const auto tryOpen = [&](int flags) {
        const int fd = ::open(path.constData(), flags | kFlags, 0644);
        error = fd < 0 ? errno : 0;
        return fd;
    };
    int fd = tryOpen(O_RDWR | O_CREAT);
    if (fd < 0 && error == EISDIR)
        fd = tryOpen(O_RDONLY | O_DIRECTORY);
    if (fd < 0 && error == EACCES)
        fd = tryOpen(O_RDONLY);
    // The reason stays the open's: a folder in the way cannot be unlinked, and that says less.
    if (fd < 0 && error == EACCES && ::unlink(path.constData()) == 0)
        fd = tryOpen(O_RDWR | O_CREAT | O_EXCL);
    // A lock file that is also another name of a file elsewhere (a hard link) is not the
    // program's to cut, write or open up: only that name goes, and the lock file is made anew.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1) {
        ::close(fd);
        fd = ::unlink(path.constData()) == 0 ? tryOpen(O_RDWR | O_CREAT | O_EXCL) : -1;
        if (fd < 0 && error == 0)
            error = errno;
    }
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) ||
        (S_ISREG(st.st_mode) && st.st_nlink > 1)) {
        error = EINVAL; // replaced by some other node since it was looked at
        ::close(fd);
        return -1;
    }
    return fd;
}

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

bool InstanceLock::refuse(Refusal refusal, int error)
{
    refusal_ = refusal;
    reason_ = refusal == Refusal::Failed ? SystemReason(error) : QString();
    return false;
}

bool InstanceLock::acquire()
{
    if (fd_ >= 0)
        return true;
    refusal_ = Refusal::None;
    reason_.clear();
    int error = 0;
    const int fd = openLockFile(error);
    if (fd < 0) {
        // Only where nothing can be written is there no lock to be had; anywhere else the
        // lock file is in the way of it.
        const QByteArray folder = QFile::encodeName(QFileInfo(fileName_).absolutePath());
        if (error != EROFS && ::access(folder.constData(), W_OK) == 0)
            return refuse(Refusal::Failed, error);
        // A folder where no file can be made may still hold files that can be written: the
        // folder itself is locked then, where it can be opened.
        const int folderFd = OpenFolder();
        if (folderFd < 0)
            return refuse(Refusal::FolderUnwritable);
        if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            ::close(folderFd);
            return refuse(error == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::FolderUnwritable);
        }
        fd_ = folderFd;
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        return refuse(error == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::Failed, error);
    }
    if (FolderHeld()) { // by a program that found the folder read-only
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
