/*
 * Turns MsgBox styles into requests and maps answers and buttons between the program's values and
 * Qt's. It implements the real prompts with Qt dialogs, a nested event loop for modal windows and
 * a Mersenne Twister. The free functions at the end route every call through prompts(), which
 * gives the installed object or a QtPrompts built on first use.
 */
#include "platform/prompts.h"

#include "platform/system.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace vb {

MsgBoxRequest MakeMsgBoxRequest(const QString& text, int style, const QString& title)
{
    MsgBoxRequest r;
    r.text = text;
    r.title = title.isEmpty() ? App::Title() : title;
    // The low four bits pick the buttons and bits 16 to 64 the icon. For 36, 36 & 0x0F = 4 gives
    // YesNo and 36 & 0x70 = 32 gives Question; values not listed fall back to OK and no icon.
    switch (style & 0x0F) {
    case vbOKCancel: r.buttons = MsgButtons::OKCancel; break;
    case vbYesNo: r.buttons = MsgButtons::YesNo; break;
    default: r.buttons = MsgButtons::OK; break;
    }
    switch (style & 0x70) {
    case vbCritical: r.icon = MsgIcon::Critical; break;
    case vbQuestion: r.icon = MsgIcon::Question; break;
    case vbExclamation: r.icon = MsgIcon::Exclamation; break;
    case vbInformation: r.icon = MsgIcon::Information; break;
    default: r.icon = MsgIcon::None; break;
    }
    return r;
}

// A dismissed box answers with its negative button: Cancel, No, or OK when OK is the only button.
int DismissAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel: return vbCancel;
    case MsgButtons::YesNo: return vbNo;
    case MsgButtons::OK: break;
    }
    return vbOK;
}

int DefaultAnswer(MsgButtons buttons) { return buttons == MsgButtons::YesNo ? vbYes : vbOK; }

bool AnswerFits(MsgButtons buttons, int answer)
{
    switch (buttons) {
    case MsgButtons::OK: return answer == vbOK;
    case MsgButtons::OKCancel: return answer == vbOK || answer == vbCancel;
    case MsgButtons::YesNo: return answer == vbYes || answer == vbNo;
    }
    return false;
}

// ---- the real prompts -------------------------------------------------------------------

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    // Qt calls the exclamation icon Warning.
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::OK: break;
    }
    return QMessageBox::Ok;
}

// Ends a nested event loop once the watched window is no longer shown.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop& loop) : window_(w), loop_(loop) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A minimised window gets a spontaneous hide but stays visible: only a real hide ends.
        if (o == window_ && e->type() == QEvent::Hide && !window_->isVisible())
            loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop& loop_;
};

} // namespace

// 5489 is the generator's standard default seed, so Rnd gives the same sequence on every run until
// Randomize.
QtPrompts::QtPrompts() : generator_(5489u) {}

int QtPrompts::showMessage(const MsgBoxRequest& r)
{
    QMessageBox box(qtIcon(r.icon), r.title, r.text, qtButtons(r.buttons), QApplication::activeWindow());
    // Plain text, so markup-like characters in the message show as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // clickedButton is null when Escape closes a box that has no escape button; that case and any
    // other button fall to the dismiss answer.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return DismissAnswer(r.buttons);
    }
}

void QtPrompts::beep() { QApplication::beep(); }

void QtPrompts::showModal(QWidget* window)
{
    if (!window)
        return;
    // A guarded pointer, since the window may be deleted while the nested loop runs; each later
    // use checks it.
    QPointer<QWidget> w(window);
    // Modality can only be set on a hidden window; it is put back afterwards so that the same
    // window can later be shown modeless.
    if (w->isVisible())
        w->hide();
    const Qt::WindowModality previous = w->windowModality();
    w->setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    HideWatcher watcher(w, loop);
    // Destruction ends the loop too, besides the real hide the watcher sees.
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    // If the window is already hidden or gone once show returns, there is nothing to wait for.
    if (w && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (w) {
        w->removeEventFilter(&watcher);
        // A window still shown after the loop keeps application modality, since its modality
        // cannot change while it is visible.
        if (!w->isVisible())
            w->setWindowModality(previous);
    }
}

QDate QtPrompts::today() { return QDate::currentDate(); }

void QtPrompts::randomize()
{
    // Milliseconds since the epoch, cut down to the generator's 32-bit seed type.
    generator_.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

double QtPrompts::rnd()
{
    // 24 random bits, as a single-precision fraction: never reaches 1.
    return double(generator_() >> 8) / 16777216.0;
}

// ---- the seam ----------------------------------------------------------------------------

namespace {
Prompts* gInstalled = nullptr;

Prompts& realPrompts()
{
    static QtPrompts real;
    return real;
}
} // namespace

// Installed prompts take precedence; otherwise the QtPrompts made on the first call is used.
Prompts& prompts() { return gInstalled ? *gInstalled : realPrompts(); }
void setPrompts(Prompts* p) { gInstalled = p; }

PromptsInstaller::PromptsInstaller(Prompts& p) : previous_(gInstalled) { gInstalled = &p; }
PromptsInstaller::~PromptsInstaller() { gInstalled = previous_; }

int MsgBox(const QString& text, int style, const QString& title)
{
    return prompts().showMessage(MakeMsgBoxRequest(text, style, title));
}
void Beep() { prompts().beep(); }
void ShowModal(QWidget* window) { prompts().showModal(window); }
QDate Today() { return prompts().today(); }
void Randomize() { prompts().randomize(); }
double Rnd() { return prompts().rnd(); }

} // namespace vb
