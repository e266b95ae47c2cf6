// The entry pane's type box: the list offered for the current account's kind, the pick-only
// keyboard rules, and turning the chosen type into the record's Type, TypeNum and signed Amount.
#include "mainwindow/frmLedgr1024.h"

#include "records/typetable.h"
#include "platform/prompts.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

namespace {

// Delete and Escape key codes for cmbType_KeyDown, and the longest check number both check-number
// boxes accept.
constexpr int kKeyDelete = 46;
constexpr int kKeyEscape = 27;
constexpr int kCheckNumberDigits = 9;

} // namespace

// Besides wiring handlers, caps both check-number boxes at kCheckNumberDigits characters.
void frmLedgr1024::connectTypeHandlers()
{
    connect(cmbType, &vb::ComboBox::Click, this, &frmLedgr1024::cmbType_Click);
    connect(cmbType, &vb::ComboBox::DropDown, this, &frmLedgr1024::cmbType_DropDown);
    connect(cmbType, &vb::ComboBox::KeyDown, this, &frmLedgr1024::cmbType_KeyDown);
    connect(cmbType, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbType_KeyPress);

    connect(cmbDesc, &vb::ComboBox::KeyPress, this, &frmLedgr1024::cmbDesc_KeyPress);
    connect(cmdAddDesc, &QPushButton::clicked, this, &frmLedgr1024::cmdAddDesc_Click);
    connect(cmdDelDesc, &QPushButton::clicked, this, &frmLedgr1024::cmdDelDesc_Click);

    txtchkno->setMaxLength(kCheckNumberDigits);
    txtChknoTrans->setMaxLength(kCheckNumberDigits);
    connect(cmdchkno, &QPushButton::clicked, this, &frmLedgr1024::cmdchkno_Click);
    connect(txtchkno, &vb::TextBox::KeyPress, this, &frmLedgr1024::txtchkno_KeyPress);
    connect(cmbTransType, &vb::ComboBox::Click, this, &frmLedgr1024::cmbTransType_Click);
    connect(cmdchknoenter, &QPushButton::clicked, this, &frmLedgr1024::cmdchknoenter_Click);
    connect(txtChknoTrans, &vb::TextBox::KeyPress, this, &frmLedgr1024::txtChknoTrans_KeyPress);
}

// Refills the type list for CurBankType. An empty kind name leaves Label 62 and 56 as they were,
// while the entry grid's caption always follows the account name.
void frmLedgr1024::FillTypeList()
{
    cmbType->Clear();
    for (const QString& item : rec::TypeListFor(CurBankType))
        cmbType->AddItem(item);
    const QString kind = rec::AccountKindName(CurBankType);
    if (!kind.isEmpty()) {
        Label[62]->setText(CurBankName + u' ' + kind);
        Label[56]->setText(kind);
    }
    lblEntryGrid->setText(CurBankName);
}

// Fills tTrans from the type box and the amount. An unmatched type text keeps the previous Type
// and TypeNum. SignedAmount then signs the value from TypeNum, Tranno and the debit option, and
// when it gives nothing, Amount stays unchanged.
void frmLedgr1024::TransactionType()
{
    const rec::TypeChoice choice = rec::ResolveTypeText(cmbType->Text(), CurBankType);
    if (choice.matched) {
        tTrans.Type = choice.type;
        tTrans.TypeNum = choice.typeNum;
    }
    const vb::Currency value = vb::Currency::fromText(cmbamt[0]->Text());
    if (const auto amount = rec::SignedAmount(tTrans.TypeNum, tTrans.Tranno, optdebitchng->isChecked(), value))
        tTrans.Amount = *amount;
}

// Opening the list while an error waits is only signalled with a beep.
void frmLedgr1024::cmbType_DropDown()
{
    if (ErrorPending == 1)
        vb::Beep();
}

// Delete would empty the chosen type; it acts as Escape instead.
void frmLedgr1024::cmbType_KeyDown(int& KeyCode, int)
{
    if (KeyCode == kKeyDelete)
        KeyCode = kKeyEscape;
}

// Every character is dropped, so typing cannot change the chosen type.
void frmLedgr1024::cmbType_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
}
