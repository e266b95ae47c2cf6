// Services of the desktop: the program's own facts, the screen, the clipboard, opening
// documents and web pages, starting another program, single-instance detection, and window
// dragging with the release of the mouse before it. Each has a hook or override so that tests
// never touch the real desktop.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

namespace vb {

// The program's own facts.
struct App {
    // The folder of the executable (settable for tests; empty goes back to the real one).
    static QString Path();
    static void SetPath(const QString& folder);
    // The application title ("Quillby" unless set).
    static QString Title();
    static void SetTitle(const QString& title);
    // The executable's file name without its extension.
    static QString EXEName();
    // Version numbers from the application version "major.minor.revision" (1.0.0 when unset).
    static int Major();
    static int Minor();
    static int Revision();
};

// The primary screen's size in twips; twips per pixel are those of twips.h.
struct Screen {
    static double Width();
    static double Height();
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    // For tests: the screen size in pixels (0, 0 goes back to the real screen).
    static void OverrideSizePixels(int width, int height);
};

// The text clipboard.
struct Clipboard {
    static void Clear();
    static void SetText(const QString& text);
    static QString GetText();
};

// Whether `address`, blanks around it aside, is a whole http or https address with a host.
bool IsWebAddress(const QString& address);

// Opens an existing file with its associated program, or an http/https address in the web
// browser, without waiting. Anything else is refused (false, with the reason in `error`).
bool OpenDocument(const QString& pathOrAddress, QString* error = nullptr);
// What actually opens the document (QDesktopServices::openUrl unless a test set another;
// an empty function goes back to it).
using DocumentOpener = std::function<bool(const QUrl&)>;
void SetDocumentOpener(DocumentOpener opener);

// Starts the program at `path` detached, as a normal window, without waiting. Refused unless
// the path is an absolute path to an existing executable file.
bool StartProgram(const QString& path, QString* error = nullptr);
using ProgramStarter = std::function<bool(const QString& path)>;
void SetProgramStarter(ProgramStarter starter);

// One running program per folder: the first acquire locks the folder itself, with an advisory
// lock of the operating system held until the object is destroyed (or the process ends); an
// acquire on the same folder by another object or process, of any user, is refused, whatever was
// done to the lock file meanwhile, and so is one while an earlier build, which locked the lock
// file itself, holds it. The lock file beside it only names the holder, its process id
// and host, for whoever looks: each holder makes it anew, never through a link or another name of
// a file, and where none can be made (a read-only folder, a folder in its place) the folder lock
// holds alone.
class InstanceLock {
public:
    // Why the last acquire did not take the lock.
    enum class Refusal {
        None,             // it was taken (or never tried)
        HeldElsewhere,    // another program holds it
        FolderUnwritable, // the folder is missing, or can neither be opened nor written: no lock
                          // can be had, and no save made
        Failed,           // the folder would not lock, with the system's reason in reason()
    };

    // `name` becomes the lock file's name in `folder`.
    InstanceLock(const QString& name, const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object holds the lock now (tries to take it when it does not).
    bool acquire();
    bool held() const { return fd_ >= 0; }
    Refusal refusal() const { return refusal_; }
    bool heldElsewhere() const { return refusal_ == Refusal::HeldElsewhere; }
    // The system's reason of a Failed acquire ("No locks available").
    QString reason() const { return reason_; }
    QString fileName() const { return fileName_; }

private:
    bool refuse(Refusal refusal, const QString& reason = QString());

    QString fileName_;
    int fd_ = -1; // the folder, locked
    Refusal refusal_ = Refusal::None;
    QString reason_;
};

// Takes the mouse back from a control still holding it (a pressed button), so that the window
// manager can have the pointer; done before a drag.
void ReleaseCapture();

// Lets the window manager move the widget's window as if its title bar were pressed. False
// (and nothing happens) where the platform cannot do it, as on the offscreen platform.
bool StartWindowDrag(QWidget* widget);

} // namespace vb
