// The About box: the program's title and version and a warning over the theme's picture, with
// "OK", "&System Info..." (the system-information tool), "License" (the licence text in the help
// folder) and the home-page button. Shown modally and discarded when closed: open it with
// frmAbout::ShowAbout, which loads a fresh window each time.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

class frmAbout : public vb::Form {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    static void ShowAbout(QWidget* owner);

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    vb::ControlArray<vb::LineControl> Line1{QStringLiteral("Line1")};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Command2_Click();
    void Command1_Click();
    void StartSysInfo();

    // The machine-wide values that say where the system-information tool is. They stand in a
    // read-only system settings file: group KeyName (its "\" as "/"), key SubKeyRef. Only the
    // machine-wide root is read; true with the value in KeyVal, else false and KeyVal "".
    static constexpr int32_t HKEY_LOCAL_MACHINE = int32_t(0x80000002);
    bool GetKeyValue(int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) const;
    // The system settings file (an empty name goes back to the system's own).
    static void SetSystemSettingsFile(const QString& file);
    static QString SystemSettingsFile();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// "Version " and the program's major, minor and revision numbers.
QString VersionLine(int major, int minor, int revision);
