/*
 * Builds the accounts grid's rows and totals from the bank records. It makes four passes over the
 * records, one per type code in list order. Each pass writes a group row before the first live
 * account of that type, then one row per account. Card balances add into ccTotal and all others
 * into bankTotal. An add that leaves the money range sets overflow, but the rows are still all
 * written.
 */
#include "ledger/accountlist.h"

namespace ledger {

const char* const AcctTypeCodes[4] = {"CH", "SV", "MM", "CC"};
const char* const AcctTypeNames[4] = {"Checking", "Savings", "Money Market", "Credit Cards"};

// Returns the vector index plus one. A list built by BuildAccountList that has any accounts starts
// with a group row, so it gives 2.
int AccountList::firstAccountRow() const
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].group)
            return int(i) + 1;
    return 0;
}

AccountList BuildAccountList(const std::vector<rec::BankRec>& records)
{
    AccountList list;
    for (int t = 0; t < 4; ++t) {
        bool groupWritten = false;
        for (size_t k = 0; k < records.size(); ++k) {
            const rec::BankRec& b = records[k];
            // Deleted records and records of another type are skipped, so a type with no live
            // accounts gets no group row.
            if (b.isDeleted() || b.BankType.str() != QLatin1String(AcctTypeCodes[t]))
                continue;
            if (!groupWritten) {
                AccountRow g;
                g.group = true;
                g.name = QString::fromLatin1(AcctTypeNames[t]);
                list.rows.push_back(g);
                groupWritten = true;
            }
            AccountRow r;
            r.name = b.BankName.trimmed();
            // The record number is 1-based, so records[0] gives bankNum 1.
            r.bankNum = int16_t(k + 1);
            r.balance = b.BankBalance;
            r.bankType = b.BankType.trimmed();
            list.rows.push_back(r);
            // Type index 3 is "CC", so only card balances go to ccTotal.
            vb::Currency& total = t == 3 ? list.ccTotal : list.bankTotal;
            if (!vb::Currency::tryAdd(total, b.BankBalance, total))
                list.overflow = true;
        }
    }
    return list;
}

QString CCDebtsCaption(vb::Currency ccTotal)
{
    // A total of exactly zero counts as debts.
    return ccTotal.raw() <= 0 ? QStringLiteral("- Credit Card Debts") : QStringLiteral("- Credit Card Credit");
}

} // namespace ledger
