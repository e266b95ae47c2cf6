// The module's data-set variables: open files, the current account and the record buffers.
#include "mainwindow/module1ledgr.h"

namespace Module1Ledgr {

// Every flag and number starts at zero or false, so a run begins with the own data set, no
// transaction selected for change and new-transaction mode.
bool SampleMode = false;
rec::GenInfoRec tGenInfo;
QString HelpShownText = QStringLiteral("False");

vb::RecordFile BankFile;
vb::RecordFile TransFile;
vb::RecordFile Trans2File;
vb::RecordFile BudgetFile;
vb::RecordFile BudTransFile;
vb::RecordFile GenInfoFile;

QString CurBankName;
int16_t CurBankNum = 0;
QString CurBankType;
vb::Currency CurBankBalance;
int32_t CurLastCheckNum = 0;
QString CurStartDate;
int16_t CurStartRec = 0;

rec::TransRec tTrans, tTransRead, tTransTo, tTransCC, tArchTrans;
rec::BankRec tBank, tBankScan, tBankFrom, tBankTo;
rec::PayeeRec tPayee;
rec::ArchiveRec tArchive;
rec::BudgetRec tBudget;
rec::BudTransRec tBudTrans;

int transrecnum = 0;
int TransMode = 0;

// TipIndex starts at 0, below the 1 to 14 topic range.
int TipIndex = 0;
int TipRequested = 0;

vb::Currency StartBalDiff;
vb::Currency RegStartBal;

QString FundMessage;
QString FundTitle;
// FundCancel starts at 0, the Continue answer.
int FundCancel = 0;

} // namespace Module1Ledgr
