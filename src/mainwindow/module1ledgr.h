// The module of variables and window procedures that every window of the program shares:
// the program folder, the theme, the values the small windows hand back, and the procedures
// that drag, scale and centre a window.
#pragma once

#include "platform/form.h"
#include "platform/recordfile.h"
#include "records/budgetrecords.h"
#include "records/geninforec.h"
#include "records/ledgerrecords.h"

class FlexGrid;

#include <QString>
#include <array>
#include <cstdint>

namespace Module1Ledgr {

// The program folder, set once at start-up; every data, picture and help path starts with it.
extern QString AppPath;
// The current colour theme's name.
extern QString Theme;

// Which data set is open: the sample set (true) or the user's own.
extern bool SampleMode;
// The settings record, kept for the whole run; every writer saves all of it.
extern rec::GenInfoRec tGenInfo;
extern QString HelpShownText; // "True" or "False", as the help buttons are shown

// The open record files of the data set.
extern vb::RecordFile BankFile;    // bank-account list
extern vb::RecordFile TransFile;   // the current account's transactions
extern vb::RecordFile Trans2File;  // the other account of a transfer or card payment
extern vb::RecordFile BudgetFile;  // budget categories
extern vb::RecordFile BudTransFile; // budget transfers
extern vb::RecordFile GenInfoFile; // "Geninfo.dat"

// The current account, copied from its record.
extern QString CurBankName;
extern int16_t CurBankNum;
extern QString CurBankType;
extern vb::Currency CurBankBalance;
extern int32_t CurLastCheckNum;
extern QString CurStartDate;
extern int16_t CurStartRec;

// Record buffers.
extern rec::TransRec tTrans, tTransRead, tTransTo, tTransCC, tArchTrans;
extern rec::BankRec tBank, tBankScan, tBankFrom, tBankTo;
extern rec::PayeeRec tPayee;
extern rec::ArchiveRec tArchive;
extern rec::BudgetRec tBudget;
extern rec::BudTransRec tBudTrans;

extern int transrecnum; // the transaction selected for change, 0 for none
extern int TransMode;   // 0 a new transaction, 1 a change

// The help topic the tips window shows (1 to 14) and whether it shows a topic or a tip.
extern int TipIndex;
extern int TipRequested;

// The disposable-cash prompt: message and heading in, 0 Continue or 1 Cancel out.
extern QString FundMessage;
extern QString FundTitle;
extern int FundCancel;

// The bank statement's starting balance minus the register's (reconciliation).
extern vb::Currency StartBalDiff;
// The register's starting balance for the statement: the sum of the cleared transactions.
extern vb::Currency RegStartBal;

// The calculator's hand-back to the amount box that opened it.
extern QString CalcValue;
extern int CalcCancelled;
extern int CalcFromMenu;
extern int AllowNegAmt;

// Scaling state. ZoomStep: steps the windows are shrunk by (negative: enlarged).
extern int16_t ZoomStep;
extern bool ColWidthsCaptured;
// Grid g (0 register, 1 search results, 2 archive view, 3 statement grid), column c, in twips,
// with the payee column holding the payee, category and memo widths together.
extern std::array<std::array<int16_t, 11>, 4> GridColWidths;
extern QString NavFontName;
extern int16_t NavFontSize;
extern bool NavFontBold;
// Left of the "Accounts" button, its menu frame, the "Budget" button and its menu frame.
extern std::array<int32_t, 4> SavedMenuLeft;

// Starts a drag of the window by the mouse (from a mouse-press handler).
void DragForm(vb::Form& window);
// Fits a window being loaded to the screen and to ZoomStep.
void ScaleToScreen(vb::Form& window);
// Multiplies the geometry of every control by x and y and scales fonts by y.
// A picture box keeps its design picture as the QPixmap dynamic property "Picture"; scaling
// paints it stretched over the box's new size (a QLabel box shows it as its pixmap, any other
// widget as its background). A box without that property is left alone.
void ScaleControls(float x, float y, vb::Form& window);
// Centres the window across and in the upper 95 % of the screen.
void CenterForm(vb::Form& window);

// The main window registers its four column-width grids here, so that the scaling of any
// window can capture their widths (g as in GridColWidths; nullptr while there is none).
void SetCapturedGrid(int g, FlexGrid* grid);

} // namespace Module1Ledgr
