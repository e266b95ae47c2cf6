/*
 * Runs a caller's edits of budget records on one ledger::SaveBatch, checks that the files can be
 * written and commits, turning a refused save, an overflow or a record-file error into a message
 * and false.
 */
#include "budget/budgetbatch.h"

#include "mainwindow/frmLedgr1024.h"
#include "platform/prompts.h"

namespace budget {

bool RunBudgetBatch(frmLedgr1024& w, const std::function<void(ledger::SaveBatch&)>& build)
{
    try {
        ledger::SaveBatch batch;
        build(batch);
        batch.CheckWritable();
        batch.Commit();
        return true;
    } catch (const ledger::SaveRefused& e) {
        w.ReportFileError(e.message);
    } catch (const vb::OverflowError&) {
        vb::MsgBox(QStringLiteral("The amount would take a balance beyond the largest figure the program can keep. "
                                  "Nothing was changed."),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Budget"));
    } catch (const vb::RecordFileError& e) {
        w.ReportFileError(e);
    }
    // Reached only after a caught exception; exceptions of other types pass through.
    return false;
}

} // namespace budget
