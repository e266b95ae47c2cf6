// A main window over a temporary data set with one current account, for the type box, the
// payee list and the check-number prompts: the account's bank record, transaction file and
// payee file are written by the test, then the set is opened as the program opens it.
#pragma once

#include "records/typetable.h"
#include "support/bytes.h"
#include "support/qtprint.h"
#include "support/windowfixture_data.h"

#include <QTest>

namespace typesfixture {

using namespace datafixture;

// A check record whose Type holds the number as the program stores it.
inline rec::TransRec Check(const QString& number, double amount = -10)
{
    rec::TransRec t = Trans(amount);
    t.Type = number;
    t.TypeNum = rec::TypeCheck;
    return t;
}

// A payee record's bytes laid out by hand: PayeeNum, BankNum, 60-byte account name, 100-byte name.
inline QByteArray PayeeBytes(int num, int bankNum, const QByteArray& bankName, const QByteArray& name)
{
    return Bytes(rec::PayeeRecLen).i16(0, int16_t(num)).i16(2, int16_t(bankNum)).text(4, 60, bankName).text(64, 100, name);
}

class TypesWindowTest : public DataWindowTest {
protected:
    // Opens a set whose first account (record 1) is current; its transactions are written as given.
    void openAccount(const char* kind, const QString& name, std::vector<rec::TransRec> trans,
                     std::vector<rec::BankRec> others = {})
    {
        std::vector<rec::BankRec> banks{Bank(1, kind, name, 100)};
        banks.insert(banks.end(), others.begin(), others.end());
        writeRecords("BankAcctName.Dat", banks);
        writeTrans(name, std::move(trans));
        openSet();
        ASSERT_EQ(Module1Ledgr::CurBankName, name);
    }

    QByteArray payeeFile() const { return folder.read(QStringLiteral("Data/Payee.Dat")); }

    // The card list of the entry pane: "-- None --" and one card, with the card chosen or not.
    void cards(bool cardChosen)
    {
        w->cmbCreditCards->Clear();
        w->cmbCreditCards->AddItem("-- None --");
        w->cmbCreditCards->AddItem("Visa");
        w->cmbCreditCards->setListIndex(cardChosen ? 1 : 0);
    }
};

} // namespace typesfixture
