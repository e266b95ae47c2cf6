// Payee lists: each account's remembered payees in the entry pane's payee box, the payees of
// every account for the search form, and adding and removing payees in the data set's payee
// file, whose free records (a blank name) are reused before it grows.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"
#include "platform/recordcommit.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"

#include <QHash>
#include <QSet>

using namespace Module1Ledgr;

namespace {

constexpr int kPayeeMaxChars = 70;
constexpr int kBackspace = 8;

QString PayeeFilePath()
{
    return rec::DataFile(AppPath, rec::DataSetNames::For(SampleMode).PayeeFileBase);
}

// The data set's payee file, opened anew (a missing file is created empty).
bool ReopenPayeeFile(frmLedgr1024& w)
{
    w.PayeeFile.close();
    try {
        w.PayeeFile.open(PayeeFilePath(), rec::PayeeRecLen);
    } catch (const vb::RecordFileError& e) {
        w.ReportFileError(e);
        return false;
    }
    return true;
}

// The payee file open for the data set in use; reopened when another set's file is held.
bool EnsurePayeeFile(frmLedgr1024& w)
{
    if (w.PayeeFile.isOpen() && w.PayeeFile.path() == PayeeFilePath())
        return true;
    return ReopenPayeeFile(w);
}

// Calls visit(record) for every payee record with a name, in file order.
template <class F>
void ForEachNamedPayee(const vb::RecordFile& file, F visit)
{
    file.scan(1, file.count(), [&](int, const char* bytes) {
        const rec::PayeeRec p = rec::PayeeRec::decode(bytes);
        if (!p.isFree())
            visit(p);
        return true;
    });
}

} // namespace

void frmLedgr1024::SetupPayeeList()
{
    cmbDesc->Clear();
    cmbDesc->setSorted(true);
    if (ReopenPayeeFile(*this)) {
        ForEachNamedPayee(PayeeFile, [&](const rec::PayeeRec& p) {
            if (p.BankNum == CurBankNum) {
                cmbDesc->AddItem(p.PayeeName.trimmed());
                cmbDesc->setItemData(cmbDesc->NewIndex(), p.PayeeNum);
            }
        });
    }
    FillTypeList();
}

void frmLedgr1024::AllPayeeList()
{
    cmbDesc->Clear();
    cmbDesc->setSorted(true);
    if (!EnsurePayeeFile(*this))
        return;
    QHash<int, QStringList> namesByAccount;
    ForEachNamedPayee(PayeeFile, [&](const rec::PayeeRec& p) { namesByAccount[p.BankNum] << p.PayeeName.trimmed(); });

    QSet<QString> listed;
    for (int i = 1; i < cmblstBankSrch->ListCount(); ++i) {
        for (const QString& name : namesByAccount.value(cmblstBankSrch->ItemData(i))) {
            if (listed.contains(name))
                continue;
            listed.insert(name);
            cmbDesc->AddItem(name);
        }
    }
}

void frmLedgr1024::cmdAddDesc_Click()
{
    const QString typed = cmbDesc->Text();
    rec::PayeeRec p;
    p.BankNum = CurBankNum;
    p.PayeeBankName = CurBankName;
    p.PayeeName = vb::Trim(typed);
    // A name that reads back blank would mark the record free; with no account the payee
    // would belong to none.
    if (p.isFree() || CurBankNum == 0) {
        vb::Beep();
        return;
    }
    if (!EnsurePayeeFile(*this))
        return;
    try {
        const int recNum = PayeeFile.firstFree([](const QByteArray& bytes) { return rec::PayeeRec::decode(bytes).isFree(); });
        p.PayeeNum = int16_t(recNum);
        vb::PutOneRecord(PayeeFile, recNum, p);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return;
    }
    cmbDesc->AddItem(typed);
    cmbDesc->setItemData(cmbDesc->NewIndex(), p.PayeeNum);
}

void frmLedgr1024::cmdDelDesc_Click()
{
    const int index = cmbDesc->ListIndex();
    if (index < 0) {
        vb::Beep();
        return;
    }
    if (!EnsurePayeeFile(*this))
        return;
    const int recNum = cmbDesc->ItemData(index);
    const decltype(rec::PayeeRec::PayeeName) shown(vb::Trim(cmbDesc->List(index)));
    // Only a record that still holds this account's payee is freed; an item whose record
    // has gone (or that carries none) just leaves the list.
    if (recNum >= 1 && recNum <= PayeeFile.count()) {
        try {
            rec::PayeeRec p = PayeeFile.get<rec::PayeeRec>(recNum);
            if (!p.isFree() && p.BankNum == CurBankNum && p.PayeeName.trimmed() == shown.trimmed()) {
                p.BankNum = 0;
                p.PayeeName = QString();
                p.PayeeBankName = QString();
                vb::PutOneRecord(PayeeFile, recNum, p);
            }
        } catch (const vb::RecordFileError& e) {
            ReportFileError(e);
            return;
        }
    }
    cmbDesc->RemoveItem(index);
    cmbDesc->setListIndex(-1);
    cmbDesc->setText(QString());
}

void frmLedgr1024::cmbDesc_KeyPress(int& KeyAscii)
{
    if (KeyAscii != kBackspace && cmbDesc->Text().size() >= kPayeeMaxChars) {
        vb::Beep();
        KeyAscii = 0;
    }
}
