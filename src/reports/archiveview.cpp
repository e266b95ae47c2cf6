// The archive part of the account options pane: archiving an account, the list of archived
// accounts with the view of one of them (every transaction with its running balance, and the
// final balance), and deleting an archived account.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/accountops.h"
#include "ledger/registermaker.h"
#include "ledger/savetrans.h"
#include "platform/prompts.h"
#include "platform/vbstrings.h"
#include "records/datafiles.h"
#include "reports/archivelist.h"

using namespace Module1Ledgr;

namespace {

// Column 0 is "Cleared", and columns 1 to 8 take the register header's titles.
constexpr int kArchiveCols = 9;
// These rows are kept below the transactions. The grid gets the title row, one row per record and
// these.
constexpr int kArchiveTailRows = 13;

} // namespace

void frmLedgr1024::connectArchiveHandlers()
{
    // Each button passes its index, and only a button turning on calls the handler, so switching
    // options runs it once.
    for (auto it = optArchive.begin(); it != optArchive.end(); ++it)
        connect(*it, &QRadioButton::toggled, this, [this, i = it.index()](bool on) {
            if (on)
                optArchive_Click(i);
        });
    cmbArchiveList->setComboStyle(vb::ComboBox::DropdownList);
    connect(cmbArchiveList, &vb::ComboBox::Click, this, &frmLedgr1024::cmbArchiveList_Click);
    connect(cmdDelArchive, &QPushButton::clicked, this, [this] { cmdDelArchive_Click(); });
}

// Option 0 sets up archiving an account: it shows the account box and Archive button with the
// current account picked. Any other option lists the archived accounts whose files exist, each
// carrying its archive-list record number as item data.
void frmLedgr1024::optArchive_Click(int)
{
    Label[78]->setText(QString());
    Label[41]->show();
    if (optArchive[0]->isChecked()) {
        optAcct[1]->setChecked(true);
        cmdDelArchive->hide();
        cmbArchiveList->hide();
        cmbBankAccts->show();
        cmdArchive->show();
        Label[41]->setText(QStringLiteral("Select Account to Archive"));
        cmbamt[4]->setText(QString());
        Label[45]->hide();
        cmbBankAccts->setListIndex(-1);
        cmbBankAccts->SelectItemData(CurBankNum);
        return;
    }

    for (QWidget* w : std::initializer_list<QWidget*>{cmbBankAccts, Label[37], Label[45], cmdArchive})
        w->hide();
    cmbArchiveList->show();
    cmdDelArchive->show();
    Label[41]->setText(QStringLiteral("Select an Archived Account to View"));
    const rec::DataSetNames names = rec::DataSetNames::For(SampleMode);
    cmbArchiveList->Clear();
    for (const reports::ArchivedAccount& a :
         reports::ListArchivedAccounts(rec::DataFolder(AppPath), rec::DataFile(AppPath, names.ArchiveFileBase))) {
        cmbArchiveList->AddItem(a.name);
        // cmdDelArchive_Click deletes by this record number, not by the name.
        cmbArchiveList->setItemData(cmbArchiveList->NewIndex(), a.recNum);
    }
    // The first entry is picked only when the list has one with text.
    if (cmbArchiveList->ListCount() > 0 && !vb::Trim(cmbArchiveList->List(0)).isEmpty())
        cmbArchiveList->setListIndex(0);
    cmbBankAccts->hide();
    txtnewacct->hide();
    cmbArchiveList->show();
}

// Finds the picked name's live entry again and shows the view grid with the caption and type for
// its code. It then fills the grid from the archive file: RegisterRows loads the records, and the
// grid gets a row maker for rows 1 to their count. The final-balance label shows the last row's
// balance, or a zero amount when no record was loaded.
void frmLedgr1024::cmbArchiveList_Click()
{
    const int i = cmbArchiveList->ListIndex();
    if (i == -1)
        return;
    const QString name = vb::Trim(cmbArchiveList->List(i));
    const rec::DataSetNames names = rec::DataSetNames::For(SampleMode);
    const reports::ArchivedAccount a = reports::FindArchivedAccount(rec::DataFile(AppPath, names.ArchiveFileBase), name);
    // When no live entry has the name, the view is left as it is.
    if (a.recNum == 0)
        return;

    ShowGridForm(4);
    flxgdSrchTrans->hide();
    flxgdArchive->hide();
    // A type code outside the four leaves the caption and the type box unchanged.
    if (const QString caption = reports::ArchiveCaption(a.type, name); !caption.isEmpty()) {
        Label[96]->setText(caption);
        cmbBankTypes->setListIndex(reports::ArchiveTypeIndex(a.type));
    }

    // The file is read only: a missing one shows no rows and is not created.
    vb::RecordFile file;
    // An unsafe name is never joined to the folder, and the file stays unopened.
    if (rec::IsSafeAccountName(a.name)) {
        try {
            file.open(rec::DataFolder(AppPath) + rec::ArchiveFileName(a.name), rec::TransRecLen,
                      vb::RecordFile::Missing::Refuse);
        } catch (const vb::RecordFileError&) {
            file.close();
        }
    }

    FlexGrid* g = flxgdArchive;
    g->setRedraw(false);
    g->setRows(kArchiveTailRows + 1);
    g->Clear();
    if (g->Cols() < kArchiveCols)
        g->setCols(kArchiveCols);
    const bool card = a.type == QLatin1String("CC");
    const auto header = ledger::RegisterHeader(card);
    g->setTextMatrix(0, 0, QStringLiteral("Cleared"));
    for (int c = 1; c < kArchiveCols; ++c)
        g->setTextMatrix(0, c, header[size_t(c)]);
    g->setRows(file.count() + kArchiveTailRows + 1);
    QString finalBalance = vb::FormatCurrency(vb::Currency());
    if (file.isOpen()) {
        // The loaded rows are handed by shared pointer to the row maker given to the grid.
        auto rows = std::make_shared<ledger::RegisterRows>();
        rows->load(file, 1);
        if (rows->count() > 0)
            finalBalance = rows->balanceText(rows->count() - 1);
        g->SetRowMaker(1, rows->count(),
                       ledger::RegisterRowMaker(rows, Checked, UnChecked, ledger::RegisterLayout::Archive));
    }
    file.close();
    FinishGridRows(g, 1);
    g->setRedraw(true);
    Label[78]->setText(finalBalance);
    g->show();
}

void frmLedgr1024::cmdDelArchive_Click()
{
    // While an error is pending, the button only beeps.
    if (ErrorPending == 1) {
        vb::Beep();
        return;
    }
    const int i = cmbArchiveList->ListIndex();
    if (i == -1)
        return NewBankError(QStringLiteral("Entries not Complete "), true);
    const QString name = vb::Trim(cmbArchiveList->List(i));
    if (vb::MsgBox(QStringLiteral("Delete the archived account %1 and all of its transactions?").arg(name),
                   vb::vbYesNo + vb::vbQuestion, QStringLiteral("Delete Archived Account")) != vb::vbYes)
        return;
    const rec::DataSetNames names = rec::DataSetNames::For(SampleMode);
    // The deletion runs inside AccountOpDone. When that reports failure, the grid and lists are
    // left as they were.
    if (!AccountOpDone([&] {
            ledger::DeleteArchivedAccount(rec::DataFolder(AppPath), rec::DataFile(AppPath, names.ArchiveFileBase),
                                          cmbArchiveList->ItemData(i));
        }))
        return;
    // The grid showed the account just deleted: the register comes back unless another is shown.
    flxgdArchive->Clear();
    Label[78]->setText(QString());
    // The transaction and payee files are reopened and the register grid comes back. The archived
    // list is then rebuilt without the deleted entry.
    OpenTransPayeeFiles();
    ShowGridForm(1);
    optArchive_Click(1);
}
