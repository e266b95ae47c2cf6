// The calculator as a desk adding machine with a paper tape, without its window: a text
// display edited key by key, a strictly left-to-right chain of "+", "-", "x", "/" and "=",
// percent, reciprocal, sign, a one-number memory and 0 to 4 fixed decimal places. Every key
// of frmCalculator calls the method named after its button; the window then shows
// displayText() in lblResult, mirrors tape() in lstTape and acts on the returned
// CalcKeyResult (a message box or a beep, the tape rows added and removed, the row to select).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the last key left the window to do besides redrawing.
enum class CalcAlert {
    None,
    Beep,          // a refused key (a digit that would overflow the number)
    DivideByZero,  // message "Divide by zero Error"
    Overflow,      // a result beyond the range of a double: message "Overflow Error"
};

struct CalcKeyResult {
    CalcAlert alert = CalcAlert::None;
    int tapeRemoved = 0; // lines taken from the top of the tape by this key
    int tapeAdded = 0;   // lines added at the bottom by this key
    // Set by the operator keys only: the tape row to select, -1 for no selection.
    std::optional<int> tapeSelection;
};

enum class CalcEntryState { NUM, OPS, NONE, CE };

struct CalcState {
    double Accumulator = 0;
    double Operand = 0;
    double LastOperand = 0;
    double MemoryValue = 0;
    bool DecimalEntered = false;
    uint8_t OperandCount = 0;
    CalcEntryState EntryState = CalcEntryState::NONE;
    QString PendingOp = QStringLiteral("+");
    QString DisplayFormat = QStringLiteral("#0.00");
};

class CalcEngine {
public:
    static constexpr int MaxTapeLines = 9999;
    static constexpr int DefaultDecimalPlaces = 2;
    static inline const QString Separator = QStringLiteral("***********************");

    explicit CalcEngine(int decimalPlaces = DefaultDecimalPlaces);

    // The keys, one per button (Index as the window's control arrays number them).
    CalcKeyResult cmdNumber(int Index);   // digit Index
    CalcKeyResult cmdDecimal();           // "."
    CalcKeyResult cmdNegitive();          // "+/-"
    CalcKeyResult cmdBackspace();
    CalcKeyResult cmdCancelEntry();       // "Clear Entry"
    CalcKeyResult cmdCancel();            // "Clear"
    CalcKeyResult cmdOperator(int Index); // 0 "/", 1 "+", 2 "x", 3 "-", 4 "="
    CalcKeyResult cmdPercent();
    CalcKeyResult cmd1OverX();
    CalcKeyResult cmdMemory(int Index);   // 0 "M+", 1 "M-", 2 "MR", 3 "MC"
    CalcKeyResult cmdClear();             // "Clear Tape"
    // optDecPlace: the places of later results; texts already written stay as they are.
    void optDecPlace(int Index);

    const CalcState& state() const { return m_state; }
    int decimalPlaces() const;
    const QString& displayText() const { return m_display; }
    // The display read leniently, as Enter Amount reads it.
    double displayValue() const { return valueOf(m_display); }
    const QStringList& tape() const { return m_tape; }

    // Enter Amount's test of the display before it hands the text back.
    enum class HandBack { Accepted, TooLarge, Negative };
    static constexpr double MaxHandBack = 90000000000.0;
    HandBack checkHandBack(bool allowNegAmt) const;

    static QString alertMessage(CalcAlert alert);
    // The stored "CalculatorFP" text as a place count; anything but a whole 0 to 4 gives 2.
    static int decimalPlacesSetting(const QString& stored);

    // The number readings and forms of the display and the tape.
    // Value: the longest leading decimal number (optional "-", digits, one ".", an optional
    // exponent); 0 without digits; beyond the double range it is infinite.
    static double valueOf(const QString& text);
    // Exact value: the whole text must be such a number.
    static std::optional<double> exactValueOf(const QString& text);
    static QString fixedForm(double value, int decimalPlaces); // "#0." and n zeros
    static QString longForm(double value);                     // "0.0##############"
    static QString generalForm(double value);                  // 15 significant digits

private:
    void clearCalculation();
    std::optional<double> applyPendingOp(CalcAlert& alert) const;
    void appendTape(const QString& line);
    void trimTape();
    CalcKeyResult finish();

    CalcState m_state;
    QString m_display = QStringLiteral("0.");
    QStringList m_tape;
    int m_newIndex = -1; // the row last added, -1 once a row was removed since
    CalcKeyResult m_result;
};
