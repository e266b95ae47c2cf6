// The data-set window of windowfixture_data.h with what the register tests add: a checking
// account that pays a card, the card with the payment's twin, budget categories, the settings
// file, and presses of the mouse on register rows.
#pragma once

#include "support/windowfixture_data.h"

namespace regselfixture {

using namespace datafixture;

inline rec::TransRec CardPayment(double amount, int bankRecNo, int twinRecNo, const QString& payingName,
                                 const char* status = "OP", const QString& dateClear = QString())
{
    rec::TransRec t = Trans(amount, status, "Card", "02/01/2024", "Card Co");
    t.Type = amount < 0 ? "Withdrawal" : "Payment";
    t.TypeNum = amount < 0 ? 7 : 5;
    t.DateClear = dateClear;
    t.TransClass = amount < 0 ? rec::kPayCCBankLedger : rec::kPayCCCCLedger;
    t.BudNum = 2;
    t.CCBankName = "Card";
    t.CCBankNum = 2;
    t.CCBudNum = 2;
    t.PaidFromBankName = payingName;
    t.PaidFromBankNum = 1;
    t.PaidFromBankTransRecNum = int16_t(bankRecNo);
    t.PaidToBankName = "Card";
    t.PaidToBankNum = 2;
    t.PaidToBankTransRecNum = int16_t(twinRecNo);
    return t;
}

class RegisterWindowTest : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        Module1Ledgr::AllowNegAmt = 1;
        w->ClipText.clear();
    }

    // "Main" (checking, record 1) pays "Card" (record 2): the bank side is record 4 of Main's
    // file, its twin record 2 of the card's, cleared on the card statement of 02/01/2024. The
    // bank side still carries the paying account's former name.
    void writePaymentSet(const QString& cardName = "Card")
    {
        writeRecords("BankAcctName.Dat",
                     std::vector<rec::BankRec>{Bank(1, "CH", "Main", 424.5), Bank(2, "CC", cardName, -50)});
        rec::TransRec opening = Trans(500, "CL", "-- None --", "01/01/2024", "Starting Balance");
        rec::TransRec food = Trans(-25.5, "CL", "Food", "01/15/2024", "Grocer");
        food.BudNum = 1;
        food.DateClear = "02/05/2024";
        rec::TransRec check = Trans(-40, "OP", "-- None --", "01/20/2024", "Plumber");
        check.Type = "1042";
        check.TypeNum = 6;
        rec::TransRec payment = CardPayment(-50, 4, 2, "Old Main");
        payment.Memo = "January bill";
        rec::TransRec gone = Trans(-10, "OP", "Hobbies", "02/03/2024", "Shop");
        gone.BudNum = 3;
        writeTrans("Main", {opening, food, check, payment, gone});
        rec::TransRec cardOpening = Trans(-100, "OP", "na", "01/01/2024", "Starting Balance");
        cardOpening.TransClass = rec::kCCTrans;
        writeTrans("Card", {cardOpening, CardPayment(50, 4, 2, "Old Main", "CL", "02/01/2024")});
        writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Food", "100", 80),
                                                               Category(2, "Card", "0", 0, 2)});
    }

    // Opens the settings file as start-up does, with the reserved bytes set.
    void openSettings()
    {
        rec::GenInfoRec g;
        g.Reserved1 = "kept";
        writeRecords("Geninfo.dat", std::vector<rec::GenInfoRec>{g});
        Module1Ledgr::GenInfoFile.open(rec::GenInfoPath(folder.path()), rec::GenInfoRecLen);
        Module1Ledgr::tGenInfo = Module1Ledgr::GenInfoFile.get<rec::GenInfoRec>(1);
    }

    QByteArray fileBytes(const QString& name) const
    {
        return QFile::exists(dataFile(name)) ? folder.read(QStringLiteral("Data/") + name) : QByteArray();
    }
    rec::BankRec bankRecord(int k) const
    {
        return rec::BankRec::decode(fileBytes("BankAcctName.Dat").mid((k - 1) * rec::BankRecLen, rec::BankRecLen));
    }
    rec::TransRec transRecord(const QString& account, int k) const
    {
        return rec::TransRec::decode(
            fileBytes(rec::TransFileName(account)).mid((k - 1) * rec::TransRecLen, rec::TransRecLen));
    }

    // The row's record opened as a click on the register does it.
    void openRow(int r)
    {
        w->flxgdtrans->setRow(r);
        w->flxgdtrans_Click();
    }

    // Presses (and releases) a mouse button on row r of the register, as the user does.
    void clickRegisterRow(int r, Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
    {
        FlexGrid* g = w->flxgdtrans;
        if (!w->isVisible()) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
        w->PicGrid[1]->show();
        g->show();
        g->setTopRow(1);
        QCoreApplication::processEvents();
        const int v = r - g->FixedRows();
        const QPoint at(g->columnViewportPosition(1) + g->columnWidth(1) / 2,
                        g->rowViewportPosition(v) + g->rowHeight(v) / 2);
        QTest::mouseClick(g->viewport(), button, mods, at);
    }

    // The rows of the register painted in the highlight colour.
    std::vector<int> paintedRows()
    {
        std::vector<int> out;
        FlexGrid* g = w->flxgdtrans;
        const int keep = g->Row();
        for (int r = 1; r < g->Rows(); ++r)
            if (backAt(g, r, 0) == vb::FromVbColor(0xE1FFFF) && backAt(g, r, g->Cols() - 1) == vb::FromVbColor(0xE1FFFF))
                out.push_back(r);
        g->setRow(keep);
        return out;
    }
};

} // namespace regselfixture
