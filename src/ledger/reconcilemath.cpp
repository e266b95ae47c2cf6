/*
 * Works out a reconciliation's figures and texts apart from the window. ListStatement reads a
 * transaction file once, summing cleared amounts and collecting open records by sign with their
 * record numbers; StatementCells turns one record into grid texts. RoundToCents feeds Figures,
 * which compares the start figure plus ticked amounts with the bank's ending balance.
 * DisagreementText and CorrectionRecord serve a starting balance that differs from the
 * statement's: the message offering the choices, and the transaction that closes the gap.
 */
#include "ledger/reconcilemath.h"

#include "ledger/registerrows.h"
#include "ledger/savetrans.h"
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"

namespace ledger {

using rec::TransRec;
using vb::Currency;

namespace {

// Raw Currency units per cent.
constexpr int64_t kCent = Currency::Scale / 100;

Currency Magnitude(Currency c) { return c < Currency() ? -c : c; }

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

// Cleared amounts are summed whatever their sign; open records go to deposits when positive and
// withdrawals when negative, so zero-amount open records and other statuses are left out.
StatementListing ListStatement(const vb::RecordFile& trans)
{
    StatementListing out;
    trans.scan(1, trans.count(), [&](int k, const char* bytes) {
        const TransRec t = TransRec::decode(bytes);
        const QString status = t.Status.trimmed();
        if (status == QLatin1String("CL"))
            out.clearedTotal += t.Amount;
        else if (status == QLatin1String("OP") && t.Amount > Currency())
            out.deposits.emplace_back(k, t);
        else if (status == QLatin1String("OP") && t.Amount < Currency())
            out.withdrawals.emplace_back(k, t);
        return true;
    });
    return out;
}

std::array<QString, 9> StatementCells(const TransRec& t, int recNum, const QLocale& locale)
{
    std::array<QString, 9> c;
    c[1] = t.Type.trimmed();
    c[2] = GridDate(t.Date.str());
    c[3] = t.Description.trimmed();
    c[4] = CategoryCell(t.BudName.str());
    c[5] = t.Memo.trimmed();
    if (t.Amount >= Currency())
        c[6] = vb::FormatCurrency(t.Amount, locale);
    else
        c[7] = vb::FormatCurrency(-t.Amount, locale);
    c[8] = QString::number(recNum);
    return c;
}

// Halves round away from zero: 3.5 cents becomes 4 and -3.5 becomes -4, while 3.4 stays 3.
Currency RoundToCents(Currency c)
{
    // Whole cents and the rest, both truncated toward zero: no step can leave the 64-bit range,
    // not even at its ends.
    int64_t cents = c.raw() / kCent;
    const int64_t rest = c.raw() % kCent;
    if (rest >= kCent / 2)
        ++cents;
    else if (rest <= -kCent / 2)
        --cents;
    return Currency::fromRaw(cents * kCent);
}

// Example: start 100.00 and ticked net -30.00 give 70.00; a bank ending of 65.00 gives -5.00,
// captioned over, and 70.00 gives 0 and an empty caption.
StatementFigures Figures(Currency startFigure, Currency markedNet, Currency bankEnding)
{
    StatementFigures f;
    f.computed = startFigure + markedNet;
    f.difference = RoundToCents(RoundToCents(bankEnding) - RoundToCents(f.computed));
    if (f.difference < Currency())
        f.caption = QStringLiteral("Balance over by");
    else if (f.difference > Currency())
        f.caption = QStringLiteral("Balance under by");
    return f;
}

// A positive diff means the bank is higher, so the register is called less and a deposit is
// offered; zero or negative chooses greater, withdrawal and decrease.
QString DisagreementText(Currency diff, Currency regStartBal)
{
    const bool bankHigher = diff > Currency();
    const QString word1 = bankHigher ? QStringLiteral("less") : QStringLiteral("greater");
    const QString word2 = bankHigher ? QStringLiteral("deposit") : QStringLiteral("withdrawal");
    const QString word3 = bankHigher ? QStringLiteral("increase") : QStringLiteral("decrease");
    const QString a = vb::FormatCurrency(Magnitude(diff));
    const QString r = vb::FormatCurrency(regStartBal);
    const QStringList lines = {
        Blanks(56) + QStringLiteral("Quillby does not agree with your Bank."),
        QString(),
        QStringLiteral("     Quillby's starting bank balance is ") + r + QStringLiteral(" which is ") + word1 +
            QStringLiteral(" than the Bank Statement by ") + a,
        QString(),
        Blanks(94) + QStringLiteral("OPTIONS"),
        QString(),
        QStringLiteral("    Use Bank Statement"),
        QString(),
        QStringLiteral("         The entered Bank Statement amount will be used as the starting balance. The error in "
                       "your account Register "),
        QStringLiteral("         will remain. After balancing your statement you can find the cause for the difference "
                       "and correct the register."),
        QString(),
        QStringLiteral("    Correct Register"),
        QString(),
        QStringLiteral("         Clicking Correct Register will enter a ") + word2 + QStringLiteral(" transaction of ") + a +
            QStringLiteral(" to make Quillby"),
        QStringLiteral("         equal your Bank Statement starting balance. This will also ") + word3 +
            QStringLiteral(" your current balance  by ") + a + QStringLiteral("."),
        QStringLiteral("         The transaction will be highlighted. Mark the transaction as cleared. "),
        QString(),
        QStringLiteral("    Cancel "),
        QStringLiteral("         Select cancel if you entered an incorrect number."),
        QString(),
        Blanks(37) + QStringLiteral("For more information see the User Manual, Quillby Buttons/Balance Accounts"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// The signed diff becomes the amount, so a positive one raises the balance; zero takes the
// Withdrawal or Charge type. An unparsable statement date is quoted as typed.
TransRec CorrectionRecord(int recNo, bool creditCard, Currency diff, const QString& today, const QString& stmtDate,
                          const QString& bankName, int bankNum)
{
    TransRec t = BlankTrans();
    const bool raise = diff > Currency();
    t.Tranno = int16_t(recNo);
    if (creditCard)
        t.Type = raise ? "Credit" : "Charge";
    else
        t.Type = raise ? "Deposit" : "Withdrawal";
    t.TypeNum = 0;
    t.Date = today;
    const auto d = vb::CDate(stmtDate);
    t.Description = QStringLiteral("Correction to Starting Balance for Statement dated ") +
                    (d ? vb::FormatMMDDYYYY(*d) : stmtDate);
    t.TransClass = rec::kNormTrans;
    t.CCBankName = bankName;
    t.CCBankNum = int16_t(bankNum);
    t.Amount = diff;
    return t;
}

} // namespace ledger
