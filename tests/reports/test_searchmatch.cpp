/*
 * Checks the search logic apart from any window. It covers the transaction types each account kind
 * offers, how the Any ends of a range pick a mode, and whether one record meets each criterion. It
 * also covers the cells of a result row, the summary figures, and reading an account's file for a
 * statement's starting balance. Record supplies one known cleared check, and CardPayment turns it
 * into the bank side of a card payment. Each matching case changes only the fields it is about, so
 * its outcome follows from that one criterion.
 */
#include "reports/searchmatch.h"

#include "records/typetable.h"
#include "support/grocercheck.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

vb::Currency Money(double v)
{
    return vb::Currency::fromDouble(v);
}

// GrocerCheck with the paid-to bank name replaced. The tests rely on it being a cleared check with
// type code 6 and type text 1042, category Food, memo Weekly shop, and 120.50 shown under
// withdrawals.
rec::TransRec Record()
{
    rec::TransRec t = GrocerCheck();
    t.PaidToBankName = "na";
    return t;
}

rec::TransRec CardPayment(int toBankNum, const QString& toName)
{
    rec::TransRec t = Record();
    // The class marks the bank side of a card payment; PaidToBankNum and PaidToBankName say which
    // card.
    t.TransClass = rec::kPayCCBankLedger;
    t.PaidToBankNum = int16_t(toBankNum);
    t.PaidToBankName = toName;
    return t;
}

} // namespace

TEST(SearchTypeList, AllAccountsAndEachKindOfAccount)
{
    // Over all accounts the list is the same, whatever kind is passed.
    EXPECT_EQ(SearchTypeList(true, "CH"),
              QStringList({"Any", "Check", "Charge", "Deposit", "ATM Deposit", "Interest Received", "Credit",
                           "Withdrawal", "Debit Card", "ATM Withdrawal", "Auto Payment", "Bank Fee",
                           "Interest Charge", "Starting Balance"}));
    // For a checking account the list is Any and Check, then the kind's own types from the third
    // one on.
    QStringList checking = rec::TypeListFor("CH").mid(2);
    checking.prepend("Check");
    checking.prepend("Any");
    EXPECT_EQ(SearchTypeList(false, "CH"), checking);
    EXPECT_EQ(SearchTypeList(false, "MM").mid(0, 3), QStringList({"Any", "Check", "Deposit"}));
    EXPECT_EQ(SearchTypeList(false, "SV"),
              QStringList({"Any", "Deposit", "Direct Deposit", "Withdrawal", "Auto Payment", "Interest Received",
                           "Bank Fee"}));
    // The card kind is passed with its trailing blank.
    EXPECT_EQ(SearchTypeList(false, "CC "),
              QStringList({"Any", "Charge", "Auto Charge", "Interest Charge", "Bank Fee", "Credit"}));
}

TEST(SearchModes, RangesTakePartByWhichEndIsAny)
{
    // Amount modes run from 1 and date modes from 0. In both, the mode rises by one when only the
    // to end is given, by two when only the from end is given, and by three when both are given.
    EXPECT_EQ(AmountModeFor("Any", "Any"), 1);
    EXPECT_EQ(AmountModeFor("Any", "50"), 2);
    EXPECT_EQ(AmountModeFor("100", "Any"), 3);
    EXPECT_EQ(AmountModeFor("10", "50"), 4);
    EXPECT_EQ(AmountModeFor("Any", ""), 4); // an empty box compares as 0
    EXPECT_EQ(DateModeFor("Any", "Any"), 0);
    EXPECT_EQ(DateModeFor("Any", "01/31/2024"), 1);
    EXPECT_EQ(DateModeFor("01/01/2024", "Any"), 2);
    EXPECT_EQ(DateModeFor("01/01/2024", "01/31/2024"), 3);
}

TEST(SearchMatch, EachCriterionAloneAgainstOneRecord)
{
    struct Case {
        const char* what;
        std::function<void(SearchCriteria&)> set;
        bool matches;
    };
    const Case cases[] = {
        {"all Any", [](SearchCriteria&) {}, true},
        {"Check finds code 6 whatever the type text", [](SearchCriteria& c) { c.type = "Check"; }, true},
        {"a type word is compared exactly", [](SearchCriteria& c) { c.type = "1042"; }, true},
        {"type word of another case", [](SearchCriteria& c) { c.type = "Withdrawal"; }, false},
        {"payee fragment in another case", [](SearchCriteria& c) { c.payee = "grocer"; }, true},
        {"payee not contained", [](SearchCriteria& c) { c.payee = "Bakery"; }, false},
        {"amount from 120.5 (absolute value)", [](SearchCriteria& c) { c.amountMode = 3; c.fromAmount = 120.5; }, true},
        {"amount up to 120", [](SearchCriteria& c) { c.amountMode = 2; c.toAmount = 120; }, false},
        {"amount between 100 and 200", [](SearchCriteria& c) { c.amountMode = 4; c.fromAmount = 100; c.toAmount = 200; }, true},
        {"empty to-amount with Any from: zero only", [](SearchCriteria& c) { c.amountMode = 4; }, false},
        {"date on the to bound", [](SearchCriteria& c) { c.dateMode = 1; c.toDate = QDate(2024, 2, 10); }, true},
        {"date after the to bound", [](SearchCriteria& c) { c.dateMode = 1; c.toDate = QDate(2024, 2, 9); }, false},
        {"date before the from bound", [](SearchCriteria& c) { c.dateMode = 2; c.fromDate = QDate(2024, 2, 11); }, false},
        {"from after to finds nothing",
         [](SearchCriteria& c) { c.dateMode = 3; c.fromDate = QDate(2024, 3, 1); c.toDate = QDate(2024, 1, 1); }, false},
        {"category fragment in another case", [](SearchCriteria& c) { c.category = "fOO"; }, true},
        {"category -- None --", [](SearchCriteria& c) { c.category = "-- None --"; }, false},
        {"a card needs a card payment", [](SearchCriteria& c) { c.card = "Visa"; c.cardBankNum = 3; }, false},
        {"statement date as the same date in another form", [](SearchCriteria& c) { c.statement = "02/29/2024"; }, true},
        {"statement date text equal", [](SearchCriteria& c) { c.statement = "2/29/24"; }, true},
        {"another statement date", [](SearchCriteria& c) { c.statement = "03/31/2024"; }, false},
        {"memo fragment in another case", [](SearchCriteria& c) { c.memo = "SHOP"; }, true},
        {"memo with a blank is compared untrimmed", [](SearchCriteria& c) { c.memo = "shop "; }, false},
        {"all of them at once",
         [](SearchCriteria& c) {
             // Every bound is chosen so the record sits inside it: 120.50 lies between 120 and
             // 121, and the record's date lies within the month's range.
             c.type = "Check";
             c.payee = "corner";
             c.amountMode = 4;
             c.fromAmount = 120;
             c.toAmount = 121;
             c.dateMode = 3;
             c.fromDate = QDate(2024, 2, 1);
             c.toDate = QDate(2024, 2, 29);
             c.category = "Food";
             c.statement = "02/29/2024";
             c.memo = "Weekly";
         },
         true},
    };
    // Each case starts from fresh criteria and a fresh record, so no case leaks into the next.
    for (const Case& k : cases) {
        SearchCriteria c;
        k.set(c);
        EXPECT_EQ(Matches(c, Record()), k.matches) << k.what;
    }
}

TEST(SearchMatch, CheckCodeTwelveAndZeroAmounts)
{
    rec::TransRec t = Record();
    // Code 12 also counts as a check.
    t.TypeNum = 12;
    SearchCriteria c;
    c.type = "Check";
    EXPECT_TRUE(Matches(c, t));

    // Mode 4 with both bounds left at 0 matches only a zero amount, which this record now has.
    t.Amount = vb::Currency();
    SearchCriteria zero;
    zero.amountMode = 4; // "Any" from with an empty to: both bounds 0
    EXPECT_TRUE(Matches(zero, t));
}

TEST(SearchMatch, CardsAreKnownByAccountNumberWhenTheCategoryGivesOne)
{
    SearchCriteria byNumber;
    byNumber.card = "Travelers Rewards C"; // the list's text, cut to a category's length
    // A nonzero cardBankNum makes the account number decide. The same number matches a longer
    // stored name, and another number fails even with an equal name.
    byNumber.cardBankNum = 3;
    EXPECT_TRUE(Matches(byNumber, CardPayment(3, "Travelers Rewards Card One")));
    EXPECT_FALSE(Matches(byNumber, CardPayment(4, "Travelers Rewards C")));

    SearchCriteria byName;
    // With no number given, the name is compared.
    byName.card = "Visa";
    EXPECT_TRUE(Matches(byName, CardPayment(3, "Visa")));
    rec::TransRec twin = CardPayment(3, "Visa");
    twin.TransClass = rec::kPayCCCCLedger; // only the bank side of a payment matches a card
    EXPECT_FALSE(Matches(byName, twin));

    SearchCriteria none;
    none.card = "-- None --";
    // -- None -- matches no card payment.
    EXPECT_FALSE(Matches(none, CardPayment(3, "Visa")));
}

TEST(SearchMatch, AStoredDateThatIsNoDateFailsEveryActiveDateTest)
{
    rec::TransRec t = Record();
    // A date that cannot be read passes while no date test is active. It fails modes 1 to 3 even
    // with bounds wide enough to hold any real date.
    t.Date = "13/45/20xx";
    SearchCriteria c;
    EXPECT_TRUE(Matches(c, t));
    for (int mode : {1, 2, 3}) {
        c.dateMode = mode;
        c.fromDate = QDate(1900, 1, 1);
        c.toDate = QDate(2100, 1, 1);
        EXPECT_FALSE(Matches(c, t)) << mode;
    }
}

TEST(SearchRows, ResultRowTexts)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The account name is trimmed. The cells are account, cleared date, type text, date, payee,
    // category, memo, deposit and withdrawal, with two-digit years and amounts in the US format.
    const ResultRow cleared = MakeResultRow("  Main ", Record(), us);
    EXPECT_EQ(cleared.mark, ResultMark::Cleared);
    EXPECT_EQ(QStringList(cleared.cells.begin(), cleared.cells.end()),
              QStringList({"Main", "02/29/24", "1042", "02/10/24", "Corner Grocer", "Food", "Weekly shop", "",
                           "$120.50"}));

    rec::TransRec t = Record();
    // An open record shows no cleared date, and a category of -- None -- shows as empty.
    t.Status = "OP";
    t.BudName = "-- None --";
    t.Amount = vb::Currency();
    const ResultRow open = MakeResultRow("Main", t, us);
    EXPECT_EQ(open.mark, ResultMark::Open);
    EXPECT_EQ(open.cells[1], "");
    EXPECT_EQ(open.cells[5], "");
    EXPECT_EQ(open.cells[7], "$0.00"); // a zero amount stands under Deposit
    EXPECT_EQ(open.cells[8], "");
}

TEST(SearchSummary, CountsSumsAveragesAndStatementBalances)
{
    SearchTotals totals;
    // Positive amounts count as deposits; zero and negative amounts count as withdrawals.
    for (double v : {100.0, 50.0, 0.0, -30.0})
        totals.add(Money(v));
    EXPECT_EQ(totals.deposits, 2);
    EXPECT_EQ(totals.withdrawals, 2); // zero counts among the withdrawals

    // With a statement and a starting balance, the sums are 150 and -30 and the net is 120. The
    // ending balance is 1000 + 120 = 1120, and the averages are 150 / 2 = 75 and -30 / 2 = -15.
    // Negative amounts print in parentheses.
    const SummaryRows rows = SummaryAfterSearch(totals, true, Money(1000));
    ASSERT_EQ(rows.size(), 13u);
    const SummaryRows expected = {{"Item", "Amount"},
                                  {"", ""},
                                  {"# of Deposits", "2"},
                                  {"# of Withdrawals", "2"},
                                  {"          Total Transactions", "4"},
                                  {"Starting Balance", "$1,000.00"},
                                  {"Sum of Deposits", "$150.00"},
                                  {"Sum of Withdrawals", "($30.00)"},
                                  {"                  Net Amount", "$120.00"},
                                  {"Ending Balance", "$1,120.00"},
                                  {"Average Deposit", "$75.00"},
                                  {"Average Withdrawal", "($15.00)"},
                                  {"", ""}};
    EXPECT_EQ(rows, expected);

    // Without a statement, the starting and ending balance rows are blank. Averages over no
    // entries show $0.00.
    const SummaryRows empty = SummaryAfterSearch(SearchTotals(), false, std::nullopt);
    EXPECT_EQ(empty[5], (std::pair<QString, QString>{"", ""}));
    EXPECT_EQ(empty[9], (std::pair<QString, QString>{"", ""}));
    EXPECT_EQ(empty[10].second, "$0.00");
    EXPECT_EQ(empty[11].second, "$0.00");
    EXPECT_EQ(empty[4].second, "0");
}

TEST(SearchSummary, AveragesRoundTheQuotientOnceToCents)
{
    struct Case {
        std::vector<double> amounts;
        size_t row;
        QString shown;
    };
    std::vector<double> manyCents(200, 0.01);
    manyCents.push_back(1.01);
    std::vector<double> manyDebits(200, -0.01);
    manyDebits.push_back(-1.01);
    // 200 cents and 1.01 make 3.01 over 201 entries, which is 0.014975. Rounded once this gives
    // 0.01; rounded to four places first it would become 0.0150 and then 0.02.
    const std::vector<Case> cases = {
        {manyCents, 10, "$0.01"},         // 0.014975...: not 0.0150 first, then 0.02
        {manyDebits, 11, "($0.01)"},      // the same below zero
        {{0.02, 0.02, 0.01}, 10, "$0.02"}, // 0.01666... rounds up
        {{0.02, 0.03}, 10, "$0.03"},       // a half cent goes away from zero
    };
    for (const Case& c : cases) {
        SearchTotals totals;
        for (double v : c.amounts)
            totals.add(Money(v));
        EXPECT_EQ(SummaryAfterSearch(totals, false, std::nullopt)[c.row].second, c.shown) << c.amounts.size();
    }
}

TEST(SearchSummary, SumsThatLeaveTheMoneyRangeSayOverflow)
{
    SearchTotals totals;
    // Two raw values just over half of INT64_MAX cannot be summed in 64 bits.
    const vb::Currency huge = vb::Currency::fromRaw(INT64_MAX / 2 + 1);
    totals.add(huge);
    totals.add(huge);
    EXPECT_TRUE(totals.overflow);
    const SummaryRows rows = SummaryAfterSearch(totals, true, Money(5));
    // Each figure built from the deposit sum shows Overflow: the sum, the net, the ending balance
    // and the average deposit. The counts still print.
    for (int r : {6, 8, 9, 10})
        EXPECT_EQ(rows[size_t(r)].second, "Overflow") << r;
    EXPECT_EQ(rows[2].second, "2");
}

TEST(SearchFiles, StartingBalanceCountsRecordsClearedBeforeTheStatementDate)
{
    TempFolder folder;
    QDir(folder.path()).mkdir("Data");
    // Builds one encoded record with the given amount, status and cleared date.
    const auto rec = [](double amount, const char* status, const char* cleared) {
        rec::TransRec t = Record();
        t.Amount = Money(amount);
        t.Status = status;
        t.DateClear = cleared;
        return t.encode();
    };
    // Two records are counted: 1000, cleared before the statement date, and -5, cleared with the
    // date in the short form. Three are not: -50 cleared on the statement date itself, -20 still
    // open, and 7 whose cleared date cannot be read. That leaves 1000 - 5 = 995.
    folder.write("Data/trans Main.Dat", rec(1000, "CL", "01/31/2024") + rec(-50, "CL", "02/29/2024") +
                                            rec(-20, "OP", "") + rec(-5, "CL", "1/15/24") + rec(7, "CL", "bad"));
    vb::RecordFile file;
    ASSERT_TRUE(OpenAccountFile(file, folder.path(), "Main"));
    EXPECT_EQ(StartingBalance(file, QDate(2024, 2, 29)), Money(995));

    vb::RecordFile missing;
    // A missing account is not opened, and trying to open it does not create its file.
    EXPECT_FALSE(OpenAccountFile(missing, folder.path(), "Savings"));
    EXPECT_FALSE(QFile::exists(folder.file("Data/trans Savings.Dat")));
    // A name carrying a path part is not opened either.
    EXPECT_FALSE(OpenAccountFile(missing, folder.path(), "../Main"));
}
