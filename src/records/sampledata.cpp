/*
 * Builds data sets in memory and writes them out as record files: one holding a single empty
 * account, one holding a few months of sample activity, and a first settings file.
 * DataSetBuilder's category and account calls take effect at once, so budget and account numbers
 * follow the order of those calls. Every other call only queues an event, and nothing changes
 * until write sorts and runs the queue. Those events change the builder's shared vectors of
 * ledgers, categories, budget transfers, payees and archive entries, and write then stores each
 * vector as its own file. Build everything first, then call write.
 */
#include "records/sampledata.h"

#include "platform/recordfile.h"
#include "platform/vbdates.h"
#include "records/budgetrecords.h"
#include "records/datafiles.h"
#include "records/geninforec.h"
#include "records/typetable.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace rec {

using vb::Currency;

namespace {

// Texts stored in name fields: kNone is the budget name of an entry without a category, kCash the
// name shown for category number 0 in budget transfers, and kNa fills link names that do not
// apply.
const QString kNone = QStringLiteral("-- None --");
const QString kCash = QStringLiteral("-- Disposable Cash --");
const QString kNa = QStringLiteral("na");

// M parses a plain amount such as "1450.00". D places every sample date in one fixed year, so only
// month and day vary.
Currency M(const char* text) { return Currency::fromText(QString::fromLatin1(text)); }
QDate D(int month, int day) { return QDate(2026, month, day); }
QString DateText(const QDate& d) { return vb::FormatMMDDYYYY(d); }

// "$1,234.56" whatever the locale of the machine that builds the data.
QString Dollars(Currency c)
{
    // Formats the absolute value with two decimals, puts a comma before each group of three whole
    // digits counted from the right, and wraps negatives in parentheses. For example -1234.5 gives
    // "1234.50", then "1,234", so "($1,234.50)".
    const QString digits = vb::FormatFixed(c.toDouble() < 0 ? -c.toDouble() : c.toDouble(), 2);
    QString whole = digits.left(digits.indexOf(u'.'));
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    const QString text = QStringLiteral("$") + whole + digits.mid(digits.indexOf(u'.'));
    return c.raw() < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

// One account while it is built: its bank record, its transactions in record order (the starting
// balance is record 1), and whether write stores it under the archive file name.
struct Ledger {
    QString name;
    BankRec bank;
    std::vector<TransRec> trans;
    bool archived = false;
    // Nonzero only for a card account: the number of the category made for that card.
    int16_t cardBudNum = 0;
    int firstCheck = 0; // the number typed for the first check, while none is known
};

// Builds a data set in memory the way the program's own writers would have left it after a
// user entered the same things in date order, then writes it out. Events are queued and run
// sorted by date; on one date budget transfers run first, then entries account by account.
class DataSetBuilder {
public:
    // Appends a category at once and returns its number, which is its position plus one. Item
    // names and amounts fill the item slots in the order given.
    int16_t category(const QString& name, const char* amount,
                     std::vector<std::pair<QString, const char*>> items = {}, bool expanded = false)
    {
        BudgetRec& b = budget(blankCategory(name));
        b.BudAmount = QString::fromLatin1(amount);
        b.NumItems = int16_t(items.size());
        b.ItemsExpanded = expanded ? 1 : 0;
        for (size_t k = 0; k < items.size(); ++k) {
            b.ItemName[k] = items[k].first;
            b.ItemAmount[k] = QString::fromLatin1(items[k].second);
        }
        return b.BudNum;
    }

    // Adds an account at once, numbered by its position plus one. LastCheckNum starts at -1,
    // meaning no check has been written yet, so nextCheck offers firstCheck.
    int16_t account(const QString& name, const char* type, const QDate& start, Currency balance,
                    int firstCheck = 0)
    {
        Ledger l;
        l.name = name;
        l.firstCheck = firstCheck;
        l.bank.BankNum = int16_t(ledgers_.size() + 1);
        l.bank.BankType = QString::fromLatin1(type);
        l.bank.BankName = name;
        l.bank.BankBalance = balance;
        l.bank.LastCheckNum = -1;
        l.bank.StartDate = DateText(start);
        l.bank.StartRec = 1;
        // A card account also gets a category of its own, named after the account, with a zero
        // budget and CCBankRecnum pointing back to the account. Card entries move that category's
        // balance.
        if (l.bank.BankType.trimmed() == QLatin1String("CC")) {
            BudgetRec& card = budgets_[blankCategory(name) - 1];
            card.CCBankRecnum = l.bank.BankNum;
            card.BudAmount = "0";
            l.cardBudNum = card.BudNum;
        }
        // The cleared starting balance takes record 1, so later entries in this account are
        // numbered from 2.
        l.trans.push_back(StartingBalanceRecord(l.bank, l.cardBudNum, balance, true));
        ledgers_.push_back(l);
        return l.bank.BankNum;
    }

    // An entry in an account: a deposit, withdrawal, card charge, ... by its type word.
    void entry(const QDate& d, int16_t acct, const QString& type, const QString& payee,
               const char* amount, int16_t budNum = 0, const QString& memo = {})
    {
        // Queued as kind 1 under the account. The type word picks the type code, and the amount
        // text is parsed only when the event runs.
        later(d, 1, acct, [=] { addEntry(acct, d, type, TypeCodeOf(type), payee, M(amount), budNum, memo); });
    }

    // The account's next check ("Next Check #"), or the first number typed for it.
    void check(const QDate& d, int16_t acct, const QString& payee, const char* amount,
               int16_t budNum = 0, const QString& memo = {})
    {
        // The check number is chosen when the event runs, so numbers follow date order rather than
        // call order.
        later(d, 1, acct, [=] { addEntry(acct, d, nextCheck(acct), 6, payee, M(amount), budNum, memo); });
    }

    void transfer(const QDate& d, int16_t from, int16_t to, const char* amount,
                  const QString& memo = {}, bool byCheck = false)
    {
        // A transfer is queued under the paying account, so on one date it runs among that
        // account's entries.
        later(d, 1, from, [=] { addTransfer(d, from, to, M(amount), memo, byCheck); });
    }

    void payCard(const QDate& d, int16_t bank, int16_t card, const QString& payee, const char* amount)
    {
        later(d, 1, bank, [=] { addCardPayment(d, bank, card, payee, M(amount)); });
    }

    void periodTransfer(const QDate& d)
    {
        // Kind 0 with account 0 sorts before every entry of the same date, so a month's budget is
        // added before that day's spending.
        later(d, 0, 0, [=] { addPeriodTransfer(d); });
    }

    void budgetTransfer(const QDate& d, int16_t from, int16_t to, const char* amount, const QString& memo)
    {
        later(d, 0, 0, [=] { addBudgetTransfer(d, from, to, M(amount), memo); });
    }

    // A reconciliation: every open record of the account dated up to `through` is cleared
    // with the statement's date.
    void reconcile(const QDate& statement, int16_t acct, const QDate& through)
    {
        // Kind 3 runs after the date's entries and archiving. Only open records with a readable
        // date no later than `through` are cleared, and each gets the statement's date as its
        // clear date.
        later(statement, 3, acct, [=] {
            for (TransRec& t : ledger(acct).trans) {
                const auto date = vb::CDate(t.Date.trimmed());
                if (t.Status.trimmed() == QLatin1String("OP") && date && *date <= through) {
                    t.Status = "CL";
                    t.DateClear = DateText(statement);
                }
            }
        });
    }

    // The account's file becomes "Archive <name>.Dat", its record a tombstone, its payees free.
    void archive(const QDate& d, int16_t acct)
    {
        // Kind 2 runs after the same date's entries, so a closing transfer queued for that day
        // lands before the account is archived. The ledger is still written, only under the
        // archive name.
        later(d, 2, acct, [=] {
            Ledger& l = ledger(acct);
            l.archived = true;
            ArchiveRec a;
            a.ArchNum = int16_t(archive_.size() + 1);
            a.ArchType = l.bank.BankType;
            a.ArchName = l.name;
            archive_.push_back(a);
            l.bank.BankName = kDeleted;
            // Blanked payees count as free (isFree), so addPayee can reuse their records for other
            // accounts.
            for (PayeeRec& p : payees_)
                if (p.BankNum == acct) {
                    p.BankNum = 0;
                    p.PayeeBankName = "";
                    p.PayeeName = "";
                }
        });
    }

    void write(const QString& folder, const DataSetNames& names)
    {
        // Sorts by date, then kind, then account. The stable sort keeps queue order among equal
        // keys, so two entries of one account on one date keep their call order.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return std::tie(a.date, a.kind, a.acct) < std::tie(b.date, b.kind, b.acct);
        });
        for (const Event& e : events_)
            e.run();
        // Emptying the queue keeps a second write from running the same events again.
        events_.clear();

        if (!QDir().mkpath(folder))
            throw vb::RecordFileError(folder, QStringLiteral("Could not make the folder \"%1\".").arg(folder));
        const QDir dir(folder);
        auto file = [&](const QString& base) { return dir.filePath(base + QStringLiteral(".Dat")); };
        std::vector<BankRec> banks;
        // Bank records go out in ledger order, which matches their BankNum, including the
        // tombstones of archived accounts.
        for (const Ledger& l : ledgers_) {
            banks.push_back(l.bank);
            const QString name = l.archived ? ArchiveFileName(l.name) : TransFileName(l.name);
            writeFile(dir.filePath(name), l.trans);
        }
        writeFile(file(names.BankFileBase), banks);
        writeFile(file(names.PayeeFileBase), payees_);
        writeFile(file(names.ArchiveFileBase), archive_);
        writeFile(file(names.BudgetFileBase), budgets_);
        writeFile(file(names.BudTransFileBase), budTrans_);
    }

private:
    // A queued change and the sort key that decides when it runs.
    struct Event {
        QDate date;
        int kind; // 0 budget transfer, 1 entry, 2 archiving, 3 reconciliation
        int acct;
        std::function<void()> run;
    };

    void later(const QDate& d, int kind, int acct, std::function<void()> run)
    {
        events_.push_back({d, kind, acct, std::move(run)});
    }

    // Account and category numbers start at 1, so they index the vectors one below. Both functions
    // expect a number that exists.
    Ledger& ledger(int16_t num) { return ledgers_[size_t(num - 1)]; }
    BudgetRec& budget(int16_t num) { return budgets_[size_t(num - 1)]; }
    // Category 0 stands for disposable cash, so its name is kCash.
    QString budgetName(int16_t num) { return num ? budget(num).BudName.trimmed() : kCash; }

    // Every text field is set explicitly, including each item slot, before the record is kept.
    int16_t blankCategory(const QString& name)
    {
        BudgetRec b;
        b.BudNum = int16_t(budgets_.size() + 1);
        b.BudName = name;
        b.BudReserved = "";
        b.BudAmount = "0";
        for (auto& slot : b.ItemName)
            slot = "";
        for (auto& slot : b.ItemAmount)
            slot = "";
        budgets_.push_back(b);
        return b.BudNum;
    }

    // Category balances never fall below 0 when a writer adds to them.
    void addToCategory(int16_t num, Currency delta)
    {
        // Entries with no category change no balance.
        if (num == 0)
            return;
        BudgetRec& b = budget(num);
        const Currency sum = b.BudBalance + delta;
        // For example, a balance of 20.00 plus -50.00 is stored as 0.00, not -30.00.
        b.BudBalance = sum < Currency() ? Currency() : sum;
    }

    // Keeps each payee name once per account. A new name takes the first free record, or a new one
    // at the end, and its PayeeNum is that record's position plus one.
    void addPayee(int16_t acct, const QString& payee)
    {
        for (const PayeeRec& p : payees_)
            if (p.BankNum == acct && p.PayeeName.trimmed() == payee)
                return;
        auto slot = std::find_if(payees_.begin(), payees_.end(), [](const PayeeRec& p) { return p.isFree(); });
        if (slot == payees_.end()) {
            payees_.emplace_back();
            slot = payees_.end() - 1;
        }
        slot->PayeeNum = int16_t(slot - payees_.begin() + 1);
        slot->BankNum = acct;
        slot->PayeeBankName = ledger(acct).name;
        slot->PayeeName = payee;
    }

    // With firstCheck 1041 and no check yet, this gives "1041". After that LastCheckNum is 1041,
    // so the next one is " 1042".
    QString nextCheck(int16_t acct)
    {
        BankRec& b = ledger(acct).bank;
        // A typed number has no blank before it; the offered next number has one.
        return b.LastCheckNum == -1 ? QString::number(ledger(acct).firstCheck)
                                    : QStringLiteral(" ") + QString::number(b.LastCheckNum + 1);
    }

    TransRec blankEntry(Ledger& l, const QDate& d, const QString& type, int16_t code,
                        const QString& payee, const QString& memo)
    {
        TransRec t;
        t.Tranno = int16_t(l.trans.size() + 1);
        t.Status = "OP";
        t.Type = type;
        t.TypeNum = code;
        t.Date = DateText(d);
        t.DateClear = "";
        t.Description = payee;
        t.Memo = memo;
        // For a check, the number is read back from the type text, so the following nextCheck call
        // goes on from it.
        if (code == 6)
            l.bank.LastCheckNum = int32_t(vb::Val(type));
        return t;
    }

    // Fills the link fields of an entry with no transfer: card fields as given, or "na" and zeros,
    // and "na" for both transfer sides.
    static void noLinks(TransRec& t, const QString& ccName = kNa, int16_t ccNum = 0, int16_t ccBud = 0)
    {
        t.CCBankName = ccName;
        t.CCBankNum = ccNum;
        t.CCBudNum = ccBud;
        t.PaidFromBankName = kNa;
        t.PaidToBankName = kNa;
    }

    void addEntry(int16_t acct, const QDate& d, const QString& type, int16_t code, const QString& payee,
                  Currency amount, int16_t budNum, const QString& memo)
    {
        Ledger& l = ledger(acct);
        TransRec t = blankEntry(l, d, type, code, payee, memo);
        // Codes up to 5 add the amount to the account; all larger codes subtract it.
        t.Amount = code <= 5 ? amount : -amount;
        t.BudNum = budNum;
        t.BudName = budNum ? budgetName(budNum) : kNone;
        // On a card, a charge of 58.40 is stored as -58.40. The spending category gets -58.40 (not
        // below 0), and the card's own category gets +58.40, building what the payment will need.
        const bool card = l.cardBudNum != 0;
        t.TransClass = card ? kCCTrans : kNormTrans;
        if (card)
            noLinks(t, l.name, acct, l.cardBudNum);
        else
            noLinks(t);
        l.bank.BankBalance += t.Amount;
        l.trans.push_back(t);
        addToCategory(budNum, t.Amount);
        if (card)
            addToCategory(l.cardBudNum, -t.Amount);
        addPayee(acct, payee);
    }

    // Writes two linked records, a withdrawal in one account and a deposit in the other. Each
    // record carries both sides' record numbers, so neither is pushed until both numbers are
    // known. Transfers touch no category and record no payee.
    void addTransfer(const QDate& d, int16_t from, int16_t to, Currency amount, const QString& memo, bool byCheck)
    {
        Ledger& f = ledger(from);
        Ledger& r = ledger(to);
        const QString fromType = f.bank.BankType.trimmed();
        // A card account sends money as a "Charge", any other account as a "Withdrawal", unless a
        // check is used.
        QString typeText = fromType == QLatin1String("CC") ? QStringLiteral("Charge") : QStringLiteral("Withdrawal");
        QString type = typeText;
        if (byCheck) {
            type = nextCheck(from);
            typeText = QStringLiteral("Check #") + type;
        }
        const QString desc = typeText + QStringLiteral(" from ") + f.name + QStringLiteral(" to ") + r.name;
        const bool toCard = r.bank.BankType.trimmed() == QLatin1String("CC");

        // Each record's number comes from its own account's count before either push, so p.Tranno
        // and q.Tranno name the records' final positions.
        TransRec p = blankEntry(f, d, type, byCheck ? 6 : TypeCodeOf(typeText), desc, memo);
        TransRec q = blankEntry(r, d, toCard ? QStringLiteral("Credit") : QStringLiteral("Deposit"),
                                toCard ? 5 : 1, desc, memo);
        for (TransRec* t : {&p, &q}) {
            t->BudName = "";
            t->CCBankName = "";
            t->PaidFromBankName = f.name;
            t->PaidFromBankNum = from;
            t->PaidFromBankTransRecNum = p.Tranno;
            t->PaidToBankName = r.name;
            t->PaidToBankNum = to;
            t->PaidToBankTransRecNum = q.Tranno;
        }
        p.TransClass = kTransferFrom;
        q.TransClass = kTransferTo;
        p.Amount = -amount;
        q.Amount = amount;
        f.bank.BankBalance += p.Amount;
        r.bank.BankBalance += q.Amount;
        f.trans.push_back(p);
        r.trans.push_back(q);
    }

    // Pays a card from a bank account. The bank record takes the card's category, and the card
    // record's budget name is "na". The payment's amount comes off the card category's balance,
    // which charges have built up. The payee is remembered under the paying bank.
    void addCardPayment(const QDate& d, int16_t bank, int16_t card, const QString& payee, Currency amount)
    {
        Ledger& b = ledger(bank);
        Ledger& c = ledger(card);
        const QString type = QStringLiteral("Auto Payment");
        const QString memo = type + QStringLiteral(" payment from ") + b.name + QStringLiteral(" to ") + c.name;
        TransRec e = blankEntry(b, d, type, TypeCodeOf(type), payee, memo);
        TransRec twin = blankEntry(c, d, QStringLiteral("Payment"), 5, payee, memo);
        e.BudNum = c.cardBudNum;
        e.BudName = c.name;
        twin.BudName = kNa;
        e.TransClass = kPayCCBankLedger;
        twin.TransClass = kPayCCCCLedger;
        for (TransRec* t : {&e, &twin}) {
            t->CCBankName = c.name;
            t->CCBankNum = card;
            t->CCBudNum = c.cardBudNum;
            t->PaidFromBankName = b.name;
            t->PaidFromBankNum = bank;
            t->PaidFromBankTransRecNum = e.Tranno;
            t->PaidToBankName = c.name;
            t->PaidToBankNum = card;
            t->PaidToBankTransRecNum = twin.Tranno;
        }
        e.Amount = -amount;
        twin.Amount = amount;
        b.bank.BankBalance += e.Amount;
        c.bank.BankBalance += twin.Amount;
        addToCategory(c.cardBudNum, e.Amount);
        b.trans.push_back(e);
        c.trans.push_back(twin);
        addPayee(bank, payee);
    }

    // Adds up the budget amounts of every category not marked deleted. Card categories add 0.
    Currency budgetTotal()
    {
        Currency total;
        for (const BudgetRec& b : budgets_)
            if (!b.isDeleted())
                total += Currency::fromText(b.BudAmount.str());
        return total;
    }

    // Each live category's balance grows by its budget amount. In the sample that is
    // 1450+400+250+200+120+80+50+0, so the record reads "Transfer $2,550.00 to Budget ..." and
    // carries the marker numbers instead of category numbers.
    void addPeriodTransfer(const QDate& d)
    {
        for (BudgetRec& b : budgets_)
            if (!b.isDeleted())
                b.BudBalance += Currency::fromText(b.BudAmount.str());
        BudTransRec t;
        t.Date = DateText(d);
        t.Description = QStringLiteral("Transfer ") + Dollars(budgetTotal())
            + QStringLiteral(" to Budget for Monthly Period starting on ") + DateText(d);
        t.Memo = "";
        t.FromBudNum = kPeriodMarkerFrom;
        t.ToBudNum = kPeriodMarkerTo;
        t.Amount = budgetTotal();
        budTrans_.push_back(t);
    }

    // Number 0 on either side is disposable cash, which has no balance to change. Only the source
    // is kept from going below 0.
    void addBudgetTransfer(const QDate& d, int16_t from, int16_t to, Currency amount, const QString& memo)
    {
        if (from) {
            BudgetRec& s = budget(from);
            s.BudBalance = s.BudBalance - amount < Currency() ? Currency() : s.BudBalance - amount;
        }
        if (to)
            budget(to).BudBalance += amount;
        BudTransRec t;
        t.Date = DateText(d);
        t.Description = QStringLiteral("Transfer ") + Dollars(amount) + QStringLiteral(" from ")
            + budgetName(from) + QStringLiteral(" to ") + budgetName(to);
        t.Memo = memo;
        t.FromBudNum = from;
        t.ToBudNum = to;
        t.Amount = amount;
        budTrans_.push_back(t);
    }

    // Removes any existing file first, so no records beyond the new count remain. Record k of the
    // vector goes to record number k+1.
    template <class R>
    static void writeFile(const QString& path, const std::vector<R>& records)
    {
        QString error;
        if (vb::FileExists(path) && !vb::DeleteFile(path, &error))
            throw vb::RecordFileError(path, error);
        vb::RecordFile f;
        f.open(path, R::Len);
        for (size_t k = 0; k < records.size(); ++k)
            f.put(int(k + 1), records[k]);
    }

    std::vector<Ledger> ledgers_;
    std::vector<BudgetRec> budgets_;
    std::vector<BudTransRec> budTrans_;
    std::vector<PayeeRec> payees_;
    std::vector<ArchiveRec> archive_;
    std::vector<Event> events_;
};

} // namespace

// Builds record 1 of an account. Type code 15 marks a starting balance, and when cleared it is
// closed as of the start date. A card's record links to the card and its category.
TransRec StartingBalanceRecord(const BankRec& account, int16_t cardBudNum, Currency amount, bool cleared)
{
    TransRec t;
    t.Tranno = 1;
    t.Status = cleared ? "CL" : "OP";
    t.Type = "Starting Balance";
    t.TypeNum = 15;
    t.Date = account.StartDate.trimmed();
    t.DateClear = cleared ? account.StartDate.trimmed() : QString();
    t.Description = "Starting Balance";
    t.Memo = "";
    t.BudNum = 0;
    t.BudName = kNone;
    const bool card = account.BankType.trimmed() == QLatin1String("CC");
    t.TransClass = card ? kCCTrans : kNormTrans;
    t.CCBankName = card ? account.BankName.trimmed() : kNa;
    t.CCBankNum = card ? account.BankNum : 0;
    t.CCBudNum = card ? cardBudNum : 0;
    t.PaidFromBankName = kNa;
    t.PaidToBankName = kNa;
    t.Amount = amount;
    return t;
}

// Throws if the start-date text cannot be read, since value() is taken from an empty optional.
void WriteOwnDataSet(const QString& dataFolder)
{
    DataSetBuilder own;
    const QDate start = vb::CDate(kOwnStartDate).value();
    own.account(kOwnAccountName, "CH", start, Currency());
    own.write(dataFolder, DataSetNames::For(false));
}

void WriteSampleDataSet(const QString& dataFolder)
{
    DataSetBuilder s;
    const int16_t rent = s.category("Rent", "1450");
    const int16_t groceries = s.category("Groceries", "400", {{"Food", "300"}, {"Household", "100"}}, true);
    const int16_t utilities = s.category("Utilities", "250", {{"Electric", "120"}, {"Water", "50"}, {"Internet", "80"}});
    const int16_t autos = s.category("Auto", "200", {{"Fuel", "150"}, {"Maintenance", "50"}});
    const int16_t dining = s.category("Dining Out", "120");
    const int16_t fun = s.category("Entertainment", "80");
    const int16_t gifts = s.category("Gifts", "50");

    const QDate start = D(9, 1);
    // Checking's first typed check is 1041 and the money market's is 501. Savings, card and
    // holiday fund start with no check number.
    const int16_t chk = s.account("Sample Checking", "CH", start, M("2450.00"), 1041);
    const int16_t sav = s.account("Sample Savings", "SV", start, M("8200.00"));
    const int16_t mm = s.account("Sample Money Market", "MM", start, M("15000.00"), 501);
    // The card opens owing 385.20, which September's card payment of 385.20 clears.
    const int16_t visa = s.account("Sample Visa Card", "CC", start, M("-385.20"));
    const int16_t fund = s.account("Sample Holiday Fund", "SV", start, M("600.00"));

    const QString payroll = QStringLiteral("Acme Corp Payroll");
    const QString market = QStringLiteral("Fresh Market");
    const QString fuel = QStringLiteral("Quick Fuel");
    const QString bank = QStringLiteral("Hometown Bank");

    // The same bills come back every month; the amounts vary.
    struct Month {
        int m;
        const char* power;
        const char* gas1;
        const char* food1;
        const char* food2;
        const char* food3;
        const char* water;
        const char* pharmacy;
        const char* dinner;
        const char* movies;
        const char* cardPayment;
        const char* savInterest;
        const char* mmInterest;
        const char* monthName;
    };
    // Per-month amounts used by the loop below, in the order of the struct's fields.
    const Month months[] = {
        {9, "112.37", "48.20", "96.40", "132.85", "88.60", "46.80", "23.45", "58.40", "32.00", "385.20", "9.45", "31.25", "September"},
        {10, "98.15", "52.75", "91.10", "118.20", "104.30", "44.10", "31.80", "72.15", "28.50", "300.00", "10.12", "34.10", "October"},
        {11, "124.60", "45.10", "99.35", "141.05", "92.75", "47.25", "18.99", "64.90", "36.00", "350.00", "10.80", "35.02", "November"},
    };
    for (const Month& mo : months) {
        const int m = mo.m;
        // Each month opens with its budget period transfer, which runs before that day's entries
        // because it is kind 0.
        s.periodTransfer(D(m, 1));
        s.entry(D(m, 1), chk, "Direct Deposit", payroll, "2850.00");
        s.check(D(m, 1), chk, "Parkside Apartments", "1450.00", rent, QStringLiteral("Rent for ") + mo.monthName);
        s.entry(D(m, 3), chk, "Debit Card", market, mo.food1, groceries);
        s.entry(D(m, 5), chk, "Auto Payment", "City Power & Light", mo.power, utilities);
        s.entry(D(m, 6), visa, "Charge", "Bella Trattoria", mo.dinner, dining);
        s.entry(D(m, 8), chk, "Debit Card", fuel, mo.gas1, autos);
        s.entry(D(m, 10), chk, "Debit Card", market, mo.food2, groceries);
        s.check(D(m, 12), chk, "County Water Utility", mo.water, utilities);
        s.entry(D(m, 13), visa, "Charge", "Cinema Plaza", mo.movies, fun);
        s.entry(D(m, 14), chk, "Auto Payment", "Skyline Internet", "69.99", utilities, "Fiber 300");
        s.entry(D(m, 15), chk, "Direct Deposit", payroll, "2850.00");
        s.transfer(D(m, 15), chk, sav, "400.00", "Monthly savings");
        s.entry(D(m, 17), chk, "Debit Card", "Corner Pharmacy", mo.pharmacy, groceries);
        s.entry(D(m, 18), chk, "ATM Withdrawal", "Main Street ATM", "60.00");
        s.payCard(D(m, 20), chk, visa, "Visa Card Payment", mo.cardPayment);
        s.entry(D(m, 24), chk, "Debit Card", market, mo.food3, groceries);
        s.entry(D(m, 30), sav, "Interest Received", bank, mo.savInterest);
        s.entry(D(m, 30), mm, "Interest Received", bank, mo.mmInterest);
    }
    // The months' own events.
    s.budgetTransfer(D(9, 2), 0, gifts, "150.00", "Birthdays this autumn");
    s.check(D(9, 16), mm, "Lakeside Insurance", "620.00", 0, "Car insurance, six months");
    s.entry(D(9, 21), visa, "Charge", "Online Books", "24.99", fun);
    s.entry(D(9, 30), fund, "Interest Received", bank, "1.25");
    s.entry(D(10, 9), visa, "Credit", "Online Books", "24.99", fun, "Returned order");
    s.budgetTransfer(D(10, 15), fun, dining, "40.00", "Dinner with friends");
    s.transfer(D(10, 22), sav, mm, "1000.00", "Better rate");
    s.entry(D(10, 23), visa, "Charge", "Sushi House", "46.20", dining);
    s.entry(D(10, 25), visa, "Interest Charge", "Visa Interest", "4.12");
    s.entry(D(10, 26), chk, "Debit Card", "Riverside Hardware", "37.50", groceries, "Household");
    s.entry(D(10, 30), chk, "Bank Fee", bank, "6.00", 0, "Monthly service fee");
    s.entry(D(10, 31), fund, "Interest Received", bank, "1.30");
    s.budgetTransfer(D(11, 12), 0, autos, "300.00", "New tires");
    s.entry(D(11, 14), visa, "Charge", "Tire Depot", "285.00", autos);
    // The fund holds 600.00 + 1.25 + 1.30 = 602.55, so this transfer leaves it at zero before it
    // is archived on the same date.
    s.transfer(D(11, 20), fund, chk, "602.55", "Closing the holiday fund");
    s.archive(D(11, 20), fund);
    // The money market's first check (501) went to the insurer on September 16, so this transfer
    // uses " 502" and reads "Check # 502 from Sample Money Market to Sample Checking".
    s.transfer(D(11, 25), mm, chk, "1200.00", "Holiday spending", true);
    s.entry(D(11, 27), visa, "Charge", "Gift Gallery", "89.95", gifts);
    s.periodTransfer(D(12, 1));
    s.entry(D(12, 1), chk, "Direct Deposit", payroll, "2850.00");
    s.check(D(12, 1), chk, "Parkside Apartments", "1450.00", rent, "Rent for December");
    s.entry(D(12, 2), visa, "Charge", "Bella Trattoria", "55.30", dining);
    s.entry(D(12, 3), chk, "Debit Card", market, "101.25", groceries);
    s.entry(D(12, 4), chk, "Debit Card", fuel, "50.40", autos);

    // Statements reconciled so far.
    for (int m : {9, 10}) {
        // Month-end statements. Checking clears only up to three days before the end, and the
        // card's statement on the 25th covers records through the 22nd.
        const QDate end = D(m, m == 9 ? 30 : 31);
        s.reconcile(end, chk, end.addDays(-3));
        s.reconcile(end, sav, end);
        s.reconcile(end, mm, end);
        s.reconcile(D(m, 25), visa, D(m, 22));
    }
    // The holiday fund is reconciled for September only.
    s.reconcile(D(9, 30), fund, D(9, 30));

    s.write(dataFolder, DataSetNames::For(true));
}

void WriteFirstSettings(const QString& dataFolder)
{
    // Starts from a record decoded from zero bytes, so only the field set below differs from that.
    GenInfoRec settings = GenInfoRec::decode(QByteArray(GenInfoRec::Len, '\0'));
    settings.SamplePeriodIndex = 2; // "Monthly"
    const QString path = QDir(dataFolder).filePath(QStringLiteral("Geninfo.dat"));
    // Removing the old file first leaves a file holding just this one record.
    QFile::remove(path);
    vb::RecordFile file;
    file.open(path, GenInfoRecLen);
    file.put(1, settings);
}

} // namespace rec
