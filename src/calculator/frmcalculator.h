// The calculator window: the engine's keys as buttons and keyboard, the display, the tape, and
// the hand-back of the displayed number to the amount box that opened it.
//
// Openers: OpenFromMenu shows the window modeless as a desk calculator; OpenForAmount shows it
// modally and reports the number "Enter Amount" handed back, if any. One window exists at a
// time; Save Result only hides it, so the next opening shows it again with its whole state.
#pragma once

#include "calculator/calcengine.h"
#include "mainwindow/layoutrow.h"
#include "platform/form.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The window's controls as designed, in creation order (the background picture first).
const std::vector<ui::LayoutRow>& CalcLayout();

class frmCalculator : public vb::Form {
    Q_OBJECT
public:
    // Creates the window (and runs Form_Load) owned by `owner`.
    explicit frmCalculator(QWidget* owner = nullptr);
    ~frmCalculator() override;

    // ---- Openers ---------------------------------------------------------------------
    // The Help menu's "Calculator": shows the window modeless without "Enter Amount".
    static frmCalculator* OpenFromMenu(QWidget* owner);
    // An amount box's drop-down: hides a showing window, shows it modally with "Enter Amount"
    // and waits. The number handed back, or nothing when the window was closed or hidden
    // without one. AllowNegAmt is the caller's to set before and reset after.
    static std::optional<QString> OpenForAmount(QWidget* owner);
    // The window that exists now (shown or hidden), nullptr when there is none.
    static frmCalculator* Current();

    // ---- Controls --------------------------------------------------------------------
    QLabel* Image1 = nullptr;
    QLabel* lblResult = nullptr;
    QListWidget* lstTape = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdCancelEntry = nullptr;
    QPushButton* cmdBackspace = nullptr;
    vb::ControlArray<QPushButton> cmdMemory{QStringLiteral("cmdMemory")};
    vb::ControlArray<QPushButton> cmdNumber{QStringLiteral("cmdNumber")};
    vb::ControlArray<QPushButton> cmdOperator{QStringLiteral("cmdOperator")};
    QPushButton* cmdDecimal = nullptr;
    QPushButton* cmdNegitive = nullptr;
    QPushButton* cmdPercent = nullptr;
    QPushButton* cmd1OverX = nullptr;
    QPushButton* cmdEnter = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    vb::ControlArray<QRadioButton> optDecPlace{QStringLiteral("optDecPlace")};
    QLabel* lblFix = nullptr;
    QWidget* picSetFocus = nullptr;

    const CalcEngine& engine() const { return m_engine; }
    int LastKey() const { return m_lastKey; }

    // ---- Handlers --------------------------------------------------------------------
    void Form_Load();
    void Form_KeyPress(int& KeyAscii);
    void Form_Unload();
    void cmdNumber_Click(int Index);
    void cmdOperator_Click(int Index);
    void cmdMemory_Click(int Index);
    void cmdDecimal_Click();
    void cmdNegitive_Click();
    void cmdPercent_Click();
    void cmd1OverX_Click();
    void cmdBackspace_Click();
    void cmdCancelEntry_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    void cmdPrint_Click();
    void lstTape_Click();
    void optDecPlace_Click(int Index);
    void cmdEnter_Click();
    void cmdClose_Click();
    void cmdSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void showResult(const CalcKeyResult& result);
    void focusHolder();

    CalcEngine m_engine;
    int m_lastKey = 0;
    bool m_valueAccepted = false;
    bool m_released = false;
};
