/*
 * Builds and runs the reconciliation warning window. The constructor lays out a picture covering
 * the window, the hint label, three choice buttons and a manual button, and connects each one.
 * Prompt creates a window, fills it through Form_Load and shows it modally. A choice button closes
 * the window, then passes its index to the owner's BankstateErr.
 */
#include "ledger/frmadhoc.h"

#include "ledger/reconcilemath.h"
#include "mainwindow/frmLedgr1024.h"
#include "mainwindow/openers.h"
#include "mainwindow/themetable.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/system.h"

#include <memory>

// The title bar offers only a close button; owner_ is kept so that a choice can reach the main
// window.
frmAdHoc::frmAdHoc(frmLedgr1024* owner)
    : vb::Form(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner)
{
    setObjectName(QStringLiteral("frmAdHoc"));
    setCaption(QStringLiteral("WARNING !"));
    Move(0, 0, 11400, 6000);

    using vb::ControlKind;
    Image1 = addControl<QLabel>(ControlKind::Image, QStringLiteral("Image1"), -1, nullptr, 0, 0, 11400, 6000);
    Image1->setScaledContents(true);
    QLabel* hint = addMember(lblHint, ControlKind::Label, 0, nullptr, 120, 120, 11100, 5040);
    hint->setText(QStringLiteral("Label1"));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::SetFontName(hint, QStringLiteral("MS Sans Serif"));
    vb::SetFontSize(hint, 8.25f);
    const char* const captions[3] = {"Use Bank Statement", "Correct Register", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        // The buttons sit 2520 apart: index 0 at 240, 1 at 2760 and 2 at 5280. Each index, in
        // caption order, is the value later handed to BankstateErr.
        QPushButton* b = addMember(cmdbserr, ControlKind::CommandButton, i, nullptr, 240 + 2520 * float(i), 5340, 2295, 375);
        b->setText(QString::fromLatin1(captions[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdbserr_Click(i); });
    }
    Command1 = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("Command1"), -1, nullptr, 8865, 5340, 2295, 375);
    Command1->setText(QStringLiteral("User Manual"));
    connect(Command1, &QPushButton::clicked, this, &frmAdHoc::Command1_Click);
}

void frmAdHoc::Prompt(frmLedgr1024* owner)
{
    // The unique_ptr destroys the window once the modal display returns, so each prompt starts
    // from a fresh window.
    auto window = std::make_unique<frmAdHoc>(owner);
    window->Form_Load();
    vb::ShowModal(window.get());
}

void frmAdHoc::Form_Load()
{
    using namespace Module1Ledgr;
    // The text is composed before scaling and centring, then placed in the one hint label, created
    // at index 0.
    HintText = ledger::DisagreementText(StartBalDiff, RegStartBal);
    ScaleToScreen(*this);
    CenterForm(*this);
    lblHint[0]->setText(HintText);
    // A missing picture leaves the window plain.
    Image1->setPixmap(vb::LoadPicture(themes::ImageFolder(AppPath) +
                                      themes::ThemePictureFile(themes::SmallWindowPrefix, Theme)));
}

void frmAdHoc::cmdbserr_Click(int Index)
{
    // The window is unloaded first, which ends its modal display; the choice is then carried out.
    close();
    owner_->BankstateErr(Index);
}

void frmAdHoc::Command1_Click()
{
    mainwin::OpenUserManual();
}
