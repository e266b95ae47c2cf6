// Small controls and helpers shared by every window: key codes and the key events of the
// input controls, the validation that can keep the focus in a box, font and tab-stop
// helpers, back style and colours, the text box, the line and the timer.
//
// Event style (used by every control of this layer): events are Qt signals named after the
// event (Click, Change, KeyPress, ...). An event whose handler may answer takes its in/out
// arguments by non-const reference (KeyPress(int& KeyAscii), Validate(bool& Cancel)); such
// signals must be connected directly (the default for objects of the user-interface thread),
// never queued. Every connected handler sees the value left by the one before.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QInputMethodEvent;
class QKeyEvent;
class QTimer;

namespace vb {

// ---- Key codes -------------------------------------------------------------------------

// Key codes as the key-down event reports them (Backspace 8, Enter 13, Escape 27, Space 32,
// PageUp 33 ... Down 40, Delete 46, "0".."9" 48-57, "A".."Z" 65-90, keypad 96-111, F1 112).
// 0 for a key without a code.
int KeyCodeOf(const QKeyEvent& e);
// The Qt key for a key code, Qt::Key_unknown for a code that names no key (for example 2).
int QtKeyOf(int keyCode);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftOf(Qt::KeyboardModifiers m);
// The character code a key types (8 Backspace, 13 Enter, 27 Escape, the Windows-1252 code of
// a printable character), 0 when the key types none.
int KeyAsciiOf(const QKeyEvent& e);

// What a control does with a key after its KeyDown and KeyPress handlers have run: the
// character part follows KeyAscii, the rest of the key follows KeyCode.
struct KeyVerdict {
    bool pass = true;             // let the control act on the (possibly replaced) key
    int qtKey = 0;                // key to act on when the handlers replaced it
    QString text;                 // text the key types (after KeyPress)
    bool replaced = false;        // qtKey/text differ from the event
};
// Raises keyDown (may change KeyCode) then, for a key that types a character, keyPress (may
// change or drop KeyAscii) and returns what the control should do with the key. As with the
// system's edit boxes, the character part of a key (Backspace included) is governed by
// KeyAscii only, and the other keys (arrows, Delete, Home, ...) by KeyCode only: a KeyCode
// turned into a code that names no key (0, 2) drops the key; one turned into another key's
// code acts as that key.
KeyVerdict JudgeKey(const QKeyEvent& e, const std::function<void(int&, int)>& keyDown,
                    const std::function<void(int&)>& keyPress);
// What an input method puts in (its commit string) reaches a control as the system's typed
// characters do: each printable one through keyPress, which may change or drop it, and what
// is kept goes in (through deliver, one event a character) before the next one is judged.
// Without a keyPress (no handler to judge them) the printable characters go in as one event.
// The range the commit replaces is kept within the text of `box`, the control's edit part
// (none: nothing is replaced).
void DeliverCommit(QInputMethodEvent* e, const QLineEdit* box, const std::function<void(int&)>& keyPress,
                   const std::function<void(QInputMethodEvent*)>& deliver);
// Hands the key (or its replacement) to `deliver`, the control's base handler, when the
// verdict lets it through.
void DeliverKey(QKeyEvent* e, const KeyVerdict& v,
                const std::function<void(QKeyEvent*)>& deliver);

// ---- Focus and validation ---------------------------------------------------------------

// A control that raises Validate before the user moves the focus away from it.
class FocusValidator {
public:
    virtual ~FocusValidator() = default;
    // Raises Validate; true when the focus may leave.
    virtual bool RaiseValidate() = 0;
};

// Whether moving the focus onto w (or into it) makes the control that loses it validate.
// True by default; the drop-down calendars turn it off, so that opening one never judges the
// half-typed date of its box.
bool CausesValidation(const QWidget* w);
void SetCausesValidation(QWidget* w, bool on);

// Focus bookkeeping shared by the input controls. GotFocus and LostFocus are raised once per
// real change of the focus: switching windows and opening popups raise neither. Validate runs
// when the user moves the focus away (Tab, Backtab, a mouse press on a control that takes the
// focus, a shortcut) onto a control that causes validation; focus moved by code raises none.
// When Validate answers Cancel the focus stays (comes back at once, the other control sees no
// GotFocus) and the rest of that mouse click is swallowed, so a button pressed does not click.
class FocusTracker {
public:
    enum Outcome { Ignore, Raise };
    // From focusInEvent: Raise when GotFocus is due.
    Outcome focusIn(QFocusEvent* e);
    // From focusOutEvent: Raise when LostFocus is due (the focus may have been taken back).
    Outcome focusOut(QWidget* self, FocusValidator* v, QFocusEvent* e);
    // From focusNextPrevChild: true when the Tab key may move the focus on.
    bool mayTabAway(QWidget* self, FocusValidator* v);

private:
    bool m_has = false;
    bool m_restoring = false;
    bool m_validating = false;
};

// ---- Fonts and tab stops ----------------------------------------------------------------

float FontSize(const QWidget* w);
void SetFontSize(QWidget* w, float points);
QString FontName(const QWidget* w);
void SetFontName(QWidget* w, const QString& family);
bool FontBold(const QWidget* w);
void SetFontBold(QWidget* w, bool bold);
bool TabStop(const QWidget* w);
void SetTabStop(QWidget* w, bool on);

// ---- Back style and colours --------------------------------------------------------------

// A label's back style: transparent (its container shows through) or opaque (filled with its
// back colour). The back colour is kept while the control is transparent and shows once it is
// made opaque. The fore colour is the colour of its text. The same works for picture boxes
// and frames.
enum BackStyleValue { vbTransparent = 0, vbOpaque = 1 };
int BackStyle(const QWidget* w);
void SetBackStyle(QWidget* w, int style);
QColor BackColor(const QWidget* w);
void SetBackColor(QWidget* w, const QColor& color);
QColor ForeColor(const QWidget* w);
void SetForeColor(QWidget* w, const QColor& color);

// ---- Command buttons --------------------------------------------------------------------

// Enter presses the button while it has the focus, as Space does. Every command button of a
// form gets this when the form records it.
void PressOnEnter(QAbstractButton* button);

// ---- Text box ---------------------------------------------------------------------------

class TypingLimit;

// Single-line text box. Change: the text changed, typed or set in code (only a real change
// raises it; an input method's commit raises one). A text set in code is shown from its first
// character, with the cursor there. KeyDown/KeyPress as described above. Validate before the
// focus leaves; GotFocus/LostFocus ignore window activation and popups.
class TextBox : public QLineEdit, public FocusValidator {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& t);
    // 0 = no limit. Limits what the user types, pastes or drops, inserted at the cursor and
    // cut to the room left (typinglimit.h); text set in code is kept whole, however long.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

    bool RaiseValidate() override;

signals:
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void Validate(bool& Cancel);
    void GotFocus();
    void LostFocus();

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void onTextChanged(const QString& t);
    int m_maxLength = 0;
    bool m_committing = false; // an input method's commit is one change, however many characters
    TypingLimit* m_typing;
    QString m_lastText;
    FocusTracker m_focus;
};

// ---- Line -------------------------------------------------------------------------------

// A straight line between two points given in twips in the container's coordinates. The
// widget covers the line's bounding box and lets mouse events through.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    float X2() const { return m_x2; }
    float Y2() const { return m_y2; }
    void setX1(float v) { m_x1 = v; applyGeometry(); }
    void setY1(float v) { m_y1 = v; applyGeometry(); }
    void setX2(float v) { m_x2 = v; applyGeometry(); }
    void setY2(float v) { m_y2 = v; applyGeometry(); }
    void setPoints(float x1, float y1, float x2, float y2);
    // Colour &HBBGGRR; width in pixels.
    uint32_t BorderColor() const { return m_color; }
    void setBorderColor(uint32_t bgr);
    int BorderWidth() const { return m_width; }
    void setBorderWidth(int px);
    // Places the widget from the twips end points (after the twips per pixel changed).
    void applyGeometry();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    uint32_t m_color = 0;
    int m_width = 1;
};

// ---- Timer ------------------------------------------------------------------------------

// Raises Timer every Interval milliseconds while Enabled and Interval > 0. Changing the
// interval of a running timer starts the count again.
class TimerControl : public QObject {
    Q_OBJECT
public:
    explicit TimerControl(QObject* parent = nullptr);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isRunning() const;

signals:
    void Timer();

private:
    void restart();
    QTimer* m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace vb
