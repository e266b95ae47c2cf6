// A Prompts for tests and benchmarks: message boxes are answered from a queue, modal windows
// by queued script steps, and today and the random numbers are fixed. Everything shown is
// logged so that a test can check what the user would have seen.
#pragma once

#include "platform/prompts.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace vb {

class ScriptedPrompts : public Prompts {
public:
    // Acts on a modal window while it is shown: clicks its buttons, fills its boxes, closes it.
    using ModalScript = std::function<void(QWidget*)>;

    struct ShownMsgBox {
        MsgBoxRequest request;
        int answer = vbOK;
        bool unexpected = false; // no queued answer, or one that is not among the box's buttons
    };
    struct ShownModal {
        QString objectName;
        QString windowTitle;
        bool unexpected = false;     // no queued script: the window was closed unanswered
        bool closedByDouble = false; // the script left the window shown, so it was closed
    };

    ScriptedPrompts();

    // Queue the answers of the next message boxes, in order (vbOK, vbCancel, vbYes, vbNo).
    void answerMsgBox(int answer);
    // Queue the script of the next modal window.
    void answerModal(ModalScript script);

    void setToday(const QDate& d) { today_ = d; }
    // Rnd() gives these numbers in turn and starts over after the last; each must be in [0, 1).
    void setRandomSequence(std::vector<double> numbers);

    const std::vector<ShownMsgBox>& msgBoxes() const { return msgBoxes_; }
    const std::vector<ShownModal>& modals() const { return modals_; }
    int beeps() const { return beeps_; }
    int randomizeCalls() const { return randomizeCalls_; }
    // Message boxes and modal windows that the script did not expect.
    int unexpectedCount() const;
    // Answers and scripts queued but never used.
    std::size_t pendingAnswers() const { return answers_.size(); }
    std::size_t pendingScripts() const { return scripts_.size(); }
    void clearLog();

    // Helper for scripts: clicks the first enabled button of `window` whose text, without its
    // "&" access-key marks, equals `text`. False when there is none.
    static bool clickButton(QWidget* window, const QString& text);

    int showMessage(const MsgBoxRequest& request) override;
    void beep() override { ++beeps_; }
    void showModal(QWidget* window) override;
    QDate today() override { return today_; }
    void randomize() override { ++randomizeCalls_; }
    double rnd() override;

private:
    std::deque<int> answers_;
    std::deque<ModalScript> scripts_;
    std::vector<ShownMsgBox> msgBoxes_;
    std::vector<ShownModal> modals_;
    std::vector<double> random_;
    std::size_t nextRandom_ = 0;
    QDate today_;
    int beeps_ = 0;
    int randomizeCalls_ = 0;
};

} // namespace vb
