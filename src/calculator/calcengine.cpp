/*
 * Carries out the calculator keys on a text display, a running result and a tape. Each cmd method
 * changes m_state, the display text and the tape, and records its effects in m_result, which
 * finish() hands back and resets. Numbers are read from the display text by scanNumber, through
 * the lenient valueOf or the strict exactValueOf. They are written back in the fixed, long and
 * general forms. Operators chain left to right: cmdOperator reads the display as the operand and,
 * once two operands are present, applyPendingOp combines the running result with it using the
 * operator keyed before.
 */
#include "calculator/calcengine.h"

#include "platform/vbnumbers.h"

#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the leading decimal number of a text (0 when it has no digits) and its value.
int scanNumber(const QString& t, double& value)
{
    const int n = t.size();
    int i = 0;
    // A lone "-" or "." has no digits and gives length 0 and value 0; digits before and after the
    // point count together, so "5.", ".5" and "5.5" are all numbers.
    if (i < n && t[i] == u'-')
        ++i;
    int digits = 0;
    for (; i < n && isDigit(t[i]); ++i)
        ++digits;
    if (i < n && t[i] == u'.')
        for (++i; i < n && isDigit(t[i]); ++i)
            ++digits;
    value = 0;
    if (digits == 0)
        return 0;
    int end = i;
    // An exponent is taken only when a digit follows the E and its optional sign: "12.5E3x" gives
    // length 6 and 12500, while "2E-" stops after "2", giving length 1 and value 2.
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        int j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        int k = j;
        while (k < n && isDigit(t[k]))
            ++k;
        if (k > j)
            end = k;
    }
    // The text is well formed here; beyond the double range this gives +-inf or 0.
    value = t.left(end).toDouble();
    return end;
}

// Indexed by cmdOperator's Index; reordering it changes which operator each button and key sends.
const QString kOperatorKeys[] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("x"),
                                 QStringLiteral("-"), QStringLiteral("=")};

} // namespace

CalcEngine::CalcEngine(int decimalPlaces)
{
    optDecPlace(decimalPlaces);
}

// ---- number readings and forms ----

double CalcEngine::valueOf(const QString& text)
{
    double v;
    scanNumber(text, v);
    return v;
}

std::optional<double> CalcEngine::exactValueOf(const QString& text)
{
    double v;
    const int len = scanNumber(text, v);
    // Both a text without digits and unread trailing text fail: "." and "2E-" give nothing, while
    // "5." gives 5.
    if (len == 0 || len != text.size())
        return std::nullopt;
    return v;
}

QString CalcEngine::fixedForm(double value, int decimalPlaces)
{
    return vb::FormatFixed(value, decimalPlaces);
}

QString CalcEngine::longForm(double value)
{
    QString s = QString::number(value, 'f', 15);
    // Trailing zeros of the 15-place text go, but one digit always stays after the point: 0.25
    // gives "0.25" and 0 gives "0.0".
    while (s.endsWith(u'0') && s[s.size() - 2] != u'.')
        s.chop(1);
    if (s == QLatin1String("-0.0"))
        s.remove(0, 1);
    return s;
}

QString CalcEngine::generalForm(double value)
{
    // The test also catches -0, which would otherwise read "-0"; very large or small values come
    // out in exponent form, which scanNumber reads back.
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'G', 15);
}

// ---- settings and hand-back ----

int CalcEngine::decimalPlacesSetting(const QString& stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 4 ? n : DefaultDecimalPlaces;
}

void CalcEngine::optDecPlace(int Index)
{
    if (Index < 0 || Index > 4)
        Index = DefaultDecimalPlaces;
    // The place count lives only in this text's length: 3 places give "#0.000", and decimalPlaces
    // reads it back as the length less the 3 characters of "#0.".
    m_state.DisplayFormat = QStringLiteral("#0.") + QString(Index, u'0');
}

int CalcEngine::decimalPlaces() const
{
    return int(m_state.DisplayFormat.size()) - 3;
}

CalcEngine::HandBack CalcEngine::checkHandBack(bool allowNegAmt) const
{
    const double v = displayValue();
    // The size test comes first, so a negative amount beyond the limit reports TooLarge.
    if (std::fabs(v) > MaxHandBack)
        return HandBack::TooLarge;
    if (v < 0 && !allowNegAmt)
        return HandBack::Negative;
    return HandBack::Accepted;
}

QString CalcEngine::alertMessage(CalcAlert alert)
{
    switch (alert) {
    case CalcAlert::DivideByZero: return QStringLiteral("Divide by zero Error");
    case CalcAlert::Overflow: return QStringLiteral("Overflow Error");
    default: return QString();
    }
}

// ---- tape ----

void CalcEngine::appendTape(const QString& line)
{
    m_tape.append(line);
    m_newIndex = int(m_tape.size()) - 1;
    ++m_result.tapeAdded;
}

// At most one line per key, so a tape may stand one or two lines over the limit for a while.
void CalcEngine::trimTape()
{
    if (m_tape.size() > MaxTapeLines) {
        m_tape.removeFirst();
        // Dropping the first line shifts every row up by one, so the stored index no longer names
        // the added line.
        m_newIndex = -1;
        ++m_result.tapeRemoved;
    }
}

CalcKeyResult CalcEngine::finish()
{
    // Every key returns through here, which clears m_result so that nothing carries over to the
    // next key.
    CalcKeyResult r = m_result;
    m_result = CalcKeyResult();
    return r;
}

CalcKeyResult CalcEngine::cmdClear()
{
    m_result.tapeRemoved = int(m_tape.size());
    m_tape.clear();
    m_newIndex = -1;
    return finish();
}

// ---- entry keys ----

CalcKeyResult CalcEngine::cmdNumber(int Index)
{
    if (Index < 0 || Index > 9)
        return finish();
    const QChar digit(u'0' + Index);
    // After "=" with a positive operand, a digit begins a fresh calculation, separator line
    // included, instead of extending the result.
    if (m_state.Operand > 0 && m_state.PendingOp == QLatin1String("="))
        clearCalculation();
    if (m_state.EntryState != CalcEntryState::NUM) {
        m_display = QStringLiteral(".");
        m_state.DecimalEntered = false;
    }
    QString next = m_display;
    // Before a point is keyed, digits go in front of the trailing point: "12." and 3 give "123.";
    // after it they are appended: "12.5" and 3 give "12.53".
    if (m_state.DecimalEntered) {
        next += digit;
    } else {
        const int point = int(m_display.indexOf(u'.'));
        if (point >= 0)
            next = m_display.left(point) + digit + u'.';
    }
    // A digit that would push the value beyond the double range is refused and leaves the display
    // as it was.
    if (!std::isfinite(valueOf(next))) {
        m_result.alert = CalcAlert::Beep;
        return finish();
    }
    m_display = next;
    m_state.EntryState = CalcEntryState::NUM;
    return finish();
}

CalcKeyResult CalcEngine::cmdDecimal()
{
    if (m_state.EntryState != CalcEntryState::NUM)
        m_display = QStringLiteral(".");
    m_state.DecimalEntered = true;
    m_state.EntryState = CalcEntryState::NUM;
    return finish();
}

CalcKeyResult CalcEngine::cmdNegitive()
{
    if (m_display.startsWith(u'-'))
        m_display.remove(0, 1);
    else
        m_display.prepend(u'-');
    return finish();
}

CalcKeyResult CalcEngine::cmdBackspace()
{
    const int len = int(m_display.size());
    // A two-character text such as "5." or ".5" becomes the empty "."; "12." becomes "1."; "12.5"
    // becomes "12." with DecimalEntered still set; a one-character text stays.
    if (len == 2) {
        m_display = QStringLiteral(".");
        m_state.DecimalEntered = false;
    } else if (len > 2 && m_display.endsWith(u'.')) {
        m_display = m_display.left(len - 2) + u'.';
        m_state.DecimalEntered = false;
    } else if (len > 2) {
        m_display.chop(1);
    }
    return finish();
}

CalcKeyResult CalcEngine::cmdCancelEntry()
{
    m_display = QStringLiteral("0");
    m_state.DecimalEntered = false;
    m_state.EntryState = CalcEntryState::CE;
    return finish();
}

void CalcEngine::clearCalculation()
{
    m_display = QStringLiteral(".");
    if (!m_tape.isEmpty() && m_tape.last() != Separator)
        appendTape(Separator);
    trimTape();
    const double memory = m_state.MemoryValue;
    const QString format = m_state.DisplayFormat;
    // Everything but memory and the place count is reset; the NUM state lets the next digit write
    // straight into the empty "." entry.
    m_state = CalcState();
    m_state.MemoryValue = memory;
    m_state.DisplayFormat = format;
    m_state.EntryState = CalcEntryState::NUM;
}

CalcKeyResult CalcEngine::cmdCancel()
{
    clearCalculation();
    return finish();
}

// ---- operators ----

// The pending operator applied to the running result and the operand; nothing for a division
// by zero or a result beyond the range of a double (the alert says which).
std::optional<double> CalcEngine::applyPendingOp(CalcAlert& alert) const
{
    const double acc = m_state.Accumulator;
    const double op = m_state.Operand;
    const QString& p = m_state.PendingOp;
    double r;
    if (p == QLatin1String("+")) {
        // Only addition rounds both sides to 15 significant digits first; the other operators use
        // the stored values. "=" passes the operand on as the result.
        r = valueOf(generalForm(acc)) + valueOf(generalForm(op));
    } else if (p == QLatin1String("-")) {
        r = acc - op;
    } else if (p == QLatin1String("x")) {
        r = acc * op;
    } else if (p == QLatin1String("/")) {
        if (op == 0) {
            alert = CalcAlert::DivideByZero;
            return std::nullopt;
        }
        r = acc / op;
    } else {
        r = op;
    }
    if (!std::isfinite(r)) {
        alert = CalcAlert::Overflow;
        return std::nullopt;
    }
    return r;
}

CalcKeyResult CalcEngine::cmdOperator(int Index)
{
    if (Index < 0 || Index > 4)
        return finish();
    CalcState& s = m_state;
    s.Operand = valueOf(m_display);
    if (s.Operand == 0 && m_display == QLatin1String(".")) {
        // An operator on an empty entry starts a negative number.
        m_display = QStringLiteral("-.");
    } else {
        if (s.EntryState == CalcEntryState::NUM) {
            // A number keyed since the last operator counts as a new operand and is kept for the
            // repeat rule.
            ++s.OperandCount;
            s.LastOperand = valueOf(m_display);
        } else if (s.LastOperand > 0 && s.EntryState == CalcEntryState::OPS
                   && s.PendingOp != QLatin1String("=")) {
            // Repeat rule: the last number keyed is applied again.
            s.OperandCount = 2;
            // Example: 5 + 3 + shows 8.00; another "+" takes 8 as the running result and 3 again
            // as the operand, showing 11.00 and writing "+ 3.00". The NONE state set by "=" keeps
            // this from firing after it.
            s.Accumulator = valueOf(m_display);
            s.Operand = s.LastOperand;
        }

        bool writeOperand = true;
        if (s.OperandCount == 1) {
            // The first operand becomes the running result only when the whole display is a
            // number; "=" after a lone number writes no operand line, only the "=" line.
            if (const auto exact = exactValueOf(m_display))
                s.Accumulator = *exact;
            if (Index == 4)
                s.PendingOp = QStringLiteral("=");
        } else if (s.OperandCount == 2) {
            CalcAlert alert = CalcAlert::None;
            if (const auto r = applyPendingOp(alert))
                s.Accumulator = *r;
            // On a refusal the running result stays and is shown again; the count returns to 1 so
            // the next number combines with the shown value.
            m_result.alert = alert;
            // Like the 0 of a division, a number that overflowed the result goes unwritten.
            writeOperand = alert == CalcAlert::None;
            m_display = fixedForm(s.Accumulator, decimalPlaces());
            s.OperandCount = 1;
        }

        s.EntryState = CalcEntryState::OPS;
        // The line pairs the operator that was pending, the one just applied, with its operand, so
        // the sign stands before its number; operands of 0 are not written.
        if (writeOperand && s.PendingOp != QLatin1String("=") && s.Operand != 0)
            appendTape(s.PendingOp + u' ' + fixedForm(s.Operand, decimalPlaces()));

        s.PendingOp = kOperatorKeys[Index];
        if (Index == 4) {
            const QString result = QStringLiteral("= ") + m_display;
            if (m_tape.isEmpty() || m_tape.last() != result)
                appendTape(result);
            // The next operator then starts from the shown result without the repeat rule.
            s.EntryState = CalcEntryState::NONE;
        }
    }
    trimTape();
    m_result.tapeSelection = m_newIndex;
    return finish();
}

// ---- functions and memory ----

CalcKeyResult CalcEngine::cmdPercent()
{
    m_state.EntryState = CalcEntryState::NUM;
    const auto exact = exactValueOf(m_display);
    if (!exact)
        return finish();
    // Percent of the running result: the display over 100, rounded to 15 significant digits, times
    // Accumulator; 15 with 200 running shows "30". No tape line is written.
    const double p = valueOf(generalForm(*exact / 100));
    const double shown = p * m_state.Accumulator;
    if (!std::isfinite(shown)) {
        m_result.alert = CalcAlert::Overflow;
        return finish();
    }
    m_display = generalForm(shown);
    m_state.OperandCount = 1;
    m_state.DecimalEntered = true;
    return finish();
}

CalcKeyResult CalcEngine::cmd1OverX()
{
    if (valueOf(m_display) == 0)
        return finish();
    // A display cut short inside its exponent ("2E-") has no exact value: nothing to invert.
    const auto exact = exactValueOf(m_display);
    if (!exact)
        return finish();
    const double r = 1 / *exact;
    if (!std::isfinite(r)) {
        m_result.alert = CalcAlert::Overflow;
        return finish();
    }
    m_state.EntryState = CalcEntryState::NUM;
    // Results from -1 to 1 keep up to 15 decimals, so small reciprocals are not cut to the place
    // count: 1/8 shows "0.125", while 1/0.5 shows "2.00" at 2 places.
    m_display = (r >= -1 && r <= 1) ? longForm(r) : fixedForm(r, decimalPlaces());
    m_state.OperandCount = 1;
    m_state.DecimalEntered = true;
    appendTape(QStringLiteral("1/x ") + m_display);
    return finish();
}

CalcKeyResult CalcEngine::cmdMemory(int Index)
{
    double& memory = m_state.MemoryValue;
    if (Index == 0 || Index == 1) {
        const double v = valueOf(m_display);
        const double sum = Index == 0 ? memory + v : memory - v;
        if (std::isfinite(sum))
            memory = sum;
        else
            m_result.alert = CalcAlert::Overflow;
    } else if (Index == 2) {
        m_display = fixedForm(memory, decimalPlaces());
    } else if (Index == 3) {
        memory = 0;
    } else {
        return finish();
    }
    // After MR the recalled text counts as a keyed number for the next operator.
    m_state.EntryState = CalcEntryState::NUM;
    return finish();
}
