// Everything that asks the user something or depends on the moment goes through one replaceable
// object: message boxes, beeps, modal windows, today's date and the random numbers. The program
// calls the free functions below; tests install a ScriptedPrompts to answer from a script.
#pragma once

#include <QDate>
#include <QString>
#include <random>

class QWidget;

namespace vb {

// Message box style: one button set plus one icon, added together as MsgBox's style argument.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
// The button pressed.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };

// One message box as it is shown: text exactly as given (CR LF kept), resolved title.
struct MsgBoxRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

// Splits a style value into its buttons and icon; an empty title becomes the application title.
MsgBoxRequest MakeMsgBoxRequest(const QString& text, int style, const QString& title);
// The answer a box gives when it is dismissed without a button, and the first (default) button.
int DismissAnswer(MsgButtons buttons);
int DefaultAnswer(MsgButtons buttons);
// Whether `answer` is one of the buttons of the set.
bool AnswerFits(MsgButtons buttons, int answer);

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows the box and returns the button pressed (vbOK, vbCancel, vbYes or vbNo).
    virtual int showMessage(const MsgBoxRequest& request) = 0;
    virtual void beep() = 0;
    // Shows the window modally; returns when it has been closed or hidden (or destroyed).
    virtual void showModal(QWidget* window) = 0;
    virtual QDate today() = 0;
    // Seeds the random numbers from the system timer.
    virtual void randomize() = 0;
    // The next random number, 0 <= x < 1.
    virtual double rnd() = 0;
};

// The real prompts: Qt message boxes, the system beep, the clock and a seeded generator.
class QtPrompts : public Prompts {
public:
    QtPrompts();
    int showMessage(const MsgBoxRequest& request) override;
    void beep() override;
    void showModal(QWidget* window) override;
    QDate today() override;
    void randomize() override;
    double rnd() override;

private:
    std::mt19937 generator_;
};

// The installed prompts (the real ones unless a test installed others).
Prompts& prompts();
// Installs `p` (not owned); nullptr goes back to the real prompts.
void setPrompts(Prompts* p);

// Installs prompts for a scope and puts the previous ones back at its end.
class PromptsInstaller {
public:
    explicit PromptsInstaller(Prompts& p);
    ~PromptsInstaller();
    PromptsInstaller(const PromptsInstaller&) = delete;
    PromptsInstaller& operator=(const PromptsInstaller&) = delete;

private:
    Prompts* previous_;
};

// The calls the program makes.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
void Beep();
void ShowModal(QWidget* window);
QDate Today();
void Randomize();
double Rnd();

} // namespace vb
