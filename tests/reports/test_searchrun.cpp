// Running a search over the accounts of the fixture: results row by row, the summary, the
// checks of the criteria, and the files, which a search reads and never changes or creates.
#include "support/windowfixture_search.h"

#include "mainwindow/gridcolors.h"

#include <functional>

using namespace searchfixture;

namespace {

using Found = std::vector<std::pair<int, int>>;

// SetUp opens the set and the search pane but does not search, so each test can set its criteria
// before calling search.
class SearchRun : public SearchWindowTest {
protected:
    void SetUp() override
    {
        SearchWindowTest::SetUp();
        writeSearchSet();
        openSet();
        chooseSearch();
    }
};

} // namespace

TEST_F(SearchRun, AllWithEveryCriterionAnyListsEveryRecordOfEveryAccountInOrder)
{
    // The three transaction files are joined before the search, to prove afterwards that searching
    // only reads them.
    const QByteArray before = dataBytes("trans Main.Dat") + dataBytes("trans Savings.Dat") + dataBytes("trans Visa.Dat");
    search();

    // The columns are account, cleared date, type, date, payee, category, memo, deposit and
    // withdrawal. An open record has no cleared date, and a date that cannot be read shows as "no
    // date".
    const std::vector<QStringList> expected = {
        {"Main", "01/31/24", "Starting Balance", "01/01/24", "Starting Balance", "", "", "$1,000.00", ""},
        {"Main", "", "1001", "01/10/24", "Plumber Joe", "Home", "sink", "", "$50.00"},
        {"Main", "02/29/24", "Deposit", "02/01/24", "Employer Inc", "", "salary", "$200.00", ""},
        {"Main", "", "Withdrawal", "02/10/24", "Visa", "Visa", "Payment to Visa", "", "$75.00"},
        {"Main", "01/31/24", "Withdrawal", "01/20/24", "Corner Grocer", "Food", "", "", "$20.00"},
        {"Main", "", "Debit Card", "03/05/24", "Coffee Shop", "Food", "", "$0.00", ""},
        {"Savings", "01/31/24", "Starting Balance", "01/01/24", "Starting Balance", "", "", "$500.00", ""},
        {"Savings", "", "Interest Received", "02/28/24", "Bank", "", "", "$1.25", ""},
        {"Savings", "", "Withdrawal", "no date", "Corner Grocer", "Food", "cash", "", "$100.00"},
        {"Visa", "", "Starting Balance", "01/01/24", "Starting Balance", "", "", "", "$300.00"},
        {"Visa", "", "Charge", "01/25/24", "Corner Grocer", "Food", "", "", "$40.00"},
        {"Visa", "", "Credit", "02/10/24", "Visa", "", "Payment to Visa", "$75.00", ""},
    };
    EXPECT_EQ(results(), expected);
    // Pairs are (bank number, record number), in the order of the bank list and then the order of
    // each file.
    EXPECT_EQ(found(), (Found{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(0, 0), "Account");
    EXPECT_EQ(w->flxgdSrchTrans->Rows(), 15);

    // Cleared dates in blue, open records with the open mark.
    FlexGrid* g = w->flxgdSrchTrans;
    // Row 1, Main's cleared starting balance, has its cleared date in the VB color 0xFF0000, which
    // is blue in VB's blue-green-red order. Row 2, the open check, carries the UnChecked picture
    // instead.
    g->setRow(1);
    g->setCol(1);
    EXPECT_EQ(g->CellForeColor(), vb::FromVbColor(0xFF0000));
    g->setRow(2);
    EXPECT_TRUE(g->IsCellPicture(w->UnChecked));
    g->setRow(1);
    EXPECT_FALSE(g->IsCellPicture(w->UnChecked));

    EXPECT_EQ(summary(0), QStringList({"Item", "", "# of Deposits", "# of Withdrawals", "          Total Transactions",
                                       "", "Sum of Deposits", "Sum of Withdrawals", "                  Net Amount", "",
                                       "Average Deposit", "Average Withdrawal", ""}));
    // Deposits are 1000 + 200 + 500 + 1.25 + 75 = 1776.25 over 5 records. Withdrawals are 50 + 75
    // + 20 + 100 + 300 + 40 = 585 over 7, because the zero Debit Card counts as a withdrawal
    // although its $0.00 shows under deposits. So 585 / 7 gives ($83.57).
    EXPECT_EQ(summary(1), QStringList({"Amount", "", "5", "7", "12", "", "$1,776.25", "($585.00)", "$1,191.25", "",
                                       "$355.25", "($83.57)", ""}));
    EXPECT_EQ(w->Label[96]->text(), "Transactions Found for All Account(s)");
    EXPECT_FALSE(w->PicGrid[4]->isHidden());
    EXPECT_FALSE(w->picAccts[4]->isHidden());
    EXPECT_FALSE(g->isHidden());

    const QByteArray after = dataBytes("trans Main.Dat") + dataBytes("trans Savings.Dat") + dataBytes("trans Visa.Dat");
    EXPECT_EQ(after, before);
    // The current transaction file is still Main's: reading the other accounts does not leave it
    // pointing elsewhere.
    EXPECT_EQ(Module1Ledgr::TransFile.path(), dataFile("trans Main.Dat"));
    EXPECT_EQ(prompts.msgBoxes().size(), 0u);
}

TEST_F(SearchRun, EachCriterionAloneAndCombined)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        Found expected;
    };
    // Dates and amounts are inclusive bounds. Amounts compare by size, so a withdrawal of 100
    // passes "from 100". Savings' undated record fails every date bound. Payee and memo match
    // parts of the text in any case.
    const Case cases[] = {
        {"type Check", [&] { choose(w->cmbType, "Check"); }, {{1, 2}}},
        {"type Withdrawal", [&] { choose(w->cmbType, "Withdrawal"); }, {{1, 4}, {1, 5}, {2, 3}}},
        {"from date only", [&] { typeInto(w->cmbDate[1], "02/01/2024"); }, {{1, 3}, {1, 4}, {1, 6}, {2, 2}, {3, 3}}},
        {"to date only", [&] { typeInto(w->cmbDate[4], "1/20/24"); }, {{1, 1}, {1, 2}, {1, 5}, {2, 1}, {3, 1}}},
        {"both dates",
         [&] {
             typeInto(w->cmbDate[1], "01/10/2024");
             typeInto(w->cmbDate[4], "01/25/2024");
         },
         {{1, 2}, {1, 5}, {3, 2}}},
        {"from date after to date", [&] {
             typeInto(w->cmbDate[1], "03/01/2024");
             typeInto(w->cmbDate[4], "01/01/2024");
         }, {}},
        {"payee in lower case", [&] { typeInto(w->cmbDesc, "grocer"); }, {{1, 5}, {2, 3}, {3, 2}}},
        {"from amount only", [&] { typeInto(w->cmbamt[0], "100"); }, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 1}}},
        {"to amount only", [&] { typeInto(w->cmbamt[5], "20"); }, {{1, 5}, {1, 6}, {2, 2}}},
        {"both amounts",
         [&] {
             typeInto(w->cmbamt[0], "40");
             typeInto(w->cmbamt[5], "75");
         },
         {{1, 2}, {1, 4}, {3, 2}, {3, 3}}},
        {"Any from with an empty to finds zero amounts", [&] { typeInto(w->cmbamt[5], ""); }, {{1, 6}}},
        {"category", [&] { choose(w->cmbBudItems, "Food"); }, {{1, 5}, {1, 6}, {2, 3}, {3, 2}}},
        {"card", [&] { choose(w->cmbCreditCards, "Visa"); }, {{1, 4}}},
        {"card -- None --", [&] { choose(w->cmbCreditCards, "-- None --"); }, {}},
        {"memo in capitals", [&] { typeInto(w->txtBoxMemo, "PAY"); }, {{1, 4}, {3, 3}}},
        {"combined",
         [&] {
             choose(w->cmbType, "Withdrawal");
             typeInto(w->cmbDesc, "Grocer");
             choose(w->cmbBudItems, "Food");
             typeInto(w->cmbDate[4], "01/31/2024");
         },
         {{1, 5}}},
    };
    for (const Case& c : cases) {
        // Clearing the form first keeps one case's criteria from carrying into the next.
        w->cmdClearSrchForm->click();
        c.set();
        search();
        EXPECT_EQ(found(), c.expected) << c.what;
        // The row after the last result is always blank, even when nothing is found.
        EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(w->SrchCount + 1, 0), "") << c.what;
    }
    EXPECT_EQ(prompts.msgBoxes().size(), 0u);
}

// Empty payee and memo boxes are reset to "Any", so all 12 records match. A search that finds
// nothing shows zero counts and $0.00 averages.
TEST_F(SearchRun, EmptyPayeeAndMemoBoxesBecomeAnyAndNothingFoundShowsZeros)
{
    typeInto(w->cmbDesc, "");
    typeInto(w->txtBoxMemo, "");
    search();
    EXPECT_EQ(w->cmbDesc->Text(), "Any");
    EXPECT_EQ(w->txtBoxMemo->text(), "Any");
    EXPECT_EQ(w->SrchCount, 12);

    typeInto(w->cmbDesc, "nobody");
    search();
    EXPECT_EQ(w->SrchCount, 0);
    EXPECT_EQ(summary(1), QStringList({"Amount", "", "0", "0", "0", "", "$0.00", "$0.00", "$0.00", "", "$0.00",
                                       "$0.00", ""}));
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(1, 0), "");
}

TEST_F(SearchRun, OneAccountAndAStatementSearchWithItsStartingAndEndingBalances)
{
    choose(w->cmblstBankSrch, "Savings");
    search();
    EXPECT_EQ(found(), (Found{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(w->Label[96]->text(), "Transactions Found for Savings Account(s)");
    EXPECT_EQ(summary(0)[5], "");
    EXPECT_EQ(summary(1)[9], "");

    // A statement search finds only the records cleared on the statement date. Here that is the
    // deposit cleared 02/29/24; Main's other cleared records cleared 01/31/24.
    choose(w->cmblstBankSrch, "Main");
    typeInto(w->cmbDate[15], "02/29/2024");
    search();
    EXPECT_EQ(found(), (Found{{1, 3}}));
    // Cleared before the statement date: 1,000.00 and -20.00; this statement adds 200.00.
    const QStringList s = summary(1);
    EXPECT_EQ(summary(0)[5], "Starting Balance");
    EXPECT_EQ(s[5], "$980.00");
    EXPECT_EQ(summary(0)[9], "Ending Balance");
    EXPECT_EQ(s[9], "$1,180.00");
    EXPECT_EQ(w->Label[96]->text(), "Transactions Found for Main Account(s)");
}

TEST_F(SearchRun, AnAverageIsRoundedOnceFromTheExactQuotient)
{
    // 201 deposits summing 3.01: the average 0.014975... shows as one cent.
    std::vector<rec::TransRec> savings{Opening(1.01)};
    // The opening 1.01 counts as one of the 201 deposits: 1.01 + 200 × 0.01 = 3.01.
    for (int i = 0; i < 200; ++i)
        savings.push_back(Entry(0.01, "Deposit", 1, "02/01/2024", "Bank", "-- None --"));
    writeTrans("Savings", savings);
    choose(w->cmblstBankSrch, "Savings");
    search();
    const QStringList s = summary(1);
    EXPECT_EQ(s[2], "201");
    EXPECT_EQ(s[6], "$3.01");
    EXPECT_EQ(s[10], "$0.01");
}

TEST_F(SearchRun, AStatementSearchOfAnUnreadableAccountShowsAnEmptyAccountsBalances)
{
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(kMain, "CH", "Main", 1055), Bank(kSavings, "SV", "Savings", 401.25),
                                                    Bank(kVisa, "CC", "Visa", -265), Bank(4, "SV", "Gone", 0),
                                                    Bank(5, "SV", "Empty", 0)});
    // "Empty" has a transaction file with no records, while "Gone" has none at all.
    writeTrans("Empty", {});
    openSet();
    chooseSearch();
    const auto statementOf = [&](const QString& account) {
        choose(w->cmblstBankSrch, account);
        typeInto(w->cmbDate[15], "02/29/2024");
        search();
        return summary(1);
    };
    const QStringList empty = statementOf("Empty");
    EXPECT_EQ(empty[5], "$0.00");
    EXPECT_EQ(empty[9], "$0.00");
    // "Gone" has no transaction file: choosing it says so, and the search names it.
    prompts.answerMsgBox(vb::vbOK);
    prompts.answerMsgBox(vb::vbOK);
    const size_t before = prompts.msgBoxes().size();
    const QStringList gone = statementOf("Gone");
    ASSERT_EQ(prompts.msgBoxes().size(), before + 2);
    EXPECT_TRUE(prompts.msgBoxes().back().request.text.endsWith("Gone"));
    EXPECT_EQ(gone, empty);
    EXPECT_FALSE(QFile::exists(dataFile("trans Gone.Dat")));
}

TEST_F(SearchRun, RefusedCriteriaLeaveTheGridsAsTheyWere)
{
    search();
    const std::vector<QStringList> shown = results();

    // A statement date with "All": the inline error, which locks the pane until its OK.
    typeInto(w->cmbDate[15], "02/29/2024");
    const int beeps = prompts.beeps();
    search();
    EXPECT_EQ(w->lblTranserror->text(), "Bank statement search: No bank selected");
    EXPECT_FALSE(w->lblTranserror->isHidden());
    EXPECT_TRUE(w->txtBoxMemo->isHidden());
    EXPECT_EQ(w->ErrorPending, 1);
    // The refusal beeps once and leaves the previous results untouched.
    EXPECT_EQ(prompts.beeps(), beeps + 1);
    EXPECT_EQ(results(), shown);
    // The error's OK button clears the lock.
    w->cmdTransError->click();
    EXPECT_EQ(w->ErrorPending, 0);

    // A category and a card together cannot be chosen in the lists; should both be set, the
    // search refuses them.
    w->cmdClearSrchForm->click();
    {
        // The blocker, which lasts until the closing brace, stops the card list's change handling,
        // so both a category and a card end up set.
        const QSignalBlocker quiet(w->cmbCreditCards);
        choose(w->cmbBudItems, "Food");
        w->cmbCreditCards->setListIndex(2);
    }
    search();
    EXPECT_EQ(w->lblTranserror->text(), " Select one: Budget or Credit Card");
    EXPECT_EQ(results(), shown);
    w->cmdTransError->click();

    // A date that is no date, in each of the three boxes: the message, and no lock.
    for (int box : {15, 1, 4}) {
        w->cmdClearSrchForm->click();
        choose(w->cmblstBankSrch, "Main");
        typeInto(w->cmbDate[box], "02/30/2024");
        // An answer is queued before each search because the invalid-date box needs one.
        prompts.answerMsgBox(vb::vbOK);
        search();
        ASSERT_FALSE(prompts.msgBoxes().empty());
        const auto& shownBox = prompts.msgBoxes().back().request;
        EXPECT_EQ(shownBox.text, "Please insert a date in the format:\r\n\r\n    mm/dd/yy or mm/dd/yyyy \r\n\r\n"
                                 " or use the dropdown Calendar.")
            << box;
        EXPECT_EQ(shownBox.title, " Not a valid date!");
        EXPECT_EQ(w->ErrorPending, 0);
        EXPECT_EQ(results(), shown) << box;
    }
    EXPECT_EQ(prompts.unexpectedCount(), 0);
}

TEST_F(SearchRun, AMissingTransactionFileIsNamedAndLeftOutNeverCreated)
{
    writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(kMain, "CH", "Main", 1055), Bank(kSavings, "SV", "Savings", 401.25),
                                                    Bank(kVisa, "CC", "Visa", -265), Bank(4, "SV", "Gone", 10)});
    openSet();
    chooseSearch();
    // The missing file's box is answered ahead; the other three accounts still give all 12
    // results.
    prompts.answerMsgBox(vb::vbOK);
    search();
    EXPECT_EQ(w->SrchCount, 12);
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    // The message ends with two line breaks and the account's name.
    EXPECT_TRUE(prompts.msgBoxes()[0].request.text.endsWith("\r\n\r\nGone"));
    EXPECT_EQ(prompts.msgBoxes()[0].request.title, "Search");
    EXPECT_FALSE(QFile::exists(dataFile("trans Gone.Dat")));
}

TEST_F(SearchRun, ResultsPastThirtyTwoThousandAreListedAndKept)
{
    // 32767 is the largest 16-bit signed value. Main alone fills it, and with Savings' and Visa's
    // three records each the total is 32773.
    std::vector<rec::TransRec> many(32767, Entry(-1, "Withdrawal", 7, "01/02/2024", "Shop", "Food"));
    many[0] = Opening(100000);
    writeTrans("Main", many);
    search();
    const int expected = 32767 + 3 + 3;
    ASSERT_EQ(w->SrchCount, expected);
    // Two rows beyond the results: the header above and the blank row after them.
    EXPECT_EQ(w->flxgdSrchTrans->Rows(), expected + 2);
    // Index 32767 is the first Savings result, shown on grid row 32768 under the header.
    EXPECT_EQ(found()[32767], (std::pair<int, int>{kSavings, 1}));
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(32768, 0), "Savings");
    EXPECT_EQ(w->flxgdSrchTrans->TextMatrix(expected, 2), "Credit");
    EXPECT_EQ(summary(1)[4], QString::number(expected));
}

// After a search of all accounts, a saved entry goes to the current account, Main, as its seventh
// record. Visa's file, the last one read by the search, is unchanged.
TEST_F(SearchRun, AfterASearchOfAllASavedEntryGoesIntoTheCurrentAccountsOwnFile)
{
    const QByteArray visa = dataBytes("trans Visa.Dat");
    search();
    chooseAccountsItem(0); // "EnterTransaction"
    choose(w->cmbType, "Deposit");
    typeInto(w->cmbDesc, "Refund");
    typeInto(w->cmbamt[0], "12.5");
    typeInto(w->cmbDate[0], "03/01/2024");
    w->cmdEnterTrans->click();

    EXPECT_EQ(dataBytes("trans Main.Dat").size(), 7 * rec::TransRecLen);
    // Offset 6 × TransRecLen is the start of the seventh record, the one just appended.
    const rec::TransRec saved = rec::TransRec::decode(dataBytes("trans Main.Dat").mid(6 * rec::TransRecLen));
    EXPECT_EQ(saved.Description.trimmed(), "Refund");
    EXPECT_EQ(saved.Amount, Money(12.5));
    EXPECT_EQ(dataBytes("trans Visa.Dat"), visa);
}
