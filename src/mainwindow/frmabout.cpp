/*
 * Builds and runs the About box. The constructor lays out the labels, a two-line etched separator
 * and four buttons, then sets their tab order and click handlers. ShowAbout makes a new window,
 * lets Form_Load fill in the theme picture, size, position, title and version, and shows it
 * modally. The System Info button looks up the tool's location in a settings file that stands in
 * for the machine-wide store, and shows a message when nothing starts. That file's name is kept in
 * one file-scope string that every frmAbout shares.
 */
#include "mainwindow/frmabout.h"

#include "mainwindow/dialogkeys.h"
#include "mainwindow/module1ledgr.h"
#include "mainwindow/openers.h"
#include "mainwindow/themetable.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/system.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>
#include <memory>

namespace {

// An empty name means SystemSettingsFile falls back to the system-scope settings file.
QString gSystemSettingsFile;

const QString kDisclaimer = QStringLiteral(
    "Warning: Quillby keeps your records as they are entered and comes without any warranty. "
    "Keep copies of the Data folder and check your balances against your bank statements: "
    "the makers of Quillby cannot be held liable for any loss that comes from its use.");

} // namespace

QString VersionLine(int major, int minor, int revision)
{
    // For example, 2, 5 and 11 give "Version 2.5.11".
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* owner)
    : vb::Form(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setCaption(QStringLiteral("About"));
    // This is the design size. Form_Load scales it to the screen, centres the window and then
    // fixes its size.
    Move(0, 0, 7245, 6345);

    using vb::ControlKind;
    // Image1 spans the whole form and stretches whatever picture Form_Load gives it.
    Image1 = addControl<QLabel>(ControlKind::Image, QStringLiteral("Image1"), -1, nullptr, 0, 0, 7320, 6975);
    Image1->setScaledContents(true);
    lblTitle = addControl<QLabel>(ControlKind::Label, QStringLiteral("lblTitle"), -1, nullptr, 600, 240, 2895, 270);
    lblTitle->setText(QStringLiteral("Application Title"));
    vb::SetFontBold(lblTitle, true);
    vb::SetFontSize(lblTitle, 12);
    lblVersion = addControl<QLabel>(ControlKind::Label, QStringLiteral("lblVersion"), -1, nullptr, 630, 750, 3885, 225);
    lblVersion->setText(QStringLiteral("Version"));
    lblDisclaimer = addControl<QLabel>(ControlKind::Label, QStringLiteral("lblDisclaimer"), -1, nullptr, 630, 3510, 4170, 2415);
    lblDisclaimer->setText(kDisclaimer);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {lblTitle, lblVersion, lblDisclaimer})
        vb::SetForeColor(label, Qt::black);

    // An etched separator: a white line under a grey one.
    vb::LineControl* white = addLine(QStringLiteral("Line1"), 0, nullptr, 420, 3120, 6780, 3120);
    white->setBorderColor(0xFFFFFF);
    white->setBorderWidth(2);
    Line1.add(0, white);
    // Both lines are named Line1 and kept in the Line1 array at indices 0 and 1. The grey line
    // ends 30 units short of the white one.
    vb::LineControl* grey = addLine(QStringLiteral("Line1"), 1, nullptr, 420, 3120, 6750, 3120);
    grey->setBorderColor(0x808080);
    Line1.add(1, grey);

    cmdOK = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("cmdOK"), -1, nullptr, 5580, 5580, 1425, 345);
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("cmdSysInfo"), -1, nullptr, 5520, 3570, 1485, 345);
    cmdSysInfo->setText(QStringLiteral("&System Info..."));
    Command2 = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("Command2"), -1, nullptr, 5550, 4170, 1455, 375);
    Command2->setText(QStringLiteral("License"));
    Command1 = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("Command1"), -1, nullptr, 3960, 150, 2625, 345);
    // The caption comes from HomePageName, while Command1_Click opens HomePageAddress.
    Command1->setText(mainwin::HomePageName());

    // Tab goes from OK to System Info, then the home-page button, then License.
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, Command1);
    setTabOrder(Command1, Command2);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAbout::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
}

void frmAbout::ShowAbout(QWidget* owner)
{
    auto about = std::make_unique<frmAbout>(owner);
    // The constructor leaves placeholder title and version texts, so Form_Load must run before the
    // window is shown. The unique_ptr deletes the window once ShowModal returns.
    about->Form_Load();
    vb::ShowModal(about.get());
}

void frmAbout::Form_Load()
{
    using namespace Module1Ledgr;
    Image1->setPixmap(vb::LoadPicture(themes::ImageFolder(AppPath) +
                                      themes::ThemePictureFile(themes::SmallWindowPrefix, Theme)));
    ScaleToScreen(*this);
    CenterForm(*this);
    // The size is fixed only after scaling, so the scaled layout cannot be resized.
    setFixedSize(size());
    setCaption(QStringLiteral("About ") + vb::App::Title());
    lblVersion->setText(VersionLine(vb::App::Major(), vb::App::Minor(), vb::App::Revision()));
    lblTitle->setText(vb::App::Title());
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::Command2_Click()
{
    mainwin::OpenProgramDocument(QStringLiteral("Help/Quillby Eula.txt"));
}

void frmAbout::Command1_Click()
{
    mainwin::OpenWebPage(mainwin::HomePageAddress());
}

void frmAbout::StartSysInfo()
{
    QString path;
    bool started = false;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)) {
        // If the tool fails to launch, started stays false and the message below is shown, just as
        // when no path is found.
        started = vb::StartProgram(path);
    } else if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), path)) {
        // This value names a folder, so the program's file name is appended to it.
        started = vb::StartProgram(path + QStringLiteral("/MSINFO32.EXE"));
    }
    if (!started)
        vb::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), vb::vbOKOnly, vb::App::Title());
}

bool frmAbout::GetKeyValue(int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) const
{
    KeyVal.clear();
    const QString file = SystemSettingsFile();
    // KeyVal was already cleared, so any other root or a missing file returns false with KeyVal
    // empty.
    if (KeyRoot != HKEY_LOCAL_MACHINE || !QFileInfo(file).isFile())
        return false;
    const QSettings store(file, QSettings::IniFormat);
    // For example, "SOFTWARE\Microsoft\Shared Tools\MSINFO" with "PATH" becomes the key
    // "SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH".
    const QString key = QString(KeyName).replace(u'\\', u'/') + u'/' + SubKeyRef;
    const QString value = store.value(key).toString();
    // A read error and an empty value both count as absent.
    if (store.status() != QSettings::NoError || value.isEmpty())
        return false;
    KeyVal = value;
    return true;
}

void frmAbout::SetSystemSettingsFile(const QString& file)
{
    gSystemSettingsFile = file;
}

QString frmAbout::SystemSettingsFile()
{
    if (!gSystemSettingsFile.isEmpty())
        return gSystemSettingsFile;
    // This is used when no name has been set: the system-scope INI settings file for the given
    // organization and application.
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Quillby"), QStringLiteral("Quillby"))
        .fileName();
}

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    // Keys that DefaultCancelKey handles for this form and cmdOK never reach the base form's
    // handler.
    if (!mainwin::DefaultCancelKey(e, this, cmdOK))
        vb::Form::keyPressEvent(e);
}
