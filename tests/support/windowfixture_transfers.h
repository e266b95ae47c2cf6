// The entry window over a small data set for transfers and reconciliation: a checking account
// of seven records, a savings account and a card, with helpers that fill the transfer pane as
// the user does and check that the files agree with each other afterwards.
#pragma once

#include "ledger/transferrows.h"
#include "support/windowfixture_entry.h"

namespace transferfixture {

using namespace entryfixture;

class TransferWindowTest : public EntryWindowTest {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        prompts.setToday(QDate(2024, 3, 1));
    }

    // 1 Checking (CH, 100.00, last check 1010) with 7 records, 2 Savings (SV, 500.00) with 1,
    // 3 Visa (CC, -200.00) with 3, 4 Market (MM, 0.00) with 1.
    void writeTransferSet()
    {
        rec::BankRec checking = Bank(1, "CH", "Checking", 100);
        checking.LastCheckNum = 1010;
        writeRecords<rec::BankRec>("BankAcctName.Dat", {checking, Bank(2, "SV", "Savings", 500),
                                                        Bank(3, "CC", "Visa", -200), Bank(4, "MM", "Market", 0)});
        writeRecords<rec::BudgetRec>("Budget.Dat", {Category(1, "Food", "0", 40), Category(2, "Visa", "0", 0, 3)});
        std::vector<rec::TransRec> checkingRecs{start(100)};
        for (int i = 0; i < 3; ++i) {
            checkingRecs.push_back(entry(5, 1, "Food"));
            checkingRecs.push_back(entry(-5, 1, "Food"));
        }
        writeTrans("Checking", checkingRecs);
        writeTrans("Savings", {start(500)});
        writeTrans("Visa", {start(-200, rec::kCCTrans), entry(-10, 0, "-- None --"), entry(10, 0, "-- None --")});
        writeTrans("Market", {start(0)});
    }

    // Chooses the paying and receiving accounts and the type, and types amount and dates.
    void fillTransfer(const QString& from, const QString& to, const QString& type, const QString& amount,
                      const QString& date = "03/01/2024")
    {
        choose(w->cmbAcctFrom, from);
        if (!to.isEmpty())
            choose(w->cmbAcctTo, to);
        if (!type.isEmpty())
            choose(w->cmbTransType, type);
        w->cmbamt[2]->setText(amount);
        w->cmbDate[2]->setText(date);
        w->cmbDate[3]->setText(date);
    }

    std::vector<rec::TransRec> allTrans(const QString& account)
    {
        std::vector<rec::TransRec> out;
        for (int k = 1; k <= transCount(account); ++k)
            out.push_back(trans(account, k));
        return out;
    }

    // Each balance is the sum of its register, and each transfer's two records point at each
    // other with opposite amounts.
    void expectFilesAgree()
    {
        const QStringList names = {"Checking", "Savings", "Visa", "Market"};
        for (int b = 1; b <= 4; ++b) {
            SCOPED_TRACE(names[b - 1].toStdString());
            vb::Currency sum;
            const auto records = allTrans(names[b - 1]);
            for (size_t k = 0; k < records.size(); ++k) {
                const rec::TransRec& t = records[k];
                sum += t.Amount;
                if (t.TransClass.trimmed() != rec::kTransferFrom)
                    continue;
                const rec::TransRec other = trans(names[t.PaidToBankNum - 1], t.PaidToBankTransRecNum);
                EXPECT_TRUE(ledger::TransferLinked(t, int(k) + 1, other, t.PaidToBankTransRecNum)) << "record " << k + 1;
            }
            EXPECT_EQ(bank(b).BankBalance, sum);
        }
    }
};

} // namespace transferfixture
