#include "mainwindow/frmstart.h"

#include "mainwindow/frmLedgr1024.h"
#include "ledger/registerreadahead.h"
#include "mainwindow/frmtip.h"
#include "mainwindow/module1ledgr.h"
#include "mainwindow/startsettings.h"
#include "mainwindow/themetable.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/recordcommit.h"
#include "platform/system.h"
#include "platform/vbnumbers.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"
#include "records/geninforec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The side-by-side manifest, as it ships beside the program: 22 lines, each ended by CR LF.
const char* const ManifestContents =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
    "<assemblyIdentity\r\n"
    "version=\"1.0.0.0\"\r\n"
    "processorArchitecture=\"X86\"\r\n"
    "name=\"Company Name.Application Name.Application Title\"\r\n"
    "type=\"win32\"\r\n"
    "/>\r\n"
    "<description>You Application Name Here</description>\r\n"
    "<dependency>\r\n"
    "<dependentAssembly>\r\n"
    "<assemblyIdentity\r\n"
    "type=\"win32\"\r\n"
    "name=\"Microsoft.Windows.Common-Controls\"\r\n"
    "version=\"6.0.0.0\"\r\n"
    "processorArchitecture=\"X86\"\r\n"
    "publicKeyToken=\"6595b64144ccf1df\"\r\n"
    "language=\"*\"\r\n"
    "/>\r\n"
    "</dependentAssembly>\r\n"
    "</dependency>\r\n"
    "</assembly>\r\n";

bool ScreenLargeEnough()
{
    const double across = vb::RoundHalfEven(vb::Screen::Width() / vb::Screen::TwipsPerPixelX());
    const double down = vb::RoundHalfEven(vb::Screen::Height() / vb::Screen::TwipsPerPixelY());
    return across >= 800 && down >= 600;
}

// The main window's pictures and its first register are read on other threads while it builds
// its controls; its theme and data set come from the settings record, read here as the window
// will read it.
void ReadMainWindowFilesAhead(const QString& appPath)
{
    QFile file(rec::GenInfoPath(appPath));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.read(rec::GenInfoRecLen);
    bytes.append(QByteArray(rec::GenInfoRecLen - bytes.size(), '\0')); // a short record reads as zero bytes
    const mainwin::StartSettings settings = mainwin::ReadStartSettings(rec::GenInfoRec::decode(bytes));
    vb::ReadPicturesAhead(themes::MainWindowPictureFiles(appPath, settings.theme));
    ledger::ReadStartRegisterAhead(appPath, settings.sampleMode);
}

} // namespace

frmStart::frmStart(const QString& lockFolder) : m_lockFolder(lockFolder)
{
    Form_Initialize();
}

frmStart::~frmStart()
{
    delete m_main.data();
}

QString frmStart::ManifestPath()
{
    return vb::App::Path() + QLatin1Char('/') + vb::App::EXEName() + QStringLiteral(".exe.Manifest");
}

QByteArray frmStart::ManifestText()
{
    return QByteArray(ManifestContents);
}

bool frmStart::WriteManifest(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = ManifestText();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void frmStart::Form_Initialize()
{
    const QString path = ManifestPath();
    if (QFile::exists(path))
        return;
    // A folder the user may not write to: start without the file, and claim nothing.
    if (!WriteManifest(path))
        return;
    vb::MsgBox(QStringLiteral("Did not find a Manifest file, so one has been created for you.\r\n"
                              "XP styles will be applied next time you run this application"),
               vb::vbOKOnly + vb::vbInformation, QStringLiteral("Application manifest file missing"));
}

bool frmStart::RecoverUnfinishedSave(const QString& dataFolder)
{
    try {
        if (vb::RecoverJournal(dataFolder) == vb::JournalOutcome::RolledBack)
            vb::MsgBox(QStringLiteral("Quillby stopped in the middle of a save when it last ran. "
                                      "The unfinished save was undone."),
                       vb::vbOKOnly + vb::vbInformation, vb::App::Title());
    } catch (const vb::RecordFileError& e) {
        vb::MsgBox(e.message, vb::vbOKOnly + vb::vbCritical, vb::App::Title());
        return !e.endsRun;
    }
    return true;
}

frmStart::Outcome frmStart::Form_Load()
{
    if (!ScreenLargeEnough()) {
        vb::MsgBox(QStringLiteral("Please make your screen resolution 800x600 or higher."),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Screen Resolution too small"));
        return Outcome::SmallScreen;
    }

    ShowTipsAtStartup = ReadShowTipsOption();
    Module1Ledgr::AppPath = vb::Trim(vb::App::Path());

    // One program writes a Data folder: the lock lives in it, whoever runs the program, and has
    // one name, whatever the program file is called (an older copy kept beside a newer one).
    const QString dataFolder = rec::DataFolder(Module1Ledgr::AppPath);
    const QString lockFolder = m_lockFolder.isEmpty() ? dataFolder : m_lockFolder;
    m_lock = std::make_unique<vb::InstanceLock>(QStringLiteral("Quillby"), lockFolder);
    const vb::InstanceLock::Refusal refusal = m_lock->acquire() ? vb::InstanceLock::Refusal::None : m_lock->refusal();
    if (refusal == vb::InstanceLock::Refusal::HeldElsewhere) {
        m_lock.reset();
        vb::MsgBox(QStringLiteral("Quillby is already running"), vb::vbOKOnly,
                   vb::App::Title());
        return Outcome::AlreadyRunning;
    }
    if (refusal == vb::InstanceLock::Refusal::Failed) {
        const QString reason = m_lock->reason();
        m_lock.reset();
        vb::MsgBox(QStringLiteral("Could not lock the Data folder \"%1\" (%2). Start Quillby again once the folder "
                                  "can be locked.").arg(QDir::toNativeSeparators(lockFolder), reason),
                   vb::vbOKOnly + vb::vbCritical, vb::App::Title());
        return Outcome::LockFailed;
    }
    // A folder where no lock can be made cannot take a save's journal either, so nothing is
    // written there; the main window says what is wrong with the folder.
    if (!RecoverUnfinishedSave(dataFolder)) {
        m_lock.reset();
        return Outcome::UndoFailed;
    }

    ReadMainWindowFilesAhead(Module1Ledgr::AppPath);
    m_main = new frmLedgr1024();
    m_main->Form_Load();
    vb::ForgetPicturesReadAhead();
    ledger::ForgetRegisterReadAhead();
    if (m_main)
        m_main->show();

    if (ShowTipsAtStartup == 1 && m_main)
        frmTip::ShowTip(m_main);
    return Outcome::Started;
}
