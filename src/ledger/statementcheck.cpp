// The checks a reconciliation makes before a grid click or "Okay" acts: the statement's
// figures complete, its date valid, and its starting balance agreeing with the register's
// (else the disagreement window); the statement pane's inline error; and the choice made in the
// disagreement window, with the correcting transaction.
#include "mainwindow/frmLedgr1024.h"

#include "ledger/datecheck.h"
#include "ledger/frmadhoc.h"
#include "ledger/reconcilemath.h"
#include "ledger/savetrans.h"
#include "platform/controlevents.h"
#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"

using namespace Module1Ledgr;

void frmLedgr1024::connectStatementChecks()
{
    // Losing focus from the error button keeps focus on it while the error stands, and validating
    // the starting-balance box (index 6) runs the disagreement check.
    connect(vb::EventsOf(cmdBkSterror), &vb::ControlEvents::LostFocus, this, &frmLedgr1024::cmdBkSterror_LostFocus);
    connect(cmbamt[6], &vb::ComboBox::Validate, this, [this](bool& cancel) { cmbamt_Validate(6, cancel); });
}

void frmLedgr1024::StatementError(const QString& message)
{
    // Other pending errors are acknowledged first so only this one holds focus; OK and Cancel stay
    // hidden until cmdBkSterror_Click shows them again.
    AcknowledgeOtherErrors(cmdBkSterror);
    cmdCancelBankState->hide();
    cmdOKBankState->hide();
    Label[75]->setText(message);
    Label[75]->show();
    cmdBkSterror->show();
    cmdBkSterror->setFocus();
    ErrorPending = 1;
    vb::Beep();
}

void frmLedgr1024::cmdBkSterror_Click()
{
    cmdCancelBankState->show();
    cmdOKBankState->show();
    Label[75]->hide();
    cmdBkSterror->hide();
    ErrorPending = 0;
}

void frmLedgr1024::cmdBkSterror_LostFocus()
{
    KeepErrorFocus(cmdBkSterror, true);
}

bool frmLedgr1024::StatementIncomplete()
{
    // The statement date and both amounts must all be filled in before anything else is checked.
    if (!cmbDate[6]->Text().isEmpty() && !cmbamt[7]->Text().isEmpty() && !cmbamt[6]->Text().isEmpty())
        return false;
    StatementError(QStringLiteral("Enter Bank Statement Information"));
    return true;
}

bool frmLedgr1024::StatementDateBad()
{
    QString date = cmbDate[6]->Text();
    if (ValidDate(date, false))
        return false;
    ledger::ShowInvalidDateMessage();
    return true;
}

// Compares the bank's starting balance with the one the statement is worked from, both in
// cents; an empty box is no figure to compare.
bool frmLedgr1024::StartBalanceDisagrees()
{
    // Once a correction has settled the starting balance (StartBalSettled is set at the end of
    // BankstateErr), no further comparison is made.
    if (StartBalSettled != 0 || vb::Trim(cmbamt[6]->Text()).isEmpty())
        return false;
    // Rounded to cents before comparing, so a typed 100.004 equals a figure of 100.00.
    const vb::Currency bank = ledger::RoundToCents(vb::Currency::fromText(cmbamt[6]->Text()));
    if (bank == StmtStartFigure)
        return false;
    StmtDate = cmbDate[6]->Text();
    // Positive when the typed balance exceeds the register's: 120.00 against 100.00 gives 20.00,
    // the sum a correction adds to the account.
    StartBalDiff = bank - StmtStartFigure;
    frmAdHoc::Prompt(this);
    return true;
}

void frmLedgr1024::cmbamt_Validate(int Index, bool&)
{
    if (Index == 6 && StatementView == 1)
        StartBalanceDisagrees();
}

void frmLedgr1024::BankstateErr(int& Index)
{
    ErrorPending = 0;
    // Index 0 adopts the typed figure as the statement's starting figure. Index 1 writes a
    // correction transaction and moves the account balance by the difference. Index 2 only
    // dismisses the prompt.
    if (Index == 0) {
        Label[34]->hide();
        txtat[0]->setText(cmbamt[6]->Text());
        StmtStartFigure = ledger::RoundToCents(vb::Currency::fromText(cmbamt[6]->Text()));
    } else if (Index == 1) {
        // The correction goes into the statement's account; if that cannot be made current,
        // nothing is written.
        if (CurBankNum != StmtBankNum && !MakeStatementAccountCurrent())
            return;
        try {
            const int recNo = TransFile.count() + 1;
            // The next record would lie past the last number a file allows, so it is refused
            // before any record is read.
            if (recNo > vb::RecordFile::MaxRecords)
                throw ledger::SaveRefused{QStringLiteral("\"%1\" is full: a file holds at most 32,767 records. "
                                                         "The correction was not saved.")
                                              .arg(ledger::SaveBatch::FileName(TransFile))};
            ledger::SaveBatch batch;
            batch.Put(TransFile, recNo,
                      ledger::CorrectionRecord(recNo, CurBankType.trimmed() == QLatin1String("CC"), StartBalDiff,
                                               vb::FormatMMDDYYYY(vb::Today()), StmtDate, CurBankName, CurBankNum));
            // The bank record is read through the batch, so its new balance is written in the same
            // commit as the correction. An overflow in the addition throws before Commit.
            rec::BankRec& bank = batch.Get<rec::BankRec>(BankFile, CurBankNum);
            bank.BankBalance = bank.BankBalance + StartBalDiff;
            batch.CheckWritable();
            batch.Commit();
            // Copied only after Commit returns, so a failed save leaves the window's balance
            // unchanged.
            tBank = bank;
            CurBankBalance = tBank.BankBalance;
        } catch (const ledger::SaveRefused& e) {
            vb::MsgBox(e.message, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Bank Statement"));
            return;
        } catch (const vb::OverflowError&) {
            vb::MsgBox(QStringLiteral("The correction would take the balance beyond the largest figure the program "
                                      "can keep. The correction was not saved."),
                       vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Bank Statement"));
            return;
        } catch (const vb::RecordFileError& e) {
            ReportFileError(e);
            return;
        }
        // The new record is shown as a statement row. StartBalSettled then stops further
        // comparisons, and the box is locked.
        TransMode = 0;
        SavedAsNew = 1;
        StmtRow = 0;
        AddStatementRow();
        SavedAsNew = 0;
        StartBalSettled = 1;
        cmbamt[6]->setEnabled(false);
    } else if (Index == 2) {
        Label[34]->hide();
    }
    Label[34]->hide();
    cmdOKBankState->show();
    cmdCancelBankState->show();
    Label[87]->setVisible(CurBankType.trimmed() == QLatin1String("CC"));
    // The figures follow the starting balance now in use.
    if (Index == 0)
        CalcBankStateBal();
}
