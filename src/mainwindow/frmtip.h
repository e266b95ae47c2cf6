// The tips and help window. In tip-of-the-day mode (TipRequested 0) it shows a random topic
// with "Next Tip" and the "Show Tips at Startup" check box; in help mode (TipRequested 1) it
// shows topic TipIndex, captioned "Help", without them. Always shown modally, and discarded
// when closed: open it with frmTip::ShowTip, which loads a fresh window each time.
#pragma once

#include "platform/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

class frmTip : public vb::Form {
    Q_OBJECT
public:
    explicit frmTip(QWidget* owner = nullptr);

    // Creates the window over `owner`, loads it, shows it modally and discards it once closed.
    // Callers set Module1Ledgr::TipRequested (and TipIndex for help) first.
    static void ShowTip(QWidget* owner);

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

    // Topic titles and texts, indexes 0 to 30; TipText fills 1 to 14.
    std::array<QString, 31> TipTitles;
    std::array<QString, 31> TipTexts;

    void TipText();
    void Form_Load();
    void cmdNextTip_Click();
    void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowTopic();
};

// The stored "Show Tips at Startup" option as a whole number (absent: 1; text that is not a
// number: 0, so it opens no tips window).
int ReadShowTipsOption();
// Stores the option as "1" or "0"; false when the store could not be written.
bool SaveShowTipsOption(bool on);
