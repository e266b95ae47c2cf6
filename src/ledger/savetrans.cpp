/*
 * Moves category and account balances for one transaction save through a SaveBatch, so each record
 * touched is read once and written together at commit. It also builds the card payment's twin and
 * the warning texts. ApplyEntry adds a new entry's effect, with category balances floored at zero.
 * ReverseEntry takes back a loaded entry's effect with no floor and reports the account's balance
 * afterwards. The remaining functions turn type texts into codes and signs, match typed amounts
 * and check numbers, and compose the warning messages.
 */
#include "ledger/savetrans.h"

#include "records/typetable.h"

#include "platform/vbnumbers.h"
#include "records/datafiles.h"

#include <QRegularExpression>

namespace ledger {

using rec::BankRec;
using rec::BudgetRec;
using rec::TransRec;
using vb::Currency;

const QString kTwinMovedMemo = QStringLiteral("Payment moved: no longer paid to this card");
const QString kBudgetExceededTitle = QStringLiteral("Budget Balance Exceeded");
const QString kAccountExceededTitle = QStringLiteral("Account Balance Exceeded");

// ---- Balance moves ----------------------------------------------------------------------------

Currency FlooredBalance(Currency balance, Currency delta)
{
    const Currency sum = balance + delta;
    // Example: a balance of 10.00 with a delta of -25.00 sums to -15.00, so 0.00 is returned and
    // the deficit is not carried.
    return sum < Currency() ? Currency() : sum;
}

namespace {

// A live account record of the bank file, or nullptr for a number outside the file or a
// deleted account.
BankRec* LiveAccount(SaveBatch& batch, vb::RecordFile& bankFile, int k)
{
    // Checked before Get, which throws SaveRefused for a record outside the file; here an unknown
    // account moves nothing instead of stopping the save.
    if (!SaveBatch::InFile(bankFile, k))
        return nullptr;
    BankRec& b = batch.Get<BankRec>(bankFile, k);
    return b.isDeleted() ? nullptr : &b;
}

BudgetRec* CategoryRec(SaveBatch& batch, vb::RecordFile& budgetFile, int k)
{
    return SaveBatch::InFile(budgetFile, k) ? &batch.Get<BudgetRec>(budgetFile, k) : nullptr;
}

} // namespace

void ApplyEntry(SaveBatch& batch, const LedgerFiles& files, const TransRec& entry)
{
    const QString cls = entry.TransClass.trimmed();
    // Record 1 of a card account's file is its starting entry, which moves no category.
    const bool cardStart = cls == rec::kCCTrans && entry.Tranno == 1;
    // Normal entries, and card entries other than the first, move their category by Amount; a
    // BudNum of 0 means no category.
    if ((cls == rec::kNormTrans || (cls == rec::kCCTrans && !cardStart)) && entry.BudNum != 0)
        if (BudgetRec* c = CategoryRec(batch, files.budget, entry.BudNum))
            c->BudBalance = FlooredBalance(c->BudBalance, entry.Amount);
    // A card entry also moves the card's own category by the opposite amount: an Amount of -40.00
    // adds 40.00 there, floored like the other moves.
    if (cls == rec::kCCTrans && !cardStart && entry.CCBudNum != 0)
        if (BudgetRec* c = CategoryRec(batch, files.budget, entry.CCBudNum))
            c->BudBalance = FlooredBalance(c->BudBalance, -entry.Amount);
    // For a card payment from the bank register, the card's category is floored but the card
    // account's balance is not, and a deleted or missing card account is left as it is.
    if (cls == rec::kPayCCBankLedger) {
        if (BudgetRec* c = CategoryRec(batch, files.budget, entry.CCBudNum))
            c->BudBalance = FlooredBalance(c->BudBalance, entry.Amount);
        if (BankRec* card = LiveAccount(batch, files.bank, entry.PaidToBankNum))
            card->BankBalance = card->BankBalance - entry.Amount;
    }
}

Currency ReverseEntry(SaveBatch& batch, const LedgerFiles& files, const Reversal& r)
{
    // Get throws SaveRefused when currentBankNum is not a record of the bank file, which stops the
    // whole save before the batch writes anything.
    BankRec& bank = batch.Get<BankRec>(files.bank, r.currentBankNum);
    bank.BankBalance = bank.BankBalance - r.oldAmount;

    const TransRec& t = r.loaded;
    const QString cls = t.TransClass.trimmed();
    if (!(cls == rec::kCCTrans && t.Tranno == 1)) {
        if (cls == rec::kCCTrans || cls == rec::kNormTrans) {
            // A reassigned number of 0 or more replaces the stored BudNum; a result of 0 then
            // moves no category.
            const int budNum = r.reassignedBudNum >= 0 ? r.reassignedBudNum : t.BudNum;
            if (budNum > 0)
                if (BudgetRec* c = CategoryRec(batch, files.budget, budNum))
                    c->BudBalance = c->BudBalance - r.oldAmount;
        }
        // Undoes ApplyEntry's opposite move of the card's own category, by adding back the old
        // amount.
        if (cls == rec::kCCTrans && t.CCBudNum != 0)
            if (BudgetRec* c = CategoryRec(batch, files.budget, t.CCBudNum))
                c->BudBalance = c->BudBalance + r.oldAmount;
    }
    // The card account gets oldAmount back and the card's category loses it, mirroring
    // ApplyEntry's moves for a card payment.
    if (cls == rec::kPayCCBankLedger) {
        if (BankRec* card = LiveAccount(batch, files.bank, t.PaidToBankNum))
            card->BankBalance = card->BankBalance + r.oldAmount;
        if (BudgetRec* c = CategoryRec(batch, files.budget, t.CCBudNum))
            c->BudBalance = c->BudBalance - r.oldAmount;
    }
    // The reference is still valid after the later Get calls, because the batch keeps its entries
    // in a deque.
    return bank.BankBalance;
}

// ---- Records ----------------------------------------------------------------------------------

TransRec BlankTrans()
{
    TransRec t;
    t.Status = "OP";
    t.Type = "";
    t.Date = "";
    t.DateClear = "";
    t.Description = "";
    t.Memo = "";
    t.BudName = "";
    t.TransClass = "";
    t.CCBankName = "";
    t.PaidFromBankName = "";
    t.PaidToBankName = "";
    return t;
}

// The twin carries the opposite amount and points its Tranno and PaidToBankTransRecNum at
// twinRecNo. It is cleared (CL) only when a statement date is given; otherwise it stays open.
TransRec MakeTwin(const TransRec& entry, int twinRecNo, const QString& cardStatementDate)
{
    TransRec t = BlankTrans();
    const QString clearDate = cardStatementDate.trimmed();
    t.Tranno = int16_t(twinRecNo);
    t.Status = clearDate.isEmpty() ? "OP" : "CL";
    t.Type = "Payment";
    t.TypeNum = 5;
    t.Date = entry.Date;
    t.DateClear = clearDate;
    t.Description = entry.Description;
    t.Memo = entry.Memo;
    t.BudNum = 0;
    t.BudName = "na";
    t.TransClass = rec::kPayCCCCLedger;
    t.CCBankName = entry.CCBankName;
    t.CCBankNum = entry.CCBankNum;
    t.CCBudNum = entry.CCBudNum;
    t.PaidFromBankName = entry.PaidFromBankName;
    t.PaidFromBankNum = entry.PaidFromBankNum;
    t.PaidFromBankTransRecNum = entry.PaidFromBankTransRecNum;
    t.PaidToBankName = entry.PaidToBankName;
    t.PaidToBankNum = entry.PaidToBankNum;
    t.PaidToBankTransRecNum = int16_t(twinRecNo);
    t.Amount = -entry.Amount;
    return t;
}

// ---- Texts and figures ------------------------------------------------------------------------

bool IsPlainAmount(const QString& text)
{
    // Accepts digits with an optional fraction, or a fraction alone, with spaces around: "12." and
    // " .5 " match, while "-3" and "1,000" do not.
    static const QRegularExpression plain(QStringLiteral("^ *(\\d+(\\.\\d*)?|\\.\\d+) *$"));
    return plain.match(text).hasMatch();
}

bool IsCheckNumberType(const QString& type)
{
    // Unlike IsPlainAmount, this trims first and allows a sign, so " -12 " counts as a number.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(type.trimmed()).hasMatch();
}

int CheckTypeCode(const QString& typeText)
{
    // Compared before trimming, so only text starting exactly with "Check" is a check; leading
    // spaces fall through to TypeCodeOf.
    if (typeText.left(5) == QLatin1String("Check"))
        return rec::TypeCheck;
    const QString t = typeText.trimmed();
    // A new account's first record carries "New Account" as its type word.
    if (t == QLatin1String("New Account"))
        return rec::TypeStartingBalance;
    return rec::TypeCodeOf(t);
}

Currency SignedByCode(int code, Currency value)
{
    if ((code >= 1 && code <= 5) || code == 15)
        return value;
    if (code >= 6 && code <= 14)
        return -value;
    return Currency();
}

Currency SpendOf(const QString& typeText, Currency value)
{
    const int code = CheckTypeCode(typeText);
    // Codes 1 to 5 are the ones SignedByCode keeps positive, and their spend is negated; every
    // other code, 0 included, keeps the amount.
    return code >= 1 && code <= 5 ? -value : value;
}

QString BudgetExceededMessage(Currency spend, const QString& category, Currency shownBalance, Currency remaining)
{
    return QStringLiteral("The new transaction amount of ") + vb::FormatCurrency(spend) + QStringLiteral(" exceeds the ") +
           category + QStringLiteral(" budget balance of ") + vb::FormatCurrency(shownBalance) + QStringLiteral(". ") +
           QStringLiteral("\r\n\r\n") + vb::FormatCurrency(-remaining) +
           QStringLiteral(" will be taken from disposable cash.");
}

QString AccountExceededMessage(Currency amount, const QString& account, Currency before, Currency after)
{
    // Both figures are shown unsigned: an amount of -50.00 and an after of -20.00 read as 50.00
    // and 20.00.
    const Currency magnitude = amount < Currency() ? -amount : amount;
    const Currency shortfall = after < Currency() ? -after : after;
    return QStringLiteral("The transaction amount of ") + vb::FormatCurrency(magnitude) + QStringLiteral(" exceeds the ") +
           account + QStringLiteral(" balance of ") + vb::FormatCurrency(before) + QStringLiteral(" by ") +
           vb::FormatCurrency(shortfall) + QStringLiteral(".") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("     ---- The Account will go negative. ----");
}

} // namespace ledger
