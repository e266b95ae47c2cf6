// The "WARNING !" window of a reconciliation whose starting balance disagrees with the bank
// statement's: it explains the difference and hands the user's choice ("Use Bank Statement",
// "Correct Register", "Cancel") to the main window's BankstateErr. Closed any other way, no
// choice runs.
#pragma once

#include "platform/controlarray.h"
#include "platform/form.h"

#include <QLabel>
#include <QPushButton>

class frmLedgr1024;

class frmAdHoc : public vb::Form {
    Q_OBJECT
public:
    explicit frmAdHoc(frmLedgr1024* owner);

    // Loads a fresh window over the main window, shows it modally and discards it.
    static void Prompt(frmLedgr1024* owner);

    QLabel* Image1 = nullptr;
    vb::ControlArray<QLabel> lblHint{"lblHint"};
    vb::ControlArray<QPushButton> cmdbserr{"cmdbserr"};
    QPushButton* Command1 = nullptr;

    QString HintText; // the composed explanation

    void Form_Load();
    void cmdbserr_Click(int Index);
    void Command1_Click();

private:
    frmLedgr1024* owner_;
};
