/*
 * Reads the files of one data set into memory: bank accounts, budget categories, budget transfers,
 * payees and archive, plus each account's and each archived account's transaction file. It then
 * runs a fixed series of checks that each append readable sentences to one problem list. load must
 * run first, because every check looks up accounts_, archived_ and budgets_ by 1-based record
 * number. A file-read error or a sum that leaves the range of money stops the run and becomes the
 * last problem, while the problems found before it are kept.
 */
#include "records/datasetcheck.h"

#include "platform/recordfile.h"
#include "platform/vbdates.h"
#include "records/budgetrecords.h"
#include "records/datafiles.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace rec {

namespace {

using vb::Currency;

QString Q(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }
QString Money(Currency c) { return vb::FormatFixed(c.toDouble(), 2); }

template <class R>
std::vector<R> ReadRecords(const QString& path)
{
    std::vector<R> out;
    vb::RecordFile f;
    // Missing::Refuse means ReadRecords never creates a file; callers test existence first
    // (readIfThere, open), so a missing file reads as empty instead of throwing.
    f.open(path, R::Len, vb::RecordFile::Missing::Refuse);
    // Records are numbered from 1, and the scan covers 1 to count(), decoding each into out in
    // file order, so out[k] is record k + 1.
    f.scan(1, f.count(), [&](int, const char* bytes) {
        out.push_back(R::decode(bytes));
        return true;
    });
    return out;
}

// One transaction file as read: a live account's, or an archived account's.
struct Ledger {
    int16_t num = 0; // BankNum, 0 when not known (an archived account)
    QString name;
    QString file;
    bool found = false;
    std::vector<TransRec> trans;
};

// The account a transaction of its own file names as itself, 0 when none does.
int16_t OwnAccountNumber(const TransRec& t)
{
    const QString cls = t.TransClass.trimmed();
    if (cls == kTransferFrom || cls == kPayCCBankLedger)
        return t.PaidFromBankNum;
    if (cls == kTransferTo || cls == kPayCCCCLedger)
        return t.PaidToBankNum;
    if (cls == kCCTrans)
        return t.CCBankNum;
    return 0;
}

class Checker {
public:
    Checker(const QString& folder, bool sample) : dir_(folder), sample_(sample), names_(DataSetNames::For(sample)) {}

    QStringList run(const DataSetCheckOptions& options)
    {
        // The order matters: load fills the vectors that every later check indexes, and the budget
        // replay runs only when asked.
        try {
            load();
            checkAccounts();
            checkBudget();
            checkBudgetTransfers();
            checkPayees();
            checkArchive();
            checkNamesAcrossSets();
            if (options.replayBudget)
                replayBudget();
        } catch (const vb::RecordFileError& e) {
            // An exception ends the remaining checks; its message is appended after the problems
            // already found.
            problems_ << e.message;
        } catch (const vb::OverflowError&) {
            problems_ << QStringLiteral("A sum of amounts leaves the range of money.");
        }
        return problems_;
    }

private:
    QString path(const QString& fileName) const { return dir_.filePath(fileName); }
    QString dat(const QString& base) const { return path(base + QStringLiteral(".Dat")); }
    template <class R> std::vector<R> readIfThere(const QString& file)
    {
        // A missing file yields no records, so a set without a bank-account file has no accounts
        // and passes the account checks.
        return vb::FileExists(file) ? ReadRecords<R>(file) : std::vector<R>{};
    }
    void problem(const QString& s) { problems_ << s; }
    // For example, at("trans Visa.Dat", 3) gives "\"trans Visa.Dat\" record 3".
    static QString at(const QString& file, int k) { return Q(file) + QStringLiteral(" record ") + QString::number(k); }

    void load()
    {
        banks_ = readIfThere<BankRec>(dat(names_.BankFileBase));
        budgets_ = readIfThere<BudgetRec>(dat(names_.BudgetFileBase));
        budTrans_ = readIfThere<BudTransRec>(dat(names_.BudTransFileBase));
        payees_ = readIfThere<PayeeRec>(dat(names_.PayeeFileBase));
        archive_ = readIfThere<ArchiveRec>(dat(names_.ArchiveFileBase));
        // accounts_ gets one Ledger per bank record, deleted or not, so accounts_[BankNum - 1]
        // stays aligned with banks_. A deleted account or an unsafe name opens no file, and leaves
        // file empty and found false.
        for (size_t k = 0; k < banks_.size(); ++k) {
            const BankRec& b = banks_[k];
            Ledger l;
            l.num = int16_t(k + 1);
            l.name = b.BankName.trimmed();
            if (!b.isDeleted() && IsSafeAccountName(l.name))
                open(l, TransFileName(l.name));
            accounts_.push_back(l);
        }
        for (const ArchiveRec& a : archive_) {
            Ledger l;
            l.name = a.ArchName.trimmed();
            // An archived account's number is taken from the first of its transactions that names
            // its own account; when none does, num stays 0 and its entries replay under account 0.
            if (!a.isDeleted() && IsSafeAccountName(l.name)) {
                open(l, ArchiveFileName(l.name));
                for (const TransRec& t : l.trans)
                    if (!l.num)
                        l.num = OwnAccountNumber(t);
            }
            archived_.push_back(l);
        }
    }

    void open(Ledger& l, const QString& file)
    {
        l.file = file;
        // found records whether the file exists, so a missing transaction file is reported once by
        // checkAccounts instead of throwing from ReadRecords.
        l.found = vb::FileExists(path(file));
        if (l.found)
            l.trans = ReadRecords<TransRec>(path(file));
    }

    // Rejects 0, negative numbers and numbers past the last record before indexing num - 1, so
    // bank() is reached only with a valid index.
    bool isLive(int16_t num) const { return num >= 1 && size_t(num) <= banks_.size() && !banks_[size_t(num - 1)].isDeleted(); }
    const BankRec& bank(int16_t num) const { return banks_[size_t(num - 1)]; }
    bool isCard(int16_t num) const { return isLive(num) && bank(num).BankType.trimmed() == QLatin1String("CC"); }
    // Counts deleted categories as existing; only the range 1..budgets_.size() is tested.
    bool isCategory(int num) const { return num >= 1 && size_t(num) <= budgets_.size(); }

    void checkAccounts()
    {
        static const QStringList kTypes = {"CH", "SV", "MM", "CC"};
        for (size_t k = 0; k < banks_.size(); ++k) {
            const BankRec& b = banks_[k];
            const QString where = QStringLiteral("Account record ") + QString::number(k + 1);
            // A wrong BankNum is reported even for a deleted record, before the skip below.
            if (b.BankNum != int(k + 1))
                problem(where + QStringLiteral(": BankNum is ") + QString::number(b.BankNum) + QStringLiteral("."));
            if (b.isDeleted())
                continue;
            const Ledger& l = accounts_[k];
            // An unsafe name had no file opened in load, so the remaining checks for this account
            // are skipped.
            if (!IsSafeAccountName(l.name)) {
                problem(where + QStringLiteral(": the name ") + Q(l.name) + QStringLiteral(" cannot be part of a file name."));
                continue;
            }
            if (!kTypes.contains(b.BankType.trimmed()))
                problem(where + QStringLiteral(": unknown account type ") + Q(b.BankType.str()) + QStringLiteral("."));
            if (!l.found) {
                problem(QStringLiteral("Account ") + Q(l.name) + QStringLiteral(": its transaction file ") + Q(l.file)
                        + QStringLiteral(" is missing."));
                continue;
            }
            checkLedger(l, true);
            // The sum covers every record, the starting balance included. For example, a start of
            // 100.00 and entries of -25.50 and 10.00 must give BankBalance 84.50. An overflow ends
            // the run through the catch in run.
            Currency sum;
            for (const TransRec& t : l.trans)
                sum += t.Amount;
            if (sum != b.BankBalance)
                problem(QStringLiteral("Account ") + Q(l.name) + QStringLiteral(": balance ") + Money(b.BankBalance)
                        + QStringLiteral(" is not the sum of its transactions, ") + Money(sum) + QStringLiteral("."));
            // StartRec may range from 0 to the record count; with 5 records, 0 to 5 pass and 6
            // fails.
            if (b.StartRec < 0 || b.StartRec > int(l.trans.size()))
                problem(QStringLiteral("Account ") + Q(l.name) + QStringLiteral(": the register starts at record ")
                        + QString::number(b.StartRec) + QStringLiteral(", which does not exist."));
            if (b.BankType.trimmed() == QLatin1String("CC"))
                checkHasCardCategory(b);
        }
        // Archived ledgers get only the record checks; checkLedger is told not to follow their
        // links.
        for (const Ledger& l : archived_)
            if (l.found)
                checkLedger(l, false);
    }

    // The records of one transaction file. Links are followed only from live accounts: an
    // archived account's partners may since have been renamed or archived themselves.
    void checkLedger(const Ledger& l, bool live)
    {
        // Record 1 must have TypeNum 15, which the message calls the starting balance; an empty
        // file is reported the same way.
        if (l.trans.empty() || l.trans.front().TypeNum != 15)
            problem(Q(l.file) + QStringLiteral(": record 1 is not the starting balance."));
        for (size_t i = 0; i < l.trans.size(); ++i) {
            const TransRec& t = l.trans[i];
            const int k = int(i + 1);
            // Tranno must equal the record's 1-based position in the file.
            if (t.Tranno != k)
                problem(at(l.file, k) + QStringLiteral(": Tranno is ") + QString::number(t.Tranno) + QStringLiteral("."));
            const QString status = t.Status.trimmed();
            if (status != QLatin1String("OP") && status != QLatin1String("CL"))
                problem(at(l.file, k) + QStringLiteral(": status ") + Q(status) + QStringLiteral(" is neither OP nor CL."));
            if (!vb::IsDate(t.Date.trimmed()))
                problem(at(l.file, k) + QStringLiteral(": date ") + Q(t.Date.trimmed()) + QStringLiteral(" is not a date."));
            if (live)
                checkLinks(l, k, t);
        }
    }

    void checkLinks(const Ledger& l, int k, const TransRec& t)
    {
        const QString cls = t.TransClass.trimmed();
        // Whether this ledger's own account is a live card account; archived ledgers never reach
        // here.
        const bool card = isCard(l.num);
        if (cls == kCCTrans) {
            // A card entry must sit in a card account and name that same account in CCBankNum.
            if (!card || t.CCBankNum != l.num)
                problem(at(l.file, k) + QStringLiteral(": a card entry that does not name its own card account."));
            else
                checkCardCategory(l.file, k, t.CCBudNum, l.num);
        } else if (cls == kTransferFrom) {
            checkPartner(l, k, t, true, kTransferTo);
        } else if (cls == kTransferTo) {
            checkPartner(l, k, t, false, kTransferFrom);
        } else if (cls == kPayCCBankLedger) {
            // CCBankNum must equal PaidToBankNum. A live target must also be a card, while a
            // deleted target only needs the equality. The category is checked only for a live
            // target, and the partner check below runs whatever was reported.
            if (t.CCBankNum != t.PaidToBankNum || (isLive(t.PaidToBankNum) && !isCard(t.PaidToBankNum)))
                problem(at(l.file, k) + QStringLiteral(": a card payment to an account that is not that card."));
            else if (isLive(t.PaidToBankNum))
                checkCardCategory(l.file, k, t.CCBudNum, t.PaidToBankNum);
            checkPartner(l, k, t, true, kPayCCCCLedger);
        } else if (cls == kPayCCCCLedger) {
            // A card-side payment outside a card account is reported, yet its partner is still
            // checked.
            if (!card)
                problem(at(l.file, k) + QStringLiteral(": a card payment's twin outside a card account."));
            checkPartner(l, k, t, false, kPayCCBankLedger);
        } else if (cls != kNormTrans) {
            problem(at(l.file, k) + QStringLiteral(": unknown class ") + Q(cls) + QStringLiteral("."));
        }
    }

    void checkCardCategory(const QString& file, int k, int16_t budNum, int16_t cardNum)
    {
        // CCBudNum 0 means no category and passes. Any other value must be an existing category
        // whose CCBankRecnum is this card.
        if (budNum != 0 && (!isCategory(budNum) || budgets_[size_t(budNum - 1)].CCBankRecnum != cardNum))
            problem(at(file, k) + QStringLiteral(": CCBudNum ") + QString::number(budNum)
                    + QStringLiteral(" is not the card's category."));
    }

    // This record is the paying (fromSide) or receiving side; the other side must be a record
    // of the partner class in the partner account's file that names both sides as this does.
    void checkPartner(const Ledger& l, int k, const TransRec& t, bool fromSide, const QString& partnerClass)
    {
        // fromSide chooses which field pair must name this very record. For example, record 4 of
        // account 2 as a transfer-from needs PaidFromBankNum 2 and PaidFromBankTransRecNum 4. A
        // mismatch is reported, and checking goes on.
        const int16_t selfNum = fromSide ? t.PaidFromBankNum : t.PaidToBankNum;
        const int16_t selfRec = fromSide ? t.PaidFromBankTransRecNum : t.PaidToBankTransRecNum;
        if (selfNum != l.num || selfRec != k)
            problem(at(l.file, k) + QStringLiteral(": does not name itself as its side of the ") + t.TransClass.trimmed()
                    + QStringLiteral(" pair."));
        const int16_t other = fromSide ? t.PaidToBankNum : t.PaidFromBankNum;
        const int16_t otherRec = fromSide ? t.PaidToBankTransRecNum : t.PaidFromBankTransRecNum;
        // The other side must be an existing account record other than this one; for example, 0 or
        // this account's own number fails here and stops the check.
        if (other < 1 || size_t(other) > banks_.size() || other == l.num) {
            problem(at(l.file, k) + QStringLiteral(": names account record ") + QString::number(other)
                    + QStringLiteral(" as the other side, which is no other account."));
            return;
        }
        const Ledger& partner = accounts_[size_t(other - 1)];
        if (!isLive(other) || !partner.found)
            return; // a deleted or archived partner, or a missing file already reported
        // otherRec must be a 1-based record of the partner's file, checked before indexing
        // partner.trans.
        if (otherRec < 1 || size_t(otherRec) > partner.trans.size()) {
            problem(at(l.file, k) + QStringLiteral(": the other side, record ") + QString::number(otherRec) + QStringLiteral(" of ")
                    + Q(partner.file) + QStringLiteral(", does not exist."));
            return;
        }
        const TransRec& u = partner.trans[size_t(otherRec - 1)];
        const QString where = at(l.file, k) + QStringLiteral(": the other side, ") + at(partner.file, otherRec);
        if (u.TransClass.trimmed() != partnerClass)
            problem(where + QStringLiteral(", is not a ") + Q(partnerClass) + QStringLiteral(" record."));
        else if (u.PaidFromBankNum != t.PaidFromBankNum || u.PaidFromBankTransRecNum != t.PaidFromBankTransRecNum
                 || u.PaidToBankNum != t.PaidToBankNum || u.PaidToBankTransRecNum != t.PaidToBankTransRecNum)
            problem(where + QStringLiteral(", does not point back."));
        else if (u.Amount != -t.Amount)
            problem(where + QStringLiteral(", has amount ") + Money(u.Amount) + QStringLiteral(" against ")
                    + Money(t.Amount) + QStringLiteral("."));
    }

    void checkHasCardCategory(const BankRec& b)
    {
        // Counts non-deleted categories whose CCBankRecnum equals the stored BankNum (not the
        // record position). Both 0 and 2 are reported.
        const auto n = std::count_if(budgets_.begin(), budgets_.end(), [&](const BudgetRec& c) {
            return !c.isDeleted() && c.CCBankRecnum == b.BankNum;
        });
        if (n != 1)
            problem(QStringLiteral("Card account ") + Q(b.BankName.trimmed()) + QStringLiteral(" has ") + QString::number(n)
                    + QStringLiteral(" card categories instead of one."));
    }

    void checkBudget()
    {
        for (size_t k = 0; k < budgets_.size(); ++k) {
            const BudgetRec& c = budgets_[k];
            const QString where = QStringLiteral("Budget category record ") + QString::number(k + 1);
            // BudNum must equal the 1-based position; deleted records are checked too.
            if (c.BudNum != int(k + 1))
                problem(where + QStringLiteral(": BudNum is ") + QString::number(c.BudNum) + QStringLiteral("."));
            if (c.isDeleted())
                continue;
            // NumItems must lie between 0 and BudgetRec::MaxItems inclusive.
            if (c.NumItems < 0 || c.NumItems > BudgetRec::MaxItems)
                problem(where + QStringLiteral(": ") + QString::number(c.NumItems) + QStringLiteral(" sub-categories."));
            // CCBankRecnum 0 marks an ordinary category, which needs no card checks.
            if (c.CCBankRecnum == 0)
                continue;
            const QString name = c.BudName.trimmed();
            if (!isCard(c.CCBankRecnum))
                problem(QStringLiteral("Budget category ") + Q(name) + QStringLiteral(": CCBankRecnum ")
                        + QString::number(c.CCBankRecnum) + QStringLiteral(" is not a credit-card account."));
            else if (FixedText<20>(bank(c.CCBankRecnum).BankName.trimmed()).trimmed() != name)
                problem(QStringLiteral("Budget category ") + Q(name) + QStringLiteral(" belongs to the card account ")
                        + Q(bank(c.CCBankRecnum).BankName.trimmed()) + QStringLiteral(" but does not bear its name."));
        }
    }

    void checkBudgetTransfers()
    {
        // Deleted transfers must all come after the live ones: live, deleted, live reports record
        // 3.
        bool tombstoneSeen = false;
        for (size_t k = 0; k < budTrans_.size(); ++k) {
            const BudTransRec& t = budTrans_[k];
            const QString where = QStringLiteral("Budget transfer record ") + QString::number(k + 1);
            if (t.isDeleted()) {
                tombstoneSeen = true;
                continue;
            }
            if (tombstoneSeen)
                problem(where + QStringLiteral(" follows a removed transfer."));
            // Period-marker records in either order are exempt from the category check below.
            const bool period = (t.FromBudNum == kPeriodMarkerFrom && t.ToBudNum == kPeriodMarkerTo)
                || (t.FromBudNum == kPeriodMarkerTo && t.ToBudNum == kPeriodMarkerFrom);
            // 0 is allowed as either side; any other number must be an existing category, deleted
            // or not.
            const auto valid = [&](int n) { return n == 0 || isCategory(n); };
            if (!period && (!valid(t.FromBudNum) || !valid(t.ToBudNum)))
                problem(where + QStringLiteral(": moves money between categories ") + QString::number(t.FromBudNum)
                        + QStringLiteral(" and ") + QString::number(t.ToBudNum) + QStringLiteral(", which do not exist."));
            if (!vb::IsDate(t.Date.trimmed()))
                problem(where + QStringLiteral(": date ") + Q(t.Date.trimmed()) + QStringLiteral(" is not a date."));
        }
    }

    void checkPayees()
    {
        for (size_t k = 0; k < payees_.size(); ++k) {
            const PayeeRec& p = payees_[k];
            const QString where = QStringLiteral("Payee record ") + QString::number(k + 1);
            if (p.PayeeNum != int(k + 1))
                problem(where + QStringLiteral(": PayeeNum is ") + QString::number(p.PayeeNum) + QStringLiteral("."));
            // A free payee must name no account. A used payee must belong to a live account, and
            // its stored account name must match that account's current name after trimming.
            if (p.isFree()) {
                if (p.BankNum != 0)
                    problem(where + QStringLiteral(" is free but still names account ") + QString::number(p.BankNum) + QStringLiteral("."));
            } else if (!isLive(p.BankNum)) {
                problem(where + QStringLiteral(": ") + Q(p.PayeeName.trimmed()) + QStringLiteral(" belongs to no account."));
            } else if (p.PayeeBankName.trimmed() != bank(p.BankNum).BankName.trimmed()) {
                problem(where + QStringLiteral(": ") + Q(p.PayeeName.trimmed()) + QStringLiteral(" names account ")
                        + Q(p.PayeeBankName.trimmed()) + QStringLiteral(" by an old name."));
            }
        }
    }

    void checkArchive()
    {
        for (size_t k = 0; k < archive_.size(); ++k) {
            const ArchiveRec& a = archive_[k];
            const QString where = QStringLiteral("Archive record ") + QString::number(k + 1);
            if (a.ArchNum != int(k + 1))
                problem(where + QStringLiteral(": ArchNum is ") + QString::number(a.ArchNum) + QStringLiteral("."));
            if (a.isDeleted())
                continue;
            // archived_[k] is the Ledger built from archive_[k], since load pushed one for each
            // record.
            const Ledger& l = archived_[k];
            if (!IsSafeAccountName(l.name))
                problem(where + QStringLiteral(": the name ") + Q(l.name) + QStringLiteral(" cannot be part of a file name."));
            else if (!l.found)
                problem(where + QStringLiteral(": the archived account's file ") + Q(l.file) + QStringLiteral(" is missing."));
        }
    }

    // An account's transaction file and archive file belong to it alone, across both sets.
    void checkNamesAcrossSets()
    {
        struct Owner {
            QString label;
            bool ours;
        };
        // Names are keyed in lower case after trimming, so names differing only in case fall under
        // one key. Deleted records are left out. Both sets are re-read from disk so they are
        // handled the same way.
        std::multimap<QString, Owner> owners;
        const auto collect = [&](bool sample, bool ours) {
            const DataSetNames n = DataSetNames::For(sample);
            const QString set = sample ? QStringLiteral("sample") : QStringLiteral("own");
            for (const BankRec& b : readIfThere<BankRec>(dat(n.BankFileBase)))
                if (!b.isDeleted())
                    owners.insert({b.BankName.trimmed().toLower(), {set + QStringLiteral(" account ") + Q(b.BankName.trimmed()), ours}});
            for (const ArchiveRec& a : readIfThere<ArchiveRec>(dat(n.ArchiveFileBase)))
                if (!a.isDeleted())
                    owners.insert({a.ArchName.trimmed().toLower(), {set + QStringLiteral(" archived account ") + Q(a.ArchName.trimmed()), ours}});
        };
        collect(sample_, true);
        collect(!sample_, false);
        // Each pass handles all entries under one key, then jumps to range.second, so each name is
        // visited once.
        for (auto it = owners.begin(); it != owners.end();) {
            const auto range = owners.equal_range(it->first);
            QStringList labels;
            bool ours = false;
            for (auto j = range.first; j != range.second; ++j) {
                labels << j->second.label;
                ours = ours || j->second.ours;
            }
            // A group is reported only when it has more than one owner and at least one owner is
            // from this set. For example, own "Visa" and sample "visa" are reported, while a clash
            // inside the other set alone is left to that set's own check.
            if (labels.size() > 1 && ours)
                problem(labels.join(QStringLiteral(", ")) + QStringLiteral(" would share one file."));
            it = range.second;
        }
    }

    // Category balances worked out again from the budget transfers and the categorised
    // transactions, in date order; the floors at 0 make the order matter. A period removal and
    // a transfer out of a category both stop at 0, like any other addition.
    void replayBudget()
    {
        // kind 0 is a budget transfer, with index into budTrans_ from 0. kind 1 is a transaction,
        // with index its record number from 1 and account the ledger's num (0 for an unresolved
        // archived account).
        struct Event {
            QDate date;
            int kind;
            int account;
            int index;
            const TransRec* trans;
        };
        std::vector<Event> events;
        for (size_t i = 0; i < budTrans_.size(); ++i)
            if (!budTrans_[i].isDeleted())
                events.push_back({vb::CDate(budTrans_[i].Date.trimmed()).value_or(QDate()), 0, 0, int(i), nullptr});
        for (const std::vector<Ledger>* list : {&accounts_, &archived_})
            for (const Ledger& l : *list)
                for (size_t i = 0; i < l.trans.size(); ++i)
                    events.push_back({vb::CDate(l.trans[i].Date.trimmed()).value_or(QDate()), 1, l.num, int(i + 1), &l.trans[i]});
        // Ties on a date go to budget transfers before transactions, then to lower account
        // numbers, then to lower record numbers; stable_sort keeps insertion order among equal
        // keys.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return std::tie(a.date, a.kind, a.account, a.index) < std::tie(b.date, b.kind, b.account, b.index);
        });

        std::vector<Currency> bal(budgets_.size());
        // Numbers outside 1..budgets_.size(), 0 included, are ignored. Each result floors at 0, so
        // a balance of 10.00 plus -25.00 becomes 0.00, not -15.00, and this is why order changes
        // the outcome.
        const auto add = [&](int num, Currency delta) {
            if (!isCategory(num))
                return;
            const Currency sum = bal[size_t(num - 1)] + delta;
            bal[size_t(num - 1)] = sum < Currency() ? Currency() : sum;
        };
        // The budget total is the sum of BudAmount over the non-deleted categories, parsed from
        // text. Each period marker's amount must equal it.
        Currency total;
        for (const BudgetRec& c : budgets_)
            if (!c.isDeleted())
                total += Currency::fromText(c.BudAmount.str());

        for (const Event& e : events) {
            if (e.kind == 0) {
                const BudTransRec& t = budTrans_[size_t(e.index)];
                // A fill adds each non-deleted category's BudAmount, and an empty subtracts it,
                // flooring at 0. A category holding 30.00 with amount 50.00 ends an empty at 0.00.
                const bool fill = t.FromBudNum == kPeriodMarkerFrom && t.ToBudNum == kPeriodMarkerTo;
                const bool empty = t.FromBudNum == kPeriodMarkerTo && t.ToBudNum == kPeriodMarkerFrom;
                if (fill || empty) {
                    if (t.Amount != total)
                        problem(QStringLiteral("Budget transfer record ") + QString::number(e.index + 1) + QStringLiteral(": amount ")
                                + Money(t.Amount) + QStringLiteral(" is not the budget total ") + Money(total) + QStringLiteral("."));
                    for (size_t c = 0; c < budgets_.size(); ++c)
                        if (!budgets_[c].isDeleted())
                            add(int(c + 1), signedAmount(budgets_[c], fill));
                } else {
                    add(t.FromBudNum, -t.Amount);
                    add(t.ToBudNum, t.Amount);
                }
                continue;
            }
            const TransRec& t = *e.trans;
            const QString cls = t.TransClass.trimmed();
            // A card entry skips record 1 of its file, the starting balance. It adds its amount to
            // its own category and subtracts it from the card category, while a normal entry only
            // adds. A bank-side card payment adds its amount to the card category.
            if (cls == kNormTrans || (cls == kCCTrans && e.index != 1))
                add(t.BudNum, t.Amount);
            if (cls == kCCTrans && e.index != 1)
                add(t.CCBudNum, -t.Amount);
            if (cls == kPayCCBankLedger)
                add(t.CCBudNum, t.Amount);
        }
        // Only non-deleted categories are compared; bal holds 0.00 for any category that no event
        // touched.
        for (size_t c = 0; c < budgets_.size(); ++c)
            if (!budgets_[c].isDeleted() && bal[c] != budgets_[c].BudBalance)
                problem(QStringLiteral("Budget category ") + Q(budgets_[c].BudName.trimmed()) + QStringLiteral(": balance ")
                        + Money(budgets_[c].BudBalance) + QStringLiteral(" differs from ") + Money(bal[c])
                        + QStringLiteral(" worked out from the transfers and transactions."));
    }

    // A fill gives +BudAmount and an empty gives -BudAmount, for example 40.00 or -40.00.
    static Currency signedAmount(const BudgetRec& c, bool fill)
    {
        const Currency a = Currency::fromText(c.BudAmount.str());
        return fill ? a : -a;
    }

    // The Data folder that every file name passed to path() or dat() is resolved against.
    QDir dir_;
    bool sample_;
    DataSetNames names_;
    QStringList problems_;
    std::vector<BankRec> banks_;
    std::vector<BudgetRec> budgets_;
    std::vector<BudTransRec> budTrans_;
    std::vector<PayeeRec> payees_;
    std::vector<ArchiveRec> archive_;
    // accounts_ is indexed by BankNum - 1 throughout, which holds because load builds it in bank
    // record order.
    std::vector<Ledger> accounts_; // one per bank record, by BankNum
    std::vector<Ledger> archived_; // one per archive record
};

} // namespace

QStringList CheckDataSet(const QString& dataFolder, bool sampleMode, const DataSetCheckOptions& options)
{
    // Each call builds a fresh Checker, so no records or problems carry over between calls.
    return Checker(dataFolder, sampleMode).run(options);
}

} // namespace rec
