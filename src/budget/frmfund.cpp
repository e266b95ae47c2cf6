/*
 * Builds the "Balance is exceeded" window and hands its answer back through
 * Module1Ledgr::FundCancel. Prompt makes a fresh window, loads it, shows it modally and discards
 * it afterwards. Form_Load resets FundCancel and FundAnswered before filling the texts from
 * FundMessage and FundTitle. Each button sets FundCancel (0 to enter, 1 to cancel), marks
 * FundAnswered as -1 and closes. A close without a button reaches Form_Unload with FundAnswered
 * still 0, which counts as a cancel.
 */
#include "budget/frmfund.h"

#include "mainwindow/module1ledgr.h"
#include "mainwindow/themetable.h"
#include "platform/pictures.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <memory>

namespace {

void SetFont(QWidget* w, float points)
{
    vb::SetFontName(w, QStringLiteral("MS Sans Serif"));
    vb::SetFontSize(w, points);
    vb::SetFontBold(w, true);
}

} // namespace

frmFund::frmFund(QWidget* owner)
    : vb::Form(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFund"));
    setCaption(QStringLiteral("Balance is exceeded"));
    Move(0, 0, 4905, 3390);

    using vb::ControlKind;
    Image1 = addControl<QLabel>(ControlKind::Image, QStringLiteral("Image1"), -1, nullptr, 0, 0, 6795, 5205);
    Image1->setScaledContents(true);
    Text2 = addControl<vb::TextBox>(ControlKind::TextBox, QStringLiteral("Text2"), -1, nullptr, 150, 240, 4605, 375);
    Text2->setText(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    SetFont(Text2, 9.75f);
    Text1 = addControl<QTextEdit>(ControlKind::TextBox, QStringLiteral("Text1"), -1, nullptr, 90, 750, 4665, 1875);
    Text1->setPlainText(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    SetFont(Text1, 9.75f);
    Cancel = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("Cancel"), -1, nullptr, 180, 2970, 915, 285);
    Cancel->setText(QStringLiteral("Cancel"));
    SetFont(Cancel, 8.25f);
    Continue = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("Continue"), -1, nullptr, 2820, 2970, 1785, 285);
    Continue->setText(QStringLiteral("Enter Transaction"));
    SetFont(Continue, 8.25f);

    setTabOrder(Continue, Cancel);
    setTabOrder(Cancel, Text1);
    setTabOrder(Text1, Text2);

    connect(Continue, &QPushButton::clicked, this, &frmFund::Continue_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmFund::Cancel_Click);
}

void frmFund::Prompt(QWidget* owner)
{
    auto prompt = std::make_unique<frmFund>(owner);
    prompt->Form_Load();
    // If the modal window was only hidden, FundAnswered is still 0, and the unload below records a
    // cancel.
    vb::ShowModal(prompt.get());
    // A window hidden without being closed has not been unloaded yet.
    if (prompt->FundAnswered == 0)
        prompt->Form_Unload();
}

void frmFund::Form_Load()
{
    using namespace Module1Ledgr;
    FundCancel = 0;
    FundAnswered = 0;
    // The message is stored with CR LF breaks; they become single line breaks for the text box.
    Text1->setPlainText(QString(FundMessage).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Text2->setText(FundTitle);
    // A missing picture leaves the window plain.
    Image1->setPixmap(vb::LoadPicture(themes::ImageFolder(AppPath) +
                                      themes::ThemePictureFile(themes::SmallWindowPrefix, Theme)));
    // Scaling comes before centring, so the window is centred at its final size.
    ScaleToScreen(*this);
    CenterForm(*this);
    Continue->setFocus();
}

void frmFund::Continue_Click()
{
    Module1Ledgr::FundCancel = 0;
    FundAnswered = -1;
    close();
}

void frmFund::Cancel_Click()
{
    Module1Ledgr::FundCancel = 1;
    FundAnswered = -1;
    close();
}

void frmFund::Form_Unload()
{
    // Only a close without a button answer turns into a cancel; after a button, FundCancel keeps
    // what the button set.
    if (FundAnswered == 0)
        Module1Ledgr::FundCancel = 1;
}

void frmFund::closeEvent(QCloseEvent* e)
{
    // Every close, including one from a button, runs the unload step before the window is accepted
    // as closed.
    Form_Unload();
    e->accept();
}
