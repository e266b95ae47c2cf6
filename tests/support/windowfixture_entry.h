// The main window over a small data set for entering transactions: a checking account, two
// card accounts (one with a 26-character name), ordinary and card categories, and helpers that
// fill the entry pane and load a transaction for change as the register's click does.
#pragma once

#include "budget/frmfund.h"
#include "ledger/savetrans.h"
#include "support/windowfixture_data.h"

#include <QDir>
#include <cerrno>
#include <memory>

namespace entryfixture {

using namespace datafixture;

inline const QString kLongCard = QStringLiteral("Travelers Rewards Card One"); // 26 characters

class EntryWindowTest : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        using namespace Module1Ledgr;
        FundCancel = 0;
        FundMessage.clear();
        FundTitle.clear();
        Theme = QStringLiteral("Blue");
        tTrans = rec::TransRec();
        tTransCC = rec::TransRec();
    }

    // Accounts: 1 Checking (1000.00), 2 Visa (card, -200.00), 3 the long-named card (-100.00).
    // Categories: 1 Food (40.00), 2 Rent (300.00), 3 Visa's (80.00), 4 the long card's (50.00).
    // budgetAmount "0" keeps the budget total at 0, so that no category question is asked.
    void writeStandardSet(const char* budgetAmount = "0")
    {
        writeAccounts(1000, -200);
        writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", budgetAmount, 40), Category(2, "Rent", budgetAmount, 300),
                                                    Category(3, "Visa", "0", 80, 2), Category(4, kLongCard, "0", 50, 3)});
        writeTrans("Checking", {start(1000)});
        writeTrans("Visa", {start(-200, "CC Trans")});
        writeTrans(kLongCard, {start(-100, "CC Trans")});
    }

    // The three accounts of the standard set with these balances (the long card's stays -100.00).
    void writeAccounts(double checking, double visa)
    {
        writeRecords<rec::BankRec>("BankAcctName.Dat", {Bank(1, "CH", "Checking", checking), Bank(2, "CC", "Visa", visa),
                                                        Bank(3, "CC", kLongCard, -100)});
    }

    static rec::TransRec start(double amount, const QString& cls = rec::kNormTrans)
    {
        rec::TransRec t = Trans(amount, "OP", "-- None --", "01/01/2024", "Opening");
        t.Type = "Starting Balance";
        t.TypeNum = 15;
        t.TransClass = cls;
        t.BudNum = 0;
        return t;
    }

    // An ordinary entry of that category.
    static rec::TransRec entry(double amount, int budNum, const QString& budName)
    {
        rec::TransRec t = Trans(amount, "OP", budName);
        t.BudNum = int16_t(budNum);
        return t;
    }

    // A payment of `amount` from Checking record 2 to Visa, with its twin as Visa's record 2.
    void writePaymentToVisa(double amount)
    {
        rec::TransRec pay = entry(-amount, 3, "Visa");
        pay.TransClass = rec::kPayCCBankLedger;
        pay.CCBankName = "Visa";
        pay.CCBankNum = 2;
        pay.CCBudNum = 3;
        pay.PaidFromBankName = "Checking";
        pay.PaidFromBankNum = 1;
        pay.PaidFromBankTransRecNum = 2;
        pay.PaidToBankName = "Visa";
        pay.PaidToBankNum = 2;
        pay.PaidToBankTransRecNum = 2;
        writeTrans("Checking", {start(1000), pay});
        rec::TransRec twin = ledger::MakeTwin(pay, 2, "");
        writeTrans("Visa", {start(-200, rec::kCCTrans), twin});
    }

    // Opens the own set with the account of that number current.
    void open(int bankNum = 1)
    {
        openSet();
        if (bankNum != Module1Ledgr::CurBankNum) {
            const auto b = Module1Ledgr::BankFile.get<rec::BankRec>(bankNum);
            Module1Ledgr::tBank = b;
            Module1Ledgr::CurBankName = b.BankName.trimmed();
            Module1Ledgr::CurBankNum = b.BankNum;
            Module1Ledgr::CurBankType = b.BankType.str();
            Module1Ledgr::CurBankBalance = b.BankBalance;
            Module1Ledgr::CurLastCheckNum = b.LastCheckNum;
            Module1Ledgr::CurStartDate = b.StartDate.trimmed();
            Module1Ledgr::CurStartRec = b.StartRec;
            w->OpenTransPayeeFiles();
        }
    }

    void fill(const QString& type, const QString& amount, const QString& category = "-- None --",
              const QString& card = "-- None --", const QString& payee = "Grocer", const QString& date = "02/01/2024")
    {
        w->cmbType->setText(type);
        w->cmbDesc->setText(payee);
        w->cmbamt[0]->setText(amount);
        w->cmbDate[0]->setText(date);
        choose(w->cmbBudItems, category);
        choose(w->cmbCreditCards, card);
    }

    // Opens record k of the current account for change by a click on its register row; for a
    // card payment, twinRecNo is the twin the click must find.
    void loadForChange(int k, int twinRecNo = 0)
    {
        using namespace Module1Ledgr;
        w->flxgdtrans->setRow(k - std::max<int>(CurStartRec, 1) + 1);
        w->flxgdtrans_Click();
        ASSERT_EQ(TransMode, 1);
        ASSERT_EQ(transrecnum, k);
        if (twinRecNo != 0) {
            ASSERT_EQ(w->CCTwinRecNo, twinRecNo);
        }
    }

    QByteArray record(const QString& file, int k, int len) { return folder.read("Data/" + file).mid((k - 1) * len, len); }
    rec::TransRec trans(const QString& account, int k)
    {
        return rec::TransRec::decode(record(rec::TransFileName(account), k, rec::TransRecLen));
    }
    rec::BankRec bank(int k) { return rec::BankRec::decode(record("BankAcctName.Dat", k, rec::BankRecLen)); }
    rec::BudgetRec category(int k) { return rec::BudgetRec::decode(record("Budget.Dat", k, rec::BudgetRecLen)); }
    int transCount(const QString& account) { return int(folder.read("Data/" + rec::TransFileName(account)).size() / 380); }

    // A change of an old entry whose account record cannot be written, on a disk so full that
    // the changed transaction cannot be put back either: its journal stays. The disk has room
    // again once `full` is set false.
    void failChangeAndItsUndo(const std::shared_ptr<bool>& full) { failSaveAndItsUndo(full, 3, "trans Checking.Dat"); }
    // Every file of the Data folder, to show that nothing was written.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> out;
        for (const QString& f : QDir(folder.path() + "/Data").entryList(QDir::Files))
            out[f] = folder.read("Data/" + f);
        return out;
    }
};

inline vb::Currency C(double v) { return vb::Currency::fromDouble(v); }

} // namespace entryfixture
