/*
 * Checks the account-name rules. AccountNameProblem takes a name and a NameRules and returns an
 * empty string when the name may be used, or else the message to show. NameRules holds the data
 * folder, the live account names, the category names and whether the account is a credit card.
 * NameRulesFor builds those rules from the own and sample record files and can leave one account
 * record out. JudgeNameKey decides, key by key and from the length typed so far, whether a
 * keystroke passes, is dropped, or is dropped with a beep.
 */
#include "ledger/accountname.h"

#include "records/budgetrecords.h"
#include "records/datafiles.h"
#include "support/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

using ledger::AccountNameProblem;
using ledger::NameRules;

namespace {

// The message repeats the name in the case it was typed in, while the file on disk may differ in
// case: "old loan" below is refused because of "trans Old Loan.Dat".
const QString kFileThere = QStringLiteral("The file \"%1\" is already there: choose another Name");

class AccountName : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(folder.path()).mkdir("Data");
        rules.dataFolder = folder.path() + "/Data/";
        rules.liveNames = {"Main", "Sample Card"};
        // "Travelers Rewards Ca" is exactly twenty characters long, the length the card test below
        // compares.
        rules.categories = {"Groceries", "Travelers Rewards Ca"};
    }
    TempFolder folder;
    NameRules rules;
};

} // namespace

TEST_F(AccountName, RefusesWhatCannotBeAFileNameOrIsTaken)
{
    // A name is taken by a file even with no live account behind it, and the transaction file and
    // the archive file each count.
    folder.write("Data/trans Old Loan.Dat", "");
    folder.write("Data/Archive Closed.Dat", "");
    struct Case {
        const char* name;
        QString problem;
    };
    // Surrounding blanks are trimmed before any check. Thirty characters pass and thirty-one do
    // not. Reserved names, live names and file names match whatever their case.
    const Case cases[] = {
        {"  Savings  ", ""},
        {"   ", "Enter a Name for the Account"},
        {"A123456789B123456789C123456789", ""},
        {"A123456789B123456789C123456789D", "An Account Name has at most 30 characters"},
        {"Rent/Food", "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with ."},
        {"Star*", "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with ."},
        {"Quote\"d", "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with ."},
        {"..", "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with ."},
        {"Tab\there", "An Account Name cannot hold \\ / : * ? \" < > | nor begin or end with ."},
        {"deleted", "Deleted and Budget cannot be Account Names"},
        {"BUDGET", "Deleted and Budget cannot be Account Names"},
        {"main", ledger::kNameInUse},
        {"sample card", ledger::kNameInUse},
        {"old loan", kFileThere.arg("trans old loan.Dat")},
        {"CLOSED", kFileThere.arg("Archive CLOSED.Dat")},
        {"Checking", ""}, // a group heading is an ordinary name
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccountNameProblem(QString::fromUtf8(c.name), rules).toStdString(), c.problem.toStdString()) << c.name;
}

TEST_F(AccountName, ACardMayNotBearACategorysNameInItsFirstTwentyCharacters)
{
    rules.creditCard = true;
    EXPECT_EQ(AccountNameProblem("groceries", rules), "A Budget Category already has this Name");
    // Its first twenty characters, "Travelers Rewards Ca", equal a category's name. The
    // seventeen-character "Travelers Rewards" below equals no category and passes.
    EXPECT_EQ(AccountNameProblem("Travelers Rewards Card Two", rules), "A Budget Category already has this Name");
    EXPECT_EQ(AccountNameProblem("Travelers Rewards", rules), "");
    rules.creditCard = false;
    EXPECT_EQ(AccountNameProblem("Groceries", rules), "");
}

TEST_F(AccountName, RulesComeFromBothDataSetsAndLeaveOutTheRenamedAccount)
{
    const QString data = folder.path() + "/Data/";
    vb::RecordFile own, budget;
    own.open(data + "BankAcctName.Dat", rec::BankRecLen);
    rec::BankRec b;
    b.BankName = "Main";
    b.BankType = "CC";
    own.put(1, b);
    b.BankName = "Deleted";
    own.put(2, b);
    budget.open(data + "Budget.Dat", rec::BudgetRecLen);
    rec::BudgetRec c;
    c.BudName = "Main";
    c.CCBankRecnum = 1;
    budget.put(1, c);
    c.BudName = "Food";
    c.CCBankRecnum = 0;
    budget.put(2, c);
    folder.write("Data/trans Main.Dat", "");

    // No sample set on disk: it is not created by reading it.
    NameRules r = ledger::NameRulesFor(folder.path(), false, own, budget, 0, true);
    EXPECT_EQ(r.liveNames, QStringList({"Main"}));
    EXPECT_EQ(r.categories, QStringList({"Main", "Food"}));
    EXPECT_FALSE(QFile::exists(data + "Sample BankAcctName.Dat"));

    vb::RecordFile sample;
    sample.open(data + "Sample BankAcctName.Dat", rec::BankRecLen);
    b.BankName = "Visa";
    sample.put(1, b);
    sample.close();
    // Renaming card 1 to "MAIN" only changes the case: its own name, file and category do not count.
    r = ledger::NameRulesFor(folder.path(), false, own, budget, 1, true);
    EXPECT_EQ(r.liveNames, QStringList({"Visa"}));
    EXPECT_EQ(AccountNameProblem("MAIN", r), "");
    EXPECT_EQ(AccountNameProblem("visa", r), ledger::kNameInUse);
}

TEST(AccountNameKeys, ThirtyCharactersAndTheRefusedCharacters)
{
    using ledger::NameKey;
    EXPECT_EQ(ledger::JudgeNameKey('a', 29), NameKey::Pass);
    EXPECT_EQ(ledger::JudgeNameKey('a', 30), NameKey::DropWithBeep);
    EXPECT_EQ(ledger::JudgeNameKey(8, 30), NameKey::Pass);
    // Each of these is refused with a beep at any length. The '|' below is dropped without one.
    for (char c : QByteArray("./:<>?@\\_"))
        EXPECT_EQ(ledger::JudgeNameKey(c, 3), NameKey::DropWithBeep) << c;
    EXPECT_EQ(ledger::JudgeNameKey('|', 3), NameKey::Drop);
    EXPECT_EQ(ledger::JudgeNameKey('-', 3), NameKey::Pass);
}
