// The main window over several accounts for the search: a checking account that pays a card,
// a savings account named like its group row, the card, categories and payees; and the search
// form driven as a person does (the menu item, a choice in a list, keys typed, a press on
// "Search", a click on a result row).
#pragma once

#include "support/windowfixture_data.h"

#include <QLineEdit>

namespace searchfixture {

using namespace datafixture;

// Record numbers of the accounts.
enum : int { kMain = 1, kSavings = 2, kVisa = 3 };

inline rec::TransRec Opening(double amount, const char* cleared = "01/31/2024")
{
    rec::TransRec t = Trans(amount, "CL", "-- None --", "01/01/2024", "Starting Balance");
    t.Type = "Starting Balance";
    t.TypeNum = 15;
    t.DateClear = cleared;
    t.Memo = "";
    return t;
}

inline rec::TransRec Entry(double amount, const char* type, int typeNum, const char* date, const QString& payee,
                           const QString& category, const char* status = "OP", const char* cleared = "",
                           const QString& memo = "")
{
    rec::TransRec t = Trans(amount, status, category, date, payee);
    const QStringList categories{"Food", "Home", "Visa"}; // records 1 to 3 of the budget file
    t.BudNum = int16_t(categories.indexOf(category) + 1);
    t.Type = type;
    t.TypeNum = int16_t(typeNum);
    t.DateClear = cleared;
    t.Memo = memo;
    return t;
}

class SearchWindowTest : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        Module1Ledgr::HelpShownText = QStringLiteral("True");
        Module1Ledgr::tTrans = rec::TransRec();
        w->setupfontsandgrids();
    }
    void TearDown() override
    {
        DataWindowTest::TearDown();
        Module1Ledgr::ZoomStep = 0; // a test may zoom
        Module1Ledgr::ColWidthsCaptured = false;
    }

    // Main (checking): records 1 to 6; Savings: 1 to 3, one with a date that is no date;
    // Visa (card): 1 to 3, record 3 the twin of Main's card payment (record 4).
    void writeSearchSet()
    {
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(kMain, "CH", "Main", 1055), Bank(kSavings, "SV", "Savings", 401.25),
                                                        Bank(kVisa, "CC", "Visa", -265)});
        rec::TransRec payment = Entry(-75, "Withdrawal", 7, "02/10/2024", "Visa", "Visa", "OP", "", "Payment to Visa");
        payment.TransClass = rec::kPayCCBankLedger;
        payment.PaidToBankName = "Visa";
        payment.PaidToBankNum = kVisa;
        payment.PaidToBankTransRecNum = 3;
        payment.PaidFromBankName = "Main";
        payment.PaidFromBankNum = kMain;
        payment.PaidFromBankTransRecNum = 4;
        payment.BudNum = 3;
        writeTrans("Main", {Opening(1000),
                            Entry(-50, "1001", 6, "01/10/2024", "Plumber Joe", "Home", "OP", "", "sink"),
                            Entry(200, "Deposit", 1, "02/01/2024", "Employer Inc", "-- None --", "CL", "02/29/2024", "salary"),
                            payment,
                            Entry(-20, "Withdrawal", 7, "01/20/2024", "Corner Grocer", "Food", "CL", "01/31/2024"),
                            Entry(0, "Debit Card", 8, "03/05/2024", "Coffee Shop", "Food")});
        writeTrans("Savings", {Opening(500),
                               Entry(1.25, "Interest Received", 4, "02/28/2024", "Bank", "-- None --"),
                               Entry(-100, "Withdrawal", 7, "no date", "Corner Grocer", "Food", "OP", "", "cash")});
        rec::TransRec twin = payment;
        twin.Type = "Credit";
        twin.TypeNum = 5;
        twin.TransClass = rec::kPayCCCCLedger;
        twin.Amount = Money(75);
        twin.BudName = "na";
        rec::TransRec cardOpening = Opening(-300, "");
        cardOpening.Status = "OP";
        cardOpening.TransClass = rec::kCCTrans;
        writeTrans("Visa", {cardOpening, Entry(-40, "Charge", 14, "01/25/2024", "Corner Grocer", "Food"), twin});
        writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "0", 100), Category(2, "Home", "0", 50),
                                                    Category(3, "Visa", "0", 0, kVisa)});
        writeRecords<rec::PayeeRec>("Payee.Dat", {Payee(1, kMain, "Plumber Joe"), Payee(2, kMain, "Corner Grocer"),
                                                  Payee(3, kSavings, "Corner Grocer"), Payee(4, kVisa, "Airline")});
    }

    // The Accounts menu's "Search" item, pressed.
    void chooseSearch() { chooseAccountsItem(4); }

    // Selects what a box holds and types over it, key by key.
    static void typeInto(QWidget* box, const QString& text)
    {
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    void search() { w->cmdSearch->click(); }

    // Result rows 1 to SrchCount, every column.
    std::vector<QStringList> results() const
    {
        std::vector<QStringList> out;
        for (int r = 1; r <= w->SrchCount; ++r) {
            QStringList row;
            for (int c = 0; c < 9; ++c)
                row << w->flxgdSrchTrans->TextMatrix(r, c);
            out.push_back(row);
        }
        return out;
    }
    // Account and record of each result row.
    std::vector<std::pair<int, int>> found() const
    {
        std::vector<std::pair<int, int>> out;
        for (int r = 1; r <= w->SrchCount; ++r)
            out.emplace_back(w->SrchBankNums[size_t(r)], w->SrchRecNums[size_t(r)]);
        return out;
    }
    QStringList summary(int col = 1) const { return column(w->flxgdSrchSum, col, 0); }

    QByteArray dataBytes(const QString& name) const { return folder.read(QStringLiteral("Data/") + name); }

    // Presses and releases the left button on row r of the result grid, as the user does.
    void clickResultRow(int r) { clickGridCell(w->flxgdSrchTrans, r, 0, Qt::LeftButton); }
};

} // namespace searchfixture
