// The start-up object. It shows no window of its own: creating it makes sure the manifest file
// lies beside the program; Form_Load then refuses a small screen, reads the tips option, sets
// AppPath, refuses a second program on the same Data folder (and a start whose lock on it
// cannot be taken), undoes a save that a crash left unfinished (and ends the start when that
// fails), opens and loads the main window and, when the option is on, the tip of the day.
// It owns the main window and the instance lock for the rest of the run.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class frmLedgr1024;

namespace vb {
class InstanceLock;
}

class frmStart {
public:
    enum class Outcome {
        SmallScreen,    // refused: the screen is under 800 x 600 pixels
        AlreadyRunning, // refused: another instance holds the lock
        LockFailed,     // refused: the lock could not be taken, for a reason the message gives
        UndoFailed,     // ended: an unfinished save could not be undone, for a reason the message gives
        Started,        // the main window is loaded and shown
    };

    // Runs Form_Initialize. `lockFolder` is where the single-instance lock lives (empty: the
    // Data folder, so that one program at a time writes it, whoever starts it).
    explicit frmStart(const QString& lockFolder = QString());
    ~frmStart();
    frmStart(const frmStart&) = delete;
    frmStart& operator=(const frmStart&) = delete;

    // Writes the manifest when it is missing and says so.
    void Form_Initialize();
    // The rest of the start-up; returns after the tips window, if any, has closed.
    Outcome Form_Load();

    // The option as read at start-up; only 1 opens the tips window.
    int ShowTipsAtStartup = 0;

    // The main window once Form_Load has started it (nullptr before, after a refusal, or
    // once it has been destroyed).
    frmLedgr1024* mainWindow() const { return m_main.data(); }

    // Undoes a save that a crash or power cut left unfinished in the Data folder, and says so
    // once; run before any data file is opened. A journal that cannot be used is named, and the
    // start goes on (every save refused while it is there). False, after saying why, when the
    // undo failed: nothing may read the files as that save left them.
    static bool RecoverUnfinishedSave(const QString& dataFolder);

    // The manifest beside the program and the text it is written with.
    static QString ManifestPath();
    static QByteArray ManifestText();

private:
    // False when the file could not be written.
    bool WriteManifest(const QString& path);

    QString m_lockFolder;
    std::unique_ptr<vb::InstanceLock> m_lock;
    QPointer<frmLedgr1024> m_main;
};
