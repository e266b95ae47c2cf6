#include "calculator/calcengine.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Presses the keys of one token: a key name, or a number typed digit by digit.
CalcKeyResult pressToken(CalcEngine& e, const QString& t)
{
    static const QStringList ops = {"/", "+", "x", "-", "="};
    static const QStringList memory = {"M+", "M-", "MR", "MC"};
    if (ops.contains(t)) return e.cmdOperator(int(ops.indexOf(t)));
    if (memory.contains(t)) return e.cmdMemory(int(memory.indexOf(t)));
    if (t == ".") return e.cmdDecimal();
    if (t == "%") return e.cmdPercent();
    if (t == "1/x") return e.cmd1OverX();
    if (t == "+/-") return e.cmdNegitive();
    if (t == "BS") return e.cmdBackspace();
    if (t == "CE") return e.cmdCancelEntry();
    if (t == "C") return e.cmdCancel();
    if (t == "CT") return e.cmdClear();
    CalcKeyResult r;
    for (QChar c : t) {
        r = c == u'.' ? e.cmdDecimal() : e.cmdNumber(c.digitValue());
        EXPECT_TRUE(c == u'.' || c.isDigit()) << "unknown key " << t.toStdString();
    }
    return r;
}

QString alertName(CalcAlert a)
{
    switch (a) {
    case CalcAlert::Beep: return "Beep";
    case CalcAlert::DivideByZero: return "DivideByZero";
    case CalcAlert::Overflow: return "Overflow";
    default: return QString();
    }
}

CalcKeyResult pressRepeated(CalcEngine& e, int key, int times)
{
    CalcKeyResult r;
    for (int i = 0; i < times; ++i)
        r = e.cmdNumber(key);
    return r;
}

const QString kSep = CalcEngine::Separator;

struct KeyCase {
    int places;
    const char* keys;     // pressed after Clear, separated by blanks
    const char* displays; // the display after each token, " ; " between
    QString tape;         // the whole tape afterwards, " ; " between lines
    const char* alerts = "";
};

const KeyCase kKeyCases[] = {
    // Worked examples: strictly left to right, the repeat rule, "=" then more keys.
    {2, "5 + 3 x 2 =", "5. ; 5. ; 3. ; 8.00 ; 2. ; 16.00", "+ 5.00 ; + 3.00 ; x 2.00 ; = 16.00"},
    {2, "2 + 3 + +", "2. ; 2. ; 3. ; 5.00 ; 8.00", "+ 2.00 ; + 3.00 ; + 3.00"},
    {2, "5 + 3 = x 2 =", "5. ; 5. ; 3. ; 8.00 ; 8.00 ; 2. ; 16.00",
     "+ 5.00 ; + 3.00 ; = 8.00 ; x 2.00 ; = 16.00"},
    {2, "5 + 3 = 7", "5. ; 5. ; 3. ; 8.00 ; 7.", "+ 5.00 ; + 3.00 ; = 8.00 ; " + kSep},
    {2, "200 + 10 % =", "200. ; 200. ; 10. ; 20 ; 220.00", "+ 200.00 ; + 20.00 ; = 220.00"},
    {2, "8 / 0 =", "8. ; 8. ; 0. ; 8.00", "+ 8.00 ; = 8.00", "DivideByZero"},
    {2, "4 1/x =", "4. ; 0.25 ; 0.25", "1/x 0.25 ; + 0.25 ; = 0.25"},
    // A second "=" changes nothing; "=" on one number writes the display as keyed.
    {2, "5 + 3 = =", "5. ; 5. ; 3. ; 8.00 ; 8.00", "+ 5.00 ; + 3.00 ; = 8.00"},
    {2, "5 =", "5. ; 5.", "= 5."},
    // The repeat rule only for a last number above 0; otherwise the result is the number.
    {2, "5 - 3 - -", "5. ; 5. ; 3. ; 2.00 ; -1.00", "+ 5.00 ; - 3.00 ; - 3.00"},
    {2, "5 - 3 +/- - -", "5. ; 5. ; 3. ; -3. ; 8.00 ; 8.00", "+ 5.00 ; - -3.00 ; - 8.00"},
    // A digit after "=" clears only when that "=" committed a number above 0.
    {2, "5 + 0 = 7 =", "5. ; 5. ; 0. ; 5.00 ; 7. ; 7.00", "+ 5.00 ; = 5.00 ; = 7.00"},
    // An operator on an empty entry starts a negative number; on "-." it commits 0.
    {2, "- 5 -", "-. ; -5. ; -5.", "+ -5.00"},
    {2, "5 + . - =", "5. ; 5. ; . ; -. ; 5.00", "+ 5.00 ; = 5.00"},
    {2, "+ +", "-. ; -.", ""},
    // Entry: the point, the sign, Backspace, Clear Entry.
    {2, "53 . 2", "53. ; 53. ; 53.2", ""},
    {2, "+/- 5 +/- +/-", "-. ; -5. ; 5. ; -5.", ""},
    {2, "123 BS BS BS BS", "123. ; 12. ; 1. ; . ; .", ""},
    {2, "12.5 BS 3", "12.5 ; 12. ; 12.3", ""},
    {2, "5 +/- BS", "5. ; -5. ; -.", ""},
    {2, "8 + 8 = BS", "8. ; 8. ; 8. ; 16.00 ; 16.0", "+ 8.00 ; + 8.00 ; = 16.00"},
    {2, "5 + 3 CE 4 =", "5. ; 5. ; 3. ; 0 ; 4. ; 9.00", "+ 5.00 ; + 4.00 ; = 9.00"},
    {2, "5 = CE + 2 =", "5. ; 5. ; 0 ; 0 ; 2. ; 2.00", "= 5. ; + 2.00 ; = 2.00"},
    {2, "CE M+ 7 BS", "0 ; 0 ; 0 ; 0", ""},
    // Clear: one separator, none on an empty tape; Clear Tape empties it.
    {2, "5 + C C 3 =", "5. ; 5. ; . ; . ; 3. ; 3.", "+ 5.00 ; " + kSep + " ; = 3."},
    {2, "5 + CT C", "5. ; 5. ; 5. ; .", ""},
    // Percent, reciprocal and the digits keyed after them.
    {2, "200 + 10 % 5", "200. ; 200. ; 10. ; 20 ; 205", "+ 200.00"},
    {2, "50 % 1/x", "50. ; 0 ; 0", ""},
    {2, ". 5 1/x 5", ". ; .5 ; 2.00 ; 2.005", "1/x 2.00"},
    {2, "3 +/- 1/x", "3. ; -3. ; -0.333333333333333", "1/x -0.333333333333333"},
    // Memory survives Clear; a digit after MR drops the recalled decimals.
    {2, "12.5 M+ C MR 3", "12.5 ; 12.5 ; . ; 12.50 ; 123.", ""},
    {2, "5 M+ CE 2 M- M- MR MC MR", "5. ; 5. ; 0 ; 2. ; 2. ; 2. ; 1.00 ; 1.00 ; 0.00", ""},
    // Decimal places 0 to 4 for results and tape lines.
    {0, "7 / 4 =", "7. ; 7. ; 4. ; 2.", "+ 7. ; / 4. ; = 2."},
    {1, "7 / 4 =", "7. ; 7. ; 4. ; 1.8", "+ 7.0 ; / 4.0 ; = 1.8"},
    {3, "7 / 4 =", "7. ; 7. ; 4. ; 1.750", "+ 7.000 ; / 4.000 ; = 1.750"},
    {4, "7 / 4 =", "7. ; 7. ; 4. ; 1.7500", "+ 7.0000 ; / 4.0000 ; = 1.7500"},
    {0, "4 1/x", "4. ; 0.25", "1/x 0.25"},
};

} // namespace

TEST(CalcEngine, KeySequences)
{
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.keys);
        CalcEngine e(c.places);
        e.cmdCancel();
        QStringList displays, alerts;
        for (const QString& t : QString(c.keys).split(' ', Qt::SkipEmptyParts)) {
            const CalcKeyResult r = pressToken(e, t);
            displays << e.displayText();
            if (r.alert != CalcAlert::None)
                alerts << alertName(r.alert);
        }
        EXPECT_EQ(displays.join(" ; ").toStdString(), c.displays);
        EXPECT_EQ(e.tape().join(" ; ").toStdString(), c.tape.toStdString());
        EXPECT_EQ(alerts.join(" ").toStdString(), c.alerts);
    }
}

TEST(CalcEngine, StartState)
{
    CalcEngine e;
    EXPECT_EQ(e.displayText(), "0.");
    EXPECT_EQ(e.state().EntryState, CalcEntryState::NONE);
    EXPECT_EQ(e.state().PendingOp, "+");
    EXPECT_EQ(e.state().DisplayFormat, "#0.00");
    // The first operator on the start display does no harm; the first digit replaces "0.".
    pressToken(e, "x");
    EXPECT_TRUE(e.tape().isEmpty());
    for (const char* t : {"7", "+", "1", "="})
        pressToken(e, t);
    EXPECT_EQ(e.displayText(), "8.00");
    // The first number's line carries the operator pending at that time.
    EXPECT_EQ(e.tape().join(" ; "), "x 7.00 ; + 1.00 ; = 8.00");

    // Clear resets the chain and keeps the memory and the places.
    CalcEngine f(3);
    for (const char* t : {"4", "M+", "+", "C"})
        pressToken(f, t);
    const CalcState& s = f.state();
    EXPECT_EQ(s.Accumulator, 0);
    EXPECT_EQ(s.OperandCount, 0);
    EXPECT_EQ(s.EntryState, CalcEntryState::NUM);
    EXPECT_EQ(s.PendingOp, "+");
    EXPECT_EQ(s.MemoryValue, 4);
    EXPECT_EQ(s.DisplayFormat, "#0.000");
}

TEST(CalcEngine, NumberReadingsAndForms)
{
    const auto none = std::optional<double>();
    const struct {
        const char* text;
        double value;
        std::optional<double> exact;
    } readings[] = {
        {"5.", 5, 5}, {".5", 0.5, 0.5}, {".", 0, none}, {"-.", 0, none}, {"0", 0, 0},
        {"20", 20, 20}, {"-12.5", -12.5, -12.5}, {"2E-05", 2e-5, 2e-5}, {"1E+16", 1e16, 1e16},
        {"2E-", 2, none}, {"12abc", 12, none}, {"", 0, none}, {"x5", 0, none},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(CalcEngine::valueOf(r.text), r.value);
        EXPECT_EQ(CalcEngine::exactValueOf(r.text), r.exact);
    }
    EXPECT_TRUE(std::isinf(CalcEngine::valueOf("1E+400")));

    const struct {
        double number;
        const char *fixed2, *fixed0, *longForm, *general;
    } forms[] = {
        {16, "16.00", "16.", "16.0", "16"},
        {0.25, "0.25", "0.", "0.25", "0.25"},
        {-3, "-3.00", "-3.", "-3.0", "-3"},
        {1.0 / 3, "0.33", "0.", "0.333333333333333", "0.333333333333333"},
        {2.0 / 3, "0.67", "1.", "0.666666666666667", "0.666666666666667"},
        {1e16, "10000000000000000.00", "10000000000000000.", "10000000000000000.0", "1E+16"},
        {2e-5, "0.00", "0.", "0.00002", "2E-05"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.general);
        EXPECT_EQ(CalcEngine::fixedForm(f.number, 2), f.fixed2);
        EXPECT_EQ(CalcEngine::fixedForm(f.number, 0), f.fixed0);
        EXPECT_EQ(CalcEngine::longForm(f.number), f.longForm);
        EXPECT_EQ(CalcEngine::generalForm(f.number), f.general);
    }
}

TEST(CalcEngine, DecimalPlacesSetting)
{
    const struct { const char* stored; int places; } cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {" 4 ", 4},
        {"5", 2}, {"-1", 2}, {"2.5", 2}, {"abc", 2}, {"", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcEngine::decimalPlacesSetting(c.stored), c.places) << c.stored;
        CalcEngine e(CalcEngine::decimalPlacesSetting(c.stored));
        EXPECT_EQ(e.state().DisplayFormat, "#0." + QString(c.places, u'0'));
    }
    // A change of places leaves texts already written as they are.
    CalcEngine e(2);
    for (const char* t : {"7", "+", "1", "="})
        pressToken(e, t);
    e.optDecPlace(0);
    EXPECT_EQ(e.displayText(), "8.00");
    pressToken(e, "+");
    pressToken(e, "=");
    EXPECT_EQ(e.tape().join(" ; "), "+ 7.00 ; + 1.00 ; = 8.00 ; + 1. ; = 9.");
}

TEST(CalcEngine, OverflowNeverReachesTheDisplay)
{
    CalcEngine e;
    // 308 nines stay below the largest double; a 309th digit is refused with a beep.
    EXPECT_EQ(pressRepeated(e, 9, 308).alert, CalcAlert::None);
    const QString big = e.displayText();
    EXPECT_EQ(big.size(), 309);
    EXPECT_EQ(e.cmdNumber(9).alert, CalcAlert::Beep);
    EXPECT_EQ(e.displayText(), big);

    // M+ that would overflow the memory leaves it as it was.
    EXPECT_EQ(e.cmdMemory(0).alert, CalcAlert::None);
    EXPECT_EQ(e.cmdMemory(0).alert, CalcAlert::Overflow);
    EXPECT_EQ(e.state().MemoryValue, CalcEngine::valueOf(big));

    // A product beyond the range: the message, the result stays, no line for the number.
    pressToken(e, "x");
    pressToken(e, "10");
    const int linesBefore = int(e.tape().size());
    EXPECT_EQ(pressToken(e, "=").alert, CalcAlert::Overflow);
    EXPECT_EQ(e.state().Accumulator, CalcEngine::valueOf(big));
    const QString shown = CalcEngine::fixedForm(CalcEngine::valueOf(big), 2);
    EXPECT_EQ(e.displayText(), shown);
    EXPECT_EQ(e.tape().size(), linesBefore + 1);
    EXPECT_EQ(e.tape().last(), "= " + shown);

    // Percent of a huge number of a huge result.
    pressToken(e, "+");
    pressRepeated(e, 9, 308);
    EXPECT_EQ(pressToken(e, "%").alert, CalcAlert::Overflow);
    EXPECT_EQ(e.displayText(), big);

    // The reciprocal of a number too small to invert.
    CalcEngine tiny;
    pressToken(tiny, ".");
    pressRepeated(tiny, 0, 320);
    pressToken(tiny, "1");
    EXPECT_EQ(pressToken(tiny, "1/x").alert, CalcAlert::Overflow);
    EXPECT_TRUE(tiny.displayText().endsWith("01"));
    EXPECT_TRUE(tiny.tape().isEmpty());
}

TEST(CalcEngine, TapeTrimmingAndSelection)
{
    CalcEngine e;
    EXPECT_FALSE(pressToken(e, "1").tapeSelection.has_value());
    EXPECT_EQ(pressToken(e, "+").tapeSelection, 0);
    while (e.tape().size() < CalcEngine::MaxTapeLines)
        pressToken(e, "+"); // the repeat rule writes "+ 1.00" each time
    // One "=" writes two lines and trims one: 10,000 lines, no row selected.
    CalcKeyResult r = pressToken(e, "=");
    EXPECT_EQ(e.tape().size(), 10000);
    EXPECT_EQ(r.tapeAdded, 2);
    EXPECT_EQ(r.tapeRemoved, 1);
    EXPECT_EQ(r.tapeSelection, -1);
    EXPECT_EQ(e.tape().last(), "= 10000.00");
    // A reciprocal line is not trimmed by its own key; the next operator trims one.
    r = pressToken(e, "1/x");
    EXPECT_EQ(e.tape().size(), 10001);
    EXPECT_EQ(r.tapeRemoved, 0);
    r = pressToken(e, "+");
    EXPECT_EQ(e.tape().size(), 10000);
    EXPECT_EQ(r.tapeRemoved, 1);

    // Clear Tape reports every row removed; an operator on an empty entry selects the row
    // last added, none once the tape has been emptied since.
    r = pressToken(e, "CT");
    EXPECT_EQ(r.tapeRemoved, 10000);
    EXPECT_TRUE(e.tape().isEmpty());
    for (const char* t : {"5", "+", "C"})
        pressToken(e, t);
    EXPECT_EQ(pressToken(e, "-").tapeSelection, 1); // the separator
    pressToken(e, "CT");
    EXPECT_EQ(pressToken(e, "-").tapeSelection, -1);
}

TEST(CalcEngine, HandBack)
{
    using HB = CalcEngine::HandBack;
    const struct { const char* keys; bool allowNeg; HB expected; } cases[] = {
        {"90000000000", false, HB::Accepted},
        {"90000000001", false, HB::TooLarge},
        {"90000000000.01", false, HB::TooLarge},
        {"5 +/-", false, HB::Negative},
        {"5 +/-", true, HB::Accepted},
        {"90000000001 +/-", true, HB::TooLarge},
        {". +/-", false, HB::Accepted},
    };
    for (const auto& c : cases) {
        CalcEngine e;
        e.cmdCancel();
        for (const QString& t : QString(c.keys).split(' '))
            pressToken(e, t);
        EXPECT_EQ(e.checkHandBack(c.allowNeg), c.expected) << c.keys;
    }
    // The text handed back is the display as shown, trailing point included.
    CalcEngine e;
    pressToken(e, "125");
    EXPECT_EQ(e.displayText(), "125.");
    EXPECT_EQ(e.displayValue(), 125);
    EXPECT_EQ(CalcEngine::alertMessage(CalcAlert::DivideByZero), "Divide by zero Error");
}
