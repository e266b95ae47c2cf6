// Putting the own or the sample data set in use: the Accounts menu for that set, the saved
// choice, the file names, and the opening of its files.
#include "mainwindow/frmLedgr1024.h"

#include "records/datafiles.h"

using namespace Module1Ledgr;

void frmLedgr1024::Myaccts()
{
    ErrorPending = 0;
    if (SearchView == 1)
        UndoSrchForm();
    transrecnum = 0;

    cmdAcctOptions->setEnabled(true);
    cmdBudOpt->setEnabled(true);
    cmdAcctsA[1]->setText(QStringLiteral("Add/Rename/Delete"));
    Label[74]->setText(QStringLiteral("Add, Rename or Delete a Bank Account"));

    // Sample accounts are not maintained: their menu lacks "Add/Rename/Delete".
    QPushButton* first = cmdAcctsA[0];
    const float pitch = Height(first) - Top(first);
    float top = Top(first);
    first->show();
    for (int i = 1; i <= 6; ++i) {
        const bool shown = !(SampleMode && i == 1);
        cmdAcctsA[i]->setVisible(shown);
        if (shown) {
            top += pitch;
            setTop(cmdAcctsA[i], top);
        }
    }
    setHeight(Frame[0], Top(cmdAcctsA[6]) + Height(first));
    for (int i = 0; i <= 2; ++i)
        optAcct[i]->show();

    tGenInfo.ShowSample = SampleMode ? 1 : 0;
    WriteGenInfo();
    cmdHC[3]->setText(SampleMode ? QStringLiteral("My Account") : QStringLiteral("Sample Accts"));

    const rec::DataSetNames names = rec::DataSetNames::For(SampleMode);
    BankFileBase = names.BankFileBase;
    BudgetFileBase = names.BudgetFileBase;
    BudTransFileBase = names.BudTransFileBase;
    try {
        initial();
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
    }
}
