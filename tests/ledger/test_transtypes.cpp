/*
 * Checks how the ledger picks transaction types per account kind: the type table, the type list
 * and headings the window shows for an opened account, and how TransactionType turns the type box
 * and amount into the stored type, type code and signed amount. Window tests either open an
 * account through the fixture or set CurBankType and tTrans directly before calling the window
 * method.
 */
#include "support/windowfixture_types.h"

using namespace typesfixture;
using namespace Module1Ledgr;

namespace {

class TransTypes : public TypesWindowTest {};

TEST(TransTypeTable, EveryOfferedItemIsACheckItemOrAKnownTypeOfTheRightSign)
{
    for (const char* kind : {"CH", "MM", "SV", "CC"})
        for (const QString& item : rec::TypeListFor(kind)) {
            // Check items carry no type code and are offered only to kinds that write checks.
            if (item == rec::kNextCheck || item == rec::kEnterCheck) {
                EXPECT_TRUE(rec::WritesChecks(kind)) << kind;
                continue;
            }
            const int code = rec::TypeCodeOf(item);
            EXPECT_TRUE(rec::IsCreditType(code) || rec::IsDebitType(code)) << item.toStdString();
            // Credit types are exactly the items naming a deposit, something received, or
            // "Credit".
            EXPECT_EQ(rec::IsCreditType(code), item.contains("Deposit") || item.contains("Received") || item == "Credit")
                << item.toStdString();
        }
}

TEST_F(TransTypes, ListAndHeadingsFollowTheAccountKind)
{
    const struct {
        const char* kind;
        QStringList items;
        QString heading;
    } cases[] = {
        {"CH",
         {"Next Check #", "Enter Check #", "Deposit", "Withdrawal", "Debit Card", "ATM Deposit", "ATM Withdrawal",
          "Direct Deposit", "Auto Payment", "Interest Received", "Bank Fee"},
         "Checking Account"},
        {"MM",
         {"Next Check #", "Enter Check #", "Deposit", "Direct Deposit", "Withdrawal", "Auto Payment", "Interest Received",
          "Bank Fee"},
         "Money Market Account"},
        {"SV", {"Deposit", "Direct Deposit", "Withdrawal", "Auto Payment", "Interest Received", "Bank Fee"}, "Savings Account"},
        {"CC", {"Charge", "Auto Charge", "Interest Charge", "Bank Fee", "Credit"}, "Credit Card Account"},
    };
    for (const auto& c : cases) {
        openAccount(c.kind, "Main", {Trans(100)});
        EXPECT_EQ(items(w->cmbType), c.items) << c.kind;
        EXPECT_EQ(w->Label[62]->text(), "Main " + c.heading) << c.kind;
        EXPECT_EQ(w->Label[56]->text(), c.heading) << c.kind;
        EXPECT_EQ(w->lblEntryGrid->text(), "Main") << c.kind;
    }

    // An unknown kind leaves the type box empty after SetupPayeeList.
    CurBankType = "XX";
    w->SetupPayeeList();
    EXPECT_EQ(w->cmbType->ListCount(), 0);
}

TEST_F(TransTypes, TypeTextSetsTypeCodeAndSignedAmount)
{
    // A marker amount: cases expecting it show that TransactionType left the record untouched.
    const auto preset = Money(3.25);
    const struct {
        const char* kind;
        QString text;
        QString amount;
        // Tranno and debit matter only for "Starting Balance": its sign follows the debit option
        // on record 1, and on record 5 it is not accepted.
        int tranno;
        bool debit;
        QString type; // as stored, before the field's padding
        int typeNum;
        vb::Currency stored;
    } cases[] = {
        {"SV", "Withdrawal", "12.5", 4, false, "Withdrawal", 7, Money(-12.5)},
        {"CH", " Deposit ", "40", 4, false, "Deposit", 1, Money(40)},
        {"CC", "Auto Charge", "9.99", 4, false, "Auto Charge", 10, Money(-9.99)},
        {"CC", "Credit", "5", 4, false, "Credit", 5, Money(5)},
        {"CH", "Check # 1235", "20", 4, false, " 1235", 6, Money(-20)},
        {"MM", "Check #77", "20", 4, false, "77", 6, Money(-20)},
        {"SV", "Check #77", "20", 4, false, "", 0, preset}, // savings never writes a check
        {"CH", "Starting Balance", "60", 1, true, "Starting Balance", 15, Money(-60)},
        {"CH", "Starting Balance", "60", 1, false, "Starting Balance", 15, Money(60)},
        {"CH", "Starting Balance", "60", 5, true, "Starting Balance", 15, preset},
        {"CH", "Bank Fee", "0", 4, false, "Bank Fee", 11, Money(0)},
        {"CH", "deposit", "8", 4, false, "", 0, preset}, // compared case-sensitively
        {"CH", "Deposit", "1.00005", 4, false, "Deposit", 1, vb::Currency::fromRaw(10000)}, // half to even
    };
    for (const auto& c : cases) {
        CurBankType = c.kind;
        tTrans = rec::TransRec();
        tTrans.Tranno = int16_t(c.tranno);
        tTrans.Amount = preset;
        w->cmbType->setText(c.text);
        w->cmbamt[0]->setText(c.amount);
        w->optdebitchng->setChecked(c.debit);
        w->optcreditchng->setChecked(!c.debit);
        w->TransactionType();
        const QString label = QString("%1 '%2'").arg(c.kind, c.text);
        // A type code of 0 means the stored type stays at its default.
        if (c.typeNum == 0)
            EXPECT_EQ(tTrans.Type, rec::TransRec().Type) << label.toStdString();
        else
            EXPECT_EQ(tTrans.Type.str(), c.type.leftJustified(20)) << label.toStdString();
        EXPECT_EQ(tTrans.TypeNum, c.typeNum) << label.toStdString();
        EXPECT_EQ(tTrans.Amount, c.stored) << label.toStdString();
    }
}

// The type box accepts only list choices: Delete and typed keys leave "Withdrawal" selected.
TEST_F(TransTypes, TypeBoxIsPickOnlyAndDeleteKeepsTheChoice)
{
    openAccount("SV", "Reserve", {Trans(100)});
    choose(w->cmbType, "Withdrawal");
    QTest::keyClick(w->cmbType, Qt::Key_Home);
    QTest::keyClick(w->cmbType, Qt::Key_Delete);
    QTest::keyClicks(w->cmbType, "xy 1");
    EXPECT_EQ(w->cmbType->Text(), "Withdrawal");
    // Index 2 is "Withdrawal" in the Savings list after "Deposit" and "Direct Deposit".
    EXPECT_EQ(w->cmbType->ListIndex(), 2);

    // With an error pending, opening the list only beeps.
    w->ErrorPending = 1;
    w->cmbType_DropDown();
    EXPECT_EQ(prompts.beeps(), 1);
}

} // namespace
