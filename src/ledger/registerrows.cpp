#include "ledger/registerrows.h"

#include "platform/vbdates.h"

#include <QLocale>

namespace ledger {

std::array<QString, 10> RegisterHeader(bool creditCard)
{
    return {QString(), "Type", "Date", "Payee", "Category", "Memo",
            creditCard ? "Credit" : "Deposit", creditCard ? "Charge" : "Withdrawal", "Balance", "Date Cleared"};
}

QString GridDate(const QString& stored)
{
    const auto d = vb::CDate(stored);
    return d ? vb::FormatMMDDYY(*d) : vb::Trim(stored);
}

QString CategoryCell(const QString& budName)
{
    const QString t = vb::Trim(budName);
    if (t == QLatin1String("na") || budName.contains(QLatin1String("none"), Qt::CaseInsensitive))
        return QString();
    return t;
}

RegisterFill FillRegister(const vb::RecordFile& trans, int startRec,
                          const std::function<void(const RegisterRow&)>& row)
{
    RegisterFill fill;
    if (startRec < 1)
        startRec = 1;
    vb::Currency balance;
    trans.scan(1, startRec - 1, [&](int, const char* bytes) {
        if (!vb::Currency::tryAdd(balance, rec::TransRec::decode(bytes).Amount, balance))
            fill.overflow = true;
        return !fill.overflow;
    });
    fill.opening = balance;
    RegisterRow r;
    // One locale for the whole fill, taken by name so that each amount does not go through the
    // system locale's lock.
    const QLocale locale(QLocale().name());
    trans.scan(startRec, trans.count(), [&](int k, const char* bytes) {
        const rec::TransRec t = rec::TransRec::decode(bytes);
        r.recNum = k;
        const QString status = t.Status.trimmed();
        r.mark = status == QLatin1String("CL") ? ClearMark::Cleared
            : status == QLatin1String("OP")    ? ClearMark::Open
                                               : ClearMark::None;
        r.cells[1] = t.Type.trimmed();
        r.cells[2] = GridDate(t.Date.str());
        r.cells[3] = t.Description.trimmed();
        r.cells[4] = CategoryCell(t.BudName.str());
        r.cells[5] = t.Memo.trimmed();
        r.amount = t.Amount;
        const bool deposit = t.Amount.raw() >= 0;
        r.cells[6] = deposit ? vb::FormatCurrency(t.Amount, locale) : QString();
        if (deposit)
            r.cells[7].clear();
        else if (t.Amount.raw() == INT64_MIN)
            r.cells[7] = QStringLiteral("Overflow");
        else
            r.cells[7] = vb::FormatCurrency(vb::Currency::fromRaw(-t.Amount.raw()), locale);
        if (!fill.overflow && !vb::Currency::tryAdd(balance, t.Amount, balance))
            fill.overflow = true;
        r.balance = balance;
        r.cells[8] = fill.overflow ? QStringLiteral("Overflow") : vb::FormatCurrency(balance, locale);
        r.cells[9] = GridDate(t.DateClear.str());
        ++fill.rows;
        row(r);
        return true;
    });
    return fill;
}

} // namespace ledger
