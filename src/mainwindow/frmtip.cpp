/*
 * Builds the tips and help window, draws its owl picture, and reads and stores the "Show Tips at
 * Startup" option under the program's settings. ShowTip creates the window, runs Form_Load and
 * then shows it modally. Form_Load picks the starting topic from the shared
 * Module1Ledgr::TipRequested and TipIndex. ShowTopic and cmdNextTip_Click then read and move
 * TipIndex, while the check box's click stores the option.
 */
#include "mainwindow/frmtip.h"

#include "mainwindow/dialogkeys.h"
#include "mainwindow/module1ledgr.h"
#include "mainwindow/themetable.h"
#include "mainwindow/tiptexts.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/system.h"
#include "platform/vbnumbers.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Reading and saving use the same section and key, so a value saved by the check box is what the
// next start reads.
const QString OptionsSection = QStringLiteral("Options");
const QString ShowTipsKey = QStringLiteral("Show Tips at Startup");

// The decoration at the top left: an owl in a graduation cap holding a pointer, on a sky-blue
// disc, drawn at its stored size of 178 x 193 pixels.
QPixmap OwlPicture()
{
    QPixmap pic(178, 193);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 160), 3));
    p.setBrush(QColor(135, 206, 235));
    p.drawEllipse(QRectF(3, 10, 172, 180));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 95, 55));
    p.drawEllipse(QRectF(44, 62, 90, 112)); // body
    p.setBrush(QColor(215, 185, 140));
    p.drawEllipse(QRectF(64, 110, 50, 56)); // breast
    for (int x : {58, 94}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(x, 72, 28, 28));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(x + 9, 81, 10, 10));
    }
    QPainterPath beak;
    beak.moveTo(84, 98);
    beak.lineTo(94, 98);
    beak.lineTo(89, 110);
    beak.closeSubpath();
    p.setBrush(QColor(240, 160, 30));
    p.drawPath(beak);

    // Cap: the board, the crown and the tassel.
    QPainterPath board;
    board.moveTo(89, 30);
    board.lineTo(140, 46);
    board.lineTo(89, 62);
    board.lineTo(38, 46);
    board.closeSubpath();
    p.setBrush(QColor(25, 25, 35));
    p.drawPath(board);
    p.drawRect(QRectF(62, 50, 54, 16));
    p.setPen(QPen(QColor(230, 190, 40), 3));
    p.drawLine(QPointF(89, 46), QPointF(132, 58));
    p.drawLine(QPointF(132, 58), QPointF(132, 80));

    // Pointer held out to the side.
    p.setPen(QPen(QColor(110, 60, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(126, 140), QPointF(166, 96));
    return pic;
}

} // namespace

int ReadShowTipsOption()
{
    const QString stored =
        vb::GetSetting(vb::App::EXEName(), OptionsSection, ShowTipsKey, QStringLiteral("1"));
    // Val gives a number, then half-even rounding makes it whole: "1.5" becomes 2 and "0.5"
    // becomes 0, so only a value that rounds to exactly 1 ticks the box.
    const double v = vb::RoundHalfEven(vb::Val(stored));
    // A value outside the 16-bit range gives 0 instead of overflowing the conversion.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return 0;
    return int(v);
}

bool SaveShowTipsOption(bool on)
{
    return vb::SaveSetting(vb::App::EXEName(), OptionsSection, ShowTipsKey,
                           on ? QStringLiteral("1") : QStringLiteral("0"));
}

frmTip::frmTip(QWidget* owner)
    : vb::Form(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setCaption(QStringLiteral("Tip of the Day"));
    vb::SetFontName(this, QStringLiteral("Arial"));
    vb::SetFontSize(this, 8.25f);
    vb::SetFontBold(this, true);
    Move(0, 0, 7935, 6915);

    using vb::ControlKind;
    // Image1 is larger than the form, so the theme picture set in Form_Load covers the whole
    // window when stretched.
    Image1 = addControl<QLabel>(ControlKind::Image, QStringLiteral("Image1"), -1, nullptr, 0, 0, 9075, 7665);
    Image1->setScaledContents(true);
    Image2 = addControl<QLabel>(ControlKind::Image, QStringLiteral("Image2"), -1, nullptr, 240, 60, 615, 660);
    Image2->setScaledContents(true);
    // Scaled contents squeeze the 178 x 193 owl into this smaller control.
    Image2->setPixmap(OwlPicture());

    Label1 = addControl<QLabel>(ControlKind::Label, QStringLiteral("Label1"), -1, nullptr, 1020, 270, 6525, 345);
    Label1->setText(QStringLiteral("Did you know....."));
    vb::SetFontSize(Label1, 9);
    lblTipText = addControl<QLabel>(ControlKind::Label, QStringLiteral("lblTipText"), -1, nullptr, 240, 750, 7545, 5385);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setWordWrap(true);

    chkLoadTipsAtStartup = addControl<QCheckBox>(ControlKind::CheckBox, QStringLiteral("chkLoadTipsAtStartup"), -1, nullptr, 240, 6300, 2685, 345);
    chkLoadTipsAtStartup->setText(QStringLiteral("&Show Tips at Startup"));
    cmdNextTip = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("cmdNextTip"), -1, nullptr, 4740, 6300, 1215, 345);
    cmdNextTip->setText(QStringLiteral("&Next Tip"));
    cmdOK = addControl<QPushButton>(ControlKind::CommandButton, QStringLiteral("cmdOK"), -1, nullptr, 6450, 6300, 1215, 345);
    cmdOK->setText(QStringLiteral("Close"));

    // Tab goes from Close to Next Tip to the check box.
    setTabOrder(cmdOK, cmdNextTip);
    setTabOrder(cmdNextTip, chkLoadTipsAtStartup);

    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    // Only the user's click stores the option, never the load step's setting of the box.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, &frmTip::chkLoadTipsAtStartup_Click);
}

void frmTip::ShowTip(QWidget* owner)
{
    // The window is destroyed when ShowTip returns after the modal show ends, so each call starts
    // from a freshly built window.
    auto tip = std::make_unique<frmTip>(owner);
    tip->Form_Load();
    vb::ShowModal(tip.get());
}

void frmTip::TipText()
{
    // Only indexes 1 to TopicCount are filled, which matches the range Form_Load clamps TipIndex
    // to; index 0 stays empty.
    for (int k = 1; k <= tips::TopicCount; ++k) {
        TipTitles[size_t(k)] = tips::TopicTitle(k);
        TipTexts[size_t(k)] = tips::TopicText(k);
    }
}

void frmTip::Form_Load()
{
    using namespace Module1Ledgr;
    // The picture depends on AppPath and Theme, so both must be set before the window loads.
    const QPixmap background = vb::LoadPicture(
        themes::ImageFolder(AppPath) + themes::ThemePictureFile(themes::SmallWindowPrefix, Theme));
    Image1->setPixmap(background);

    ScaleToScreen(*this);
    CenterForm(*this);
    // Fixing the size after scaling stops the user from resizing the window.
    setFixedSize(size());

    // setChecked does not emit clicked, so loading the box never writes the option back.
    chkLoadTipsAtStartup->setChecked(ReadShowTipsOption() == 1);
    TipText();

    if (TipRequested == 1) {
        chkLoadTipsAtStartup->hide();
        cmdNextTip->hide();
        setCaption(QStringLiteral("Help"));
    } else {
        vb::Randomize();
        // Rnd is below 1, so this gives 0 to 13. For example, 0.05 × 14 = 0.7 floors to 0, and
        // that 0 is turned into topic 5.
        TipIndex = int(std::floor(vb::Rnd() * 14.0));
        if (TipIndex == 0)
            TipIndex = 5;
        chkLoadTipsAtStartup->show();
        cmdNextTip->show();
        setCaption(QStringLiteral("Tip of the Day"));
    }
    // Help buttons only pass 1 to 14; anything else shows the first topic.
    if (TipIndex < 1 || TipIndex > tips::TopicCount)
        TipIndex = 1;
    ShowTopic();
    cmdOK->setFocus();
}

void frmTip::ShowTopic()
{
    // Form_Load's clamp and the wrap in cmdNextTip_Click keep TipIndex between 1 and TopicCount,
    // so this index stays inside the arrays.
    const size_t k = size_t(Module1Ledgr::TipIndex);
    Label1->setText(QStringLiteral("Help on .....") + TipTitles[k]);
    lblTipText->setText(TipTexts[k]);
}

void frmTip::cmdNextTip_Click()
{
    int& index = Module1Ledgr::TipIndex;
    // The index wraps to the first topic after the last one: with 14 topics, 14 becomes 1.
    index = index + 1 > tips::TopicCount ? 1 : index + 1;
    ShowTopic();
}

void frmTip::cmdOK_Click()
{
    close();
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    // On failure the box keeps its new tick and only the message reports that the option was not
    // saved.
    if (!SaveShowTipsOption(chkLoadTipsAtStartup->isChecked()))
        vb::MsgBox(QStringLiteral("The choice could not be saved in the settings."), vb::vbOKOnly + vb::vbExclamation,
                   vb::App::Title());
}

void frmTip::keyPressEvent(QKeyEvent* e)
{
    // Keys that DefaultCancelKey does not handle go on to the base form's handling.
    if (!mainwin::DefaultCancelKey(e, this, cmdOK))
        vb::Form::keyPressEvent(e);
}
