/*
 * Answers prompts from the queues that answerMsgBox and answerModal fill, first in first out, and
 * logs each prompt with whether its answer was planned. A prompt that finds its queue empty still
 * gets an answer: DefaultAnswer's for a message box, a forced close for a window. Either way it
 * counts as unexpected. Rnd cycles through a fixed list that holds a single 0.5 until
 * setRandomSequence replaces it.
 */
#include "platform/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

namespace vb {

ScriptedPrompts::ScriptedPrompts() : random_{0.5}, today_(2024, 3, 15) {}

void ScriptedPrompts::answerMsgBox(int answer) { answers_.push_back(answer); }
void ScriptedPrompts::answerModal(ModalScript script) { scripts_.push_back(std::move(script)); }

void ScriptedPrompts::setRandomSequence(std::vector<double> numbers)
{
    for (double x : numbers)
        if (!(x >= 0.0 && x < 1.0))
            throw std::invalid_argument("ScriptedPrompts: random numbers must lie in [0, 1)");
    // An empty list goes back to 0.5 alone, so rnd always has a number to index.
    random_ = numbers.empty() ? std::vector<double>{0.5} : std::move(numbers);
    nextRandom_ = 0;
}

double ScriptedPrompts::rnd()
{
    const double x = random_[nextRandom_];
    // Wraps to the start: with {0.1, 0.7} the calls give 0.1, 0.7, 0.1 and so on.
    nextRandom_ = (nextRandom_ + 1) % random_.size();
    return x;
}

int ScriptedPrompts::unexpectedCount() const
{
    int n = 0;
    for (const auto& m : msgBoxes_)
        n += m.unexpected;
    for (const auto& m : modals_)
        n += m.unexpected;
    return n;
}

void ScriptedPrompts::clearLog()
{
    msgBoxes_.clear();
    modals_.clear();
    // Queued answers and scripts stay, and so does the place in the random sequence.
    beeps_ = 0;
    randomizeCalls_ = 0;
}

int ScriptedPrompts::showMessage(const MsgBoxRequest& request)
{
    ShownMsgBox shown;
    shown.request = request;
    if (answers_.empty()) {
        shown.unexpected = true;
        shown.answer = DefaultAnswer(request.buttons);
    } else {
        const int queued = answers_.front();
        answers_.pop_front();
        // An answer that does not fit is still used up, so the boxes after it keep their own
        // answers.
        shown.unexpected = !AnswerFits(request.buttons, queued);
        shown.answer = shown.unexpected ? DefaultAnswer(request.buttons) : queued;
    }
    msgBoxes_.push_back(shown);
    return shown.answer;
}

void ScriptedPrompts::showModal(QWidget* window)
{
    if (!window)
        return;
    // Turns null if the window is deleted by the script or by its close, and every later use
    // checks it.
    QPointer<QWidget> w(window);
    ShownModal shown;
    shown.objectName = w->objectName();
    shown.windowTitle = w->windowTitle();

    ModalScript script;
    if (scripts_.empty()) {
        shown.unexpected = true;
    } else {
        script = std::move(scripts_.front());
        scripts_.pop_front();
    }
    // Logged before the script runs, so that windows the script opens come after this one.
    const std::size_t index = modals_.size();
    modals_.push_back(shown);

    w->show();
    // Handles the pending show before the script acts on the window.
    QApplication::processEvents();
    if (script && w)
        script(w);
    // A window still shown after its script is closed. It is hidden if the close was refused, so
    // nothing stays on screen after showModal returns.
    if (w && w->isVisible()) {
        modals_[index].closedByDouble = true;
        w->close();
        if (w && w->isVisible())
            w->hide();
    }
}

bool ScriptedPrompts::clickButton(QWidget* window, const QString& text)
{
    if (!window)
        return false;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        QString caption = b->text();
        // A literal '&&' is parked as QChar(1) while single marks are removed, then put back as
        // one '&': '&Save && Exit' compares as 'Save & Exit'.
        caption.replace(QLatin1String("&&"), QString(QChar(1))).remove(QLatin1Char('&'));
        caption.replace(QChar(1), QLatin1Char('&'));
        if (caption == text && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace vb
