// The main window: one borderless window of fixed layout holding the summary panes
// (picAccts), the work panes (pictransaction) and the grid panes (PicGrid). Its controls are
// built from the layout tables in mainwindow/mainlayout.h and bound to the members below by
// name; its operations and handlers are defined across the program's folders, each in a file
// named after what it does.
#pragma once

#include "ledger/registerrows.h"
#include "mainwindow/module1ledgr.h"
#include "platform/combobox.h"
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/monthcalendar.h"
#include "platform/vbnumbers.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <vector>

namespace ledger {
class SaveBatch;
struct AccountFiles;
}

class frmLedgr1024 : public vb::Form {
    Q_OBJECT
public:
    explicit frmLedgr1024(QWidget* parent = nullptr);
    ~frmLedgr1024() override;

    // ---- Controls, in creation order (see mainwindow/mainlayout.h) -------------------------
    QLabel* picBackground = nullptr;
    vb::ControlArray<QLabel> picAccts{"picAccts"};
    vb::ControlArray<QLabel> pictransaction{"pictransaction"};
    vb::ControlArray<QLabel> PicGrid{"PicGrid"};
    QPushButton* cmdHelpButtton = nullptr;
    vb::ControlArray<QFrame> framehc{"framehc"};
    vb::ControlArray<QPushButton> cmdHC{"cmdHC"};
    QPushButton* cmdBack = nullptr;
    vb::ControlArray<QPushButton> cmdcolor{"cmdcolor"};
    QPushButton* cmdAcctOptions = nullptr;
    vb::ControlArray<QFrame> Frame{"Frame"};
    vb::ControlArray<QPushButton> cmdAcctsA{"cmdAcctsA"};
    QPushButton* cmdBudOpt = nullptr;
    QPushButton* cmdSrchSum = nullptr;
    QLabel* imgDown = nullptr;
    QLabel* imgUp = nullptr;
    QLabel* imgMin = nullptr;
    QLabel* imgMax = nullptr;
    QLabel* imgClose = nullptr;
    vb::ControlArray<QLabel> Label{"Label"};
    vb::ControlArray<QPushButton> cmdHelp{"cmdHelp"};
    FlexGrid* flxgdBankAcct = nullptr;
    QLabel* lblBankAcctTot = nullptr;
    QLabel* lblCCDebts = nullptr;
    QLabel* lblCCTotal = nullptr;
    QLabel* lbltotbalamt = nullptr;
    FlexGrid* flxgdAcctBudget = nullptr;
    vb::LineControl* Line1 = nullptr;
    vb::ControlArray<vb::ComboBox> cmbDate{"cmbDate"};
    vb::ControlArray<vb::ComboBox> cmbamt{"cmbamt"};
    vb::ControlArray<vb::TextBox> txtat{"txtat"};
    QPushButton* cmdOKBankState = nullptr;
    QPushButton* cmdCancelBankState = nullptr;
    QPushButton* cmdBkSterror = nullptr;
    FlexGrid* flxgdSrchSum = nullptr;
    vb::ComboBox* cmbType = nullptr;
    vb::ComboBox* cmblstBankSrch = nullptr;
    vb::TextBox* txtchkno = nullptr;
    QPushButton* cmdchkno = nullptr;
    vb::ComboBox* cmbDesc = nullptr;
    QPushButton* cmdAddDesc = nullptr;
    QPushButton* cmdDelDesc = nullptr;
    QRadioButton* optcreditchng = nullptr;
    QRadioButton* optdebitchng = nullptr;
    vb::ControlArray<QLabel> lblCheck{"lblCheck"};
    vb::ComboBox* cmbBudItems = nullptr;
    vb::ComboBox* cmbCreditCards = nullptr;
    QLabel* lblMemo = nullptr;
    vb::TextBox* txtBoxMemo = nullptr;
    QLabel* lblTranserror = nullptr;
    QPushButton* cmdTransError = nullptr;
    QPushButton* cmdEnterTrans = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdNew = nullptr;
    vb::ControlArray<QPushButton> cmdClear{"cmdClear"};
    QPushButton* cmdClearSrchForm = nullptr;
    vb::ComboBox* cmbAcctFrom = nullptr;
    vb::ComboBox* cmbAcctTo = nullptr;
    vb::ComboBox* cmbTransType = nullptr;
    QLabel* lblstartcknotrans = nullptr;
    vb::TextBox* txtChknoTrans = nullptr;
    QPushButton* cmdchknoenter = nullptr;
    QLabel* lblTrsferDesc = nullptr;
    vb::TextBox* txtDescTransfer = nullptr;
    QLabel* lblTrsMonyMemo = nullptr;
    vb::TextBox* txtMemoTransfer = nullptr;
    QLabel* lblErrorTrans = nullptr;
    QPushButton* cmderror = nullptr;
    QPushButton* cmdAcctTransfer = nullptr;
    QLabel* picopt = nullptr;
    vb::ControlArray<QRadioButton> optAcct{"optAcct"};
    QLabel* picArchive = nullptr;
    vb::ControlArray<QRadioButton> optArchive{"optArchive"};
    vb::TextBox* txtnewacct = nullptr;
    vb::ComboBox* cmbBankAccts = nullptr;
    vb::ComboBox* cmbArchiveList = nullptr;
    vb::ComboBox* cmbBankTypes = nullptr;
    vb::ComboBox* cmbBalType = nullptr;
    QRadioButton* optCredit = nullptr;
    QRadioButton* optDebit = nullptr;
    QPushButton* cmdCloseArch = nullptr;
    QLabel* lblNewBkError = nullptr;
    QPushButton* cmdBankerror = nullptr;
    QPushButton* cmdDelArchive = nullptr;
    QPushButton* cmdAcctEnter = nullptr;
    QPushButton* cmdArchive = nullptr;
    vb::ComboBox* cmbBudCat = nullptr;
    vb::ComboBox* cmbPeriod = nullptr;
    QPushButton* cmdCC = nullptr;
    QPushButton* cmdBudEnter = nullptr;
    QPushButton* cmdRenameBudCat = nullptr;
    QPushButton* cmdRemoveBud = nullptr;
    QPushButton* cmdClearList = nullptr;
    FlexGrid* flxgdBuditem = nullptr;
    vb::TextBox* txtEditor = nullptr;
    QRadioButton* optprintAccts = nullptr;
    QRadioButton* optPrintBud = nullptr;
    QRadioButton* optTrans = nullptr;
    QLabel* Label1 = nullptr;
    vb::ComboBox* cmbPrintSel = nullptr;
    vb::TextBox* txtprintnum = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOkPrint = nullptr;
    QPushButton* cmdPrint = nullptr;
    QRadioButton* optIndTrans = nullptr;
    QRadioButton* optMthlyTrans = nullptr;
    QRadioButton* optRemMonTransfer = nullptr;
    vb::ComboBox* cmbBudFrom = nullptr;
    vb::ComboBox* cmbBudTo = nullptr;
    vb::TextBox* txtBudTransDesc = nullptr;
    QLabel* lblbudmemo = nullptr;
    vb::TextBox* txtBudMemo = nullptr;
    QLabel* lblTransbudError = nullptr;
    QPushButton* cmdBudTransOK = nullptr;
    QPushButton* cmdTransBudget = nullptr;
    QPushButton* cmdChngBudTrans = nullptr;
    QLabel* lblEntryGrid = nullptr;
    QPushButton* cmdView = nullptr;
    vb::ControlArray<QPushButton> cmdMemo{"cmdMemo"};
    vb::ControlArray<QPushButton> cmdCat{"cmdCat"};
    FlexGrid* flxgdtrans = nullptr;
    QPushButton* cmdviewdate = nullptr;
    FlexGrid* flxgdBudTrans = nullptr;
    FlexGrid* flxgdBSTrans = nullptr;
    FlexGrid* flxgdSrchTrans = nullptr;
    FlexGrid* flxgdArchive = nullptr;
    vb::ControlArray<vb::MonthCalendar> caldate{"caldate"};
    vb::TimerControl* Timer1 = nullptr;

    // ---- Window pictures, loaded once by BackgroundPic ---------------------------------------
    QPixmap MinNorm, MinHigh, MaxNorm, MaxHigh, CloseNorm, CloseHigh, MaxNormTop, MaxHighTop;
    QPixmap DownNorm, DownHigh, UpNorm, UpHigh, Down1, Up1, Checked, UnChecked, AcctsANorm, AcctsAHigh;

    // ---- Form state ---------------------------------------------------------------------------
    int ErrorPending = 0;    // 1 while an inline message or prompt waits for its answer
    int SearchView = 0;      // 1 while the entry pane serves as the search form
    int StatementView = 0;   // 1 while a reconciliation is open
    int StmtBankNum = 0;     // the account being reconciled
    int StmtRecNum = 0;
    int ZoomFromMax = 0;
    // Register selection and highlight rows, the last transaction row.
    int SelAnchorRow = 0, SelEndRow = 0, HiliteFromRow = 0, HiliteToRow = 0, RegLastRow = 0;
    // The current account's register as read; the register grid makes its rows from it.
    std::shared_ptr<ledger::RegisterRows> RegRows = std::make_shared<ledger::RegisterRows>();
    // Accounts grid: the account of each row (0 for group and blank rows), rows written.
    std::vector<int16_t> AcctRowMap;
    int AcctRowCount = 0;
    int PickFirstAcct = 0;
    vb::Currency BankTotal, CCTotal;
    // Budget.
    vb::Currency BudgetTotal, DisposableCash;
    QString PeriodName;
    int BudTransLoading = 0;
    int BudFromRow = 0, BudToRow = 0, BudHiLiteRow = 0, BudGridRows = 0, SelBudNum = 0;
    // Calendars.
    QString CalSavedDate;
    int CalSavedValid = 0;
    bool CalDatePicked = false;
    // Column choices of the register, search results, archive view and statement grid.
    int MemoShown[4] = {0, 0, 0, 0};
    int CatShown[4] = {0, 0, 0, 0};
    // The transaction being saved or loaded for change.
    int TransRecNo = 0;       // record number the save writes
    int SavedAsNew = 0;       // 1 while a save started by "New" runs
    vb::Currency OldAmount;   // the loaded transaction's signed amount
    int OldBudNum = 0;        // its category
    int OldCatGone = 0;       // its category is no longer in the list
    int CCTwinRecNo = 0;      // a loaded card payment's twin in the card account's file
    vb::Currency MarkedNet;   // net of the statement rows marked cleared
    // File bases of the data set in use (without ".Dat").
    QString BankFileBase, BudgetFileBase, BudTransFileBase;
    // The payee file, and the archive files while the archive view shows them.
    vb::RecordFile PayeeFile, ArchListFile, ArchTransFile;

    // ---- Start-up and shutdown ------------------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    // Writes the settings record tGenInfo as record 1 of "Geninfo.dat"; false after a message.
    bool WriteGenInfo();

    // ---- Fonts, grid layouts, panes and views ---------------------------------------------------
    void setupfontsandgrids();
    void ShowTransForm(int Index);
    void ShowGridForm(int Index);
    void ShowAcctsForm(int Index);
    void CleanBankOpts();
    void cmdClear_Click(int Index);
    void cmdCloseArch_Click();
    void cmdCC_Click();
    void Timer1_Timer();
    void PlaceCalendars();

    // ---- Themes and chrome -----------------------------------------------------------------------
    void BackgroundPic();
    void changecolor();
    void cmdcolor_Click(int Index);
    void PlaceChrome();
    void imgClose_Click();
    void imgMin_Click();

    // ---- Data set, accounts and register ---------------------------------------------------------
    bool FileExists(const QString& path) const;
    void WritesBank(); // the current account's view start, into its record as the file holds it
    void Myaccts();
    void initial();
    void OpenTransPayeeFiles();
    void TotAllBankAccts();
    void flxgdBankAcct_MouseDown(int Button, int Shift, float X, float Y);
    void SetupPayeeList();
    void SeeCol(int g, FlexGrid* grid);
    void UndoSrchForm();

    // ---- Budget ----------------------------------------------------------------------------------
    void Budget();
    void OpenTransBudget();
    void cmbPeriod_Click();
    void cmbBudItems_Click();
    void cmbCreditCards_Click();

    // ---- Entering transactions: each area declares its operations and handlers in its block ---
    // ledger/datefields.cpp, amountfields.cpp
    bool ValidDate(QString& DateText, bool AllowBlank);
    void cmbDate_DropDown(int Index);
    void cmbDate_KeyPress(int Index, int& KeyAscii);
    void cmbDate_Change(int Index);
    void cmbDate_Validate(int Index, bool& Cancel);
    void caldate_DateClick(int Index, const QDate& DateClicked);
    void caldate_LostFocus(int Index);
    void lblCheck_Click(int Index);
    void cmbamt_KeyPress(int Index, int& KeyAscii);
    void cmbamt_Change(int Index);
    void cmbamt_DropDown(int Index);

    // ledger/transtypes.cpp, payees.cpp, checknumbers.cpp
    // Sets Type, TypeNum and Amount of tTrans from the type box and the amount box. Throws
    // vb::OverflowError for an amount text beyond the money range.
    void TransactionType();
    void cmbType_Click();
    void cmbType_DropDown();
    void cmbType_KeyDown(int& KeyCode, int Shift);
    void cmbType_KeyPress(int& KeyAscii);
    void AllPayeeList();
    void cmdAddDesc_Click();
    void cmdDelDesc_Click();
    void cmbDesc_KeyPress(int& KeyAscii);
    void cmdchkno_Click();
    void txtchkno_KeyPress(int& KeyAscii);
    void cmbTransType_Click();
    void cmdchknoenter_Click();
    void txtChknoTrans_KeyPress(int& KeyAscii);

    // ledger/entersave.cpp, balancecheck.cpp; budget/categorychoice.cpp
    void cmdEnterTrans_Click();
    void cmdNew_Click();
    void transerror();
    void cmdTransError_Click();
    void cmdTransError_LostFocus();
    // ledger/inlineerrors.cpp: an inline error about to show acknowledges any other; its OK
    // button takes the focus back while it shows.
    void AcknowledgeOtherErrors(QWidget* ok);
    void KeepErrorFocus(QWidget* ok, bool beep);
    void budgetcheck();
    void TransAmtCheck();
    void Undotransaction(ledger::SaveBatch& batch);
    void cmbBudItems_KeyDown(int& KeyCode, int Shift);
    void cmbBudItems_KeyPress(int& KeyAscii);
    void cmbCreditCards_KeyDown(int& KeyCode, int Shift);
    void cmbCreditCards_KeyPress(int& KeyAscii);

    // ledger/registerselect.cpp, changetrans.cpp
    void HiLite(FlexGrid* grid, bool Paint1, int Row1, bool Paint2, int Row2);
    void flxgdtrans_Click();
    void flxgdtrans_MouseDown(int Button, int Shift, float X, float Y);
    void cmdView_MouseDown(int Button, int Shift, float X, float Y);
    void cmdView_Click();
    void cmdviewdate_Click();
    void cmdMemo_Click(int Index);
    void cmdCat_Click(int Index);
    void GridClick();
    QString ClipText; // the text last put on the clipboard from the register

    // ---- Budget editing and budget transfers: budget/budgetmouse.cpp, budcateditor.cpp,
    // subcateditor.cpp, budtransfer.cpp, budtranslist.cpp, budgetmenu.cpp
    void flxgdAcctBudget_MouseDown(int Button, int Shift, float X, float Y);
    void cmbBudCat_Click();
    void cmbBudCat_Change();
    void cmbBudCat_KeyPress(int& KeyAscii);
    void cmdBudEnter_Click();
    void cmdRenameBudCat_Click();
    void cmdRemoveBud_Click();
    void cmdClearList_Click();
    void flxgdBuditem_Click();
    void txtEditor_KeyDown(int& KeyCode, int Shift);
    void txtEditor_KeyPress(int& KeyAscii);
    void txtEditor_Change();
    void flxgdBuditem_Scroll();
    void txtEditor_LostFocus();
    void optIndTrans_Click();
    void optMthlyTrans_Click();
    void optRemMonTransfer_Click();
    void cmbBudFrom_Click();
    void cmbBudTo_Click();
    void cmbBudFrom_KeyDown(int& KeyCode, int Shift);
    void cmbBudTo_KeyDown(int& KeyCode, int Shift);
    void cmbBudFrom_KeyPress(int& KeyAscii);
    void cmbBudTo_KeyPress(int& KeyAscii);
    void cmdTransBudget_Click();
    void cmdBudTransOK_Click();
    void cmdBudTransOK_LostFocus();
    void flxgdBudTrans_MouseDown(int Button, int Shift, float X, float Y);
    void cmdChngBudTrans_Click();
    // The Budget menu's items "Add or Change" (cmdAcctsA 7) and "Transfer Money" (8), after the
    // menu's common part.
    void BudgetMenuAddOrChange();
    void BudgetMenuTransferMoney();
    int ItemEditCol = 0;      // the itemize grid's column under the floating editor
    int ItemKeyNav = 0;       // -1 after a key moved the floating editor
    int BudFromNum = 0, BudToNum = 0; // the transfer's source and target categories, 0 = cash
    int KeepBudTransSel = 0;  // True: the next reload of the list marks the changed transfer
    // The transfer list's selection (first and last row) and the rows painted now.
    int BudTransSelFirst = 0, BudTransSelLast = 0, BudTransMarkFirst = 0, BudTransMarkLast = 0;
    int SelBudTransNum = 0;   // the transfer loaded into the pane for change
    int BudTransShown = 0;    // transfers the list shows (rows 1 to this)
    // ---- Transfers and reconciliation: ledger/transfers.cpp, transferchange.cpp, reconcile.cpp,
    //      statementcheck.cpp ------------------------------------------------------------------
    int AcctFromRow = 0, AcctToRow = 0; // accounts-grid rows of the paying and the receiving account
    void cmbAcctFrom_Click();
    void cmbAcctTo_Click();
    void cmbTransType_Change();
    void cmbTransType_KeyDown(int& KeyCode, int Shift);
    void cmbTransType_KeyPress(int& KeyAscii);
    void cmdAcctTransfer_Click();
    void cmderror_Click();
    void cmderror_LostFocus();
    void SetupChngeTransferMoney();
    // The Accounts menu's "Transfer Money" and "Balance Account", and the reconciliation branch
    // of its "EnterTransaction": false (nothing done) while no reconciliation is open.
    void MenuTransferMoney();
    void MenuBalanceAccount();
    bool MenuEnterTransactionStatement();

    QString StmtDate;            // the statement date when the disagreement window opened
    int StartBalSettled = 0;     // 1 once "Correct Register" settled the starting balance
    vb::Currency ClearedTotal;   // sum of the cleared transactions at entry
    vb::Currency StmtStartFigure; // the starting balance the statement is worked from (txtat 0)
    int StmtLastRow = 0, StmtRow = 0, StmtCol = 0, StmtPrevRow = 0, StmtWrittenRow = 0, StmtRowLit = 0;
    // What each row of the statement grid holds: its account, record and amount (record 0 for
    // headings and blank rows) and whether it is marked cleared.
    struct StatementRow {
        int bankNum = 0;
        int recNum = 0;
        vb::Currency amount;
        bool marked = false;
    };
    std::vector<StatementRow> StmtRows;
    void OpenTransBankState();
    void BankStateTrans(int& row);
    void flxgdBSTrans_Click();
    void cmdOKBankState_Click();
    void cmdCancelBankState_Click();
    void cmdBkSterror_Click();
    void cmdBkSterror_LostFocus();
    void cmbamt_Validate(int Index, bool& Cancel);
    void BankstateErr(int& Index);
    // Lists a transaction just appended to the current account under "New Transactions" when
    // that account is the one being reconciled.
    void AddStatementRow();
    // The computed ending balance, the difference and its captions, from the kept MarkedNet.
    void ShowStatementFigures();

    // Tells the user that a data file could not be read or written. After an error that ends
    // the run (a save that could not be undone) the program ends, with an error status.
    void ReportFileError(const QString& message);
    void ReportFileError(const vb::RecordFileError& e);
    // Set by an error that ended the run: what a handler does after a failed save (refilling a
    // list from the files) is then left undone, and no further message is shown.
    bool RunEnding = false;
    // Whether the Data folder holds a save's journal that the start could not use: the window is
    // there for looking, every save is refused, and the writes a click makes on its own (names
    // brought up to date, a view start moved back, sub-categories shown) are left out.
    bool LookingOnly() const;
    // budget/budtransfer.cpp: a period transfer's amount and description, from the budget as it
    // is now, when a period mode is on.
    void ShowPeriodTransferAmount();

    // ---- Menus, hover menus, Help menu and zoom -----------------------------------------------
    // mainwindow/menus.cpp: the Accounts and Budget menu items, one member function per item
    void cmdAcctsA_Click(int Index);
    // mainwindow/hovermenus.cpp
    void cmdHelpButtton_MouseMove();
    void cmdBack_MouseMove();
    void cmdAcctOptions_MouseMove();
    void cmdBudOpt_MouseMove();
    void cmdHC_MouseMove(int Index);
    void cmdcolor_MouseMove(int Index);
    void cmdAcctsA_MouseMove(int Index);
    void picBackground_MouseMove();
    void Label_MouseMove(int Index);
    void picAccts_MouseMove(int Index);
    void flxgdBankAcct_MouseMove();
    void flxgdAcctBudget_MouseMove();
    void flxgdSrchSum_MouseMove();
    void PicGrid_MouseMove(int Index);
    void pictransaction_MouseMove(int Index);
    // mainwindow/helpmenu.cpp
    void cmdHC_Click(int Index);
    void cmdHelp_Click(int Index);
    // mainwindow/zoom.cpp
    void imgDown_Click();
    void imgUp_Click();
    void imgMax_Click();

    // ---- Printing: reports/printpanel.cpp, printcommand.cpp, printlist.cpp, printaccts.cpp,
    // printbudget.cpp
    int PageNo = 0; // the page number of the current (or last) print job
    void PrintOpts();
    bool PrinterInstalled();
    void optTrans_Click();
    void optprintAccts_Click();
    void optPrintBud_Click();
    void txtprintnum_KeyPress(int& KeyAscii);
    void cmbPrintSel_Click();
    void cmbPrintSel_KeyDown(int& KeyCode, int Shift);
    void cmbPrintSel_KeyPress(int& KeyAscii);
    void cmdOkPrint_Click();
    void cmdPrint_Click();
    void PrintList(FlexGrid* grid, int first, int last);
    void PrintAccts();
    void PrintBudget();
    // ---- Search: reports/searchform.cpp, searchrun.cpp, searchopen.cpp -----------------------
    // The Accounts menu's "Search" item (cmdAcctsA_Click with 4), after the steps every menu
    // item takes first: the entry pane becomes the search form over "All" accounts.
    void OpenSearchForm();
    void cmblstBankSrch_Click();
    void SearchForm();
    void cmdClearSrchForm_Click();
    void cmdSrchSum_MouseMove();
    void cmdSearch_Click();
    void flxgdSrchTrans_Click();
    void flxgdSrchTrans_MouseDown(int Button, int Shift, float X, float Y);
    // The last search's results: row r of the result grid is record SrchRecNums[r] of the
    // account SrchBankNums[r] (entry 0 of both unused).
    int SrchCount = 0;
    std::vector<int> SrchRecNums{0};
    std::vector<int> SrchBankNums{0};

    // ---- Account maintenance and the archive view: ledger/acctmaint.cpp, acctadd.cpp,
    // acctrename.cpp, acctdelete.cpp; reports/archiveview.cpp -------------------------------------
    void AcctOpt(int Index);
    void CleanAcctOpts(int Index);
    void optAcct_Click(int Index);
    void cmbBankAccts_Click();
    void cmbBankAccts_KeyDown(int& KeyCode, int Shift);
    void cmbBankAccts_KeyPress(int& KeyAscii);
    void txtnewacct_KeyPress(int& KeyAscii);
    void cmbBankTypes_Click();
    void cmdAcctEnter_Click();
    void Del_or_Arch_Account(int Index);
    void cmdBankerror_Click();
    void cmdBankerror_LostFocus();
    void cmdArchive_Click();
    void cmdDelArchive_Click();
    void optArchive_Click(int Index);
    void cmbArchiveList_Click();
    // The Accounts menu's "Add/Rename/Delete" (item 1) and "Archive" (item 6), after the
    // menu's common part.
    void AccountOptionsMenuItem();
    void ArchiveMenuItem();
    int SelAcctNum = 0;  // the account chosen in cmbBankAccts (its record number)
    QString SelAcctName; // its name as listed

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void bindControls();
    template <class W> void bind(W*& member, const char* name);
    template <class W> void bindArray(vb::ControlArray<W>& array);
    // Each area connects the signals of its own controls to its handlers.
    void connectHandlers();
    void connectPaneHandlers();       // mainwindow/panes.cpp
    void connectAppearanceHandlers(); // mainwindow/themes.cpp, chrome.cpp
    void connectLedgerHandlers();     // ledger/accountsgrid.cpp
    void connectBudgetHandlers();     // budget/budgetgrid.cpp
    void connectFieldHandlers();      // ledger/datefields.cpp
    void connectTypeHandlers();       // ledger/transtypes.cpp
    void connectEntryHandlers();      // ledger/entersave.cpp
    void connectRegisterHandlers();   // ledger/registerselect.cpp
    void connectSearchHandlers();     // reports/searchform.cpp

    // ---- Private helpers, by the file that defines them -----------------------------------------
    // mainwindow/panes.cpp, fontsgrids.cpp

    // mainwindow/themes.cpp, chrome.cpp, formload.cpp
    bool OpenGenInfo(); // opens "Geninfo.dat" and reads tGenInfo; false after a message
    void connectChrome();
    void imgDown_MouseMove();
    void imgUp_MouseMove();
    void imgMin_MouseMove();
    void imgMax_MouseMove();
    void imgClose_MouseMove();
    void ChromeToNormal(); // the chrome step of the background's mouse move

    // ledger/opendataset.cpp, accountsgrid.cpp, datasets.cpp
    void ResetWorkingState();
    void OpenDataSetFiles();
    void ShowEmptyDataSet();
    void FillRegisterGrid();
    void MoveViewStartTo(int recNum);
    void MakeAccountCurrent(int bankNum);
    void PaintAccountRows(int highlightRow);
    int AccountRowOf(int bankNum) const;
    void CopyAccountsToClipboard();
    void PaintGridBlock(FlexGrid* grid, int row1, int row2, int col1, int col2, const QColor& back);
    void FinishGridRows(FlexGrid* grid, int fromRow = 0);
    QString BadNameReported; // the unusable account name last reported, so it is told once

    // budget/budgetgrid.cpp, period.cpp
    void FillPeriodList();
    void ClearBudgetHighlights();

    // ledger/datefields.cpp, amountfields.cpp
    void connectAmountHandlers();

    // ledger/transtypes.cpp, payees.cpp, checknumbers.cpp
    void FillTypeList(); // the type list and headings for the current account's kind

    // ledger/registerselect.cpp, changetrans.cpp
    void PaintRegisterRows(int row1, int row2, const QColor& back);
    void CopyRegisterRows(bool wholeGrid);
    FlexGrid* ColumnGrid(int Index) const;
    bool ViewPromptOpen() const;
    void RefuseChange();
    bool OpenCardPayment(QString& cardStatementDate);
    void LoadChangePane(bool cardPayment, const QString& cardStatementDate);

    // ledger/entersave.cpp, balancecheck.cpp; budget/categorychoice.cpp
    void WriteTrans(ledger::SaveBatch& batch);
    bool RefusePaymentType();      // a credit type paying a card: inline error, true
    int ReassignedBudNum() const;  // the category a deleted one's reversal goes to, else -1
    void ForgetLoadedTransaction(); // the Old values and CCTwinRecNo act for one loaded change only
    void HighlightBudgetName(const QString& name);
    bool ChosenCardIsCurrentAccount() const;

    // mainwindow/menus.cpp, hovermenus.cpp, helpmenu.cpp, zoom.cpp
    void connectMenuHandlers();
    void EnterTransactionItem();   // Accounts menu item 0
    void LightCurrentAccountRow(); // panes.cpp: the current account's row lit, at the grid's top
    void ShowHelpButtons(bool on);
    void SwitchDataSet();
    void ZoomBy(float f);          // one rescaling of the whole window by f
    void ScrollRegisterAfterZoom();

    // review mends: ledger/changetrans.cpp, accountsgrid.cpp
    void SwitchAccount(int bankNum, int r);
    void LeaveChangeMode();

    // reports/printpanel.cpp, printcommand.cpp, printlist.cpp
    void connectPrintHandlers();
    void ShowPrintMessage(const QString& text);
    void PrintLastN(int first);
    void PrintDateRange(const QDate& from, const QDate& to);
    void PrintRegisterRows(FlexGrid* grid, const std::vector<int>& rows);
    int16_t ShowAllRegisterRows(); // returns the view start to give back
    void RestoreRegisterView(int16_t startRec);
    void SetUpPrintColumns();
    // reports/searchform.cpp, searchrun.cpp, searchopen.cpp
    void SwapTypeAndAccountLists();
    void ShowSearchHelp(bool searching);
    void WriteSummaryGrid(const std::vector<std::pair<QString, QString>>& rows);

    // budget/budgetmouse.cpp, budcateditor.cpp, subcateditor.cpp, budtransfer.cpp, budtranslist.cpp
    void connectBudgetEditHandlers();
    void connectBudgetTransferHandlers();
    void SetItemsExpanded(int row, bool shown);
    void AddBudgetFillerRows();
    void PlaceItemEditor();
    void ShowItemsTotal();
    void ChooseTransferSide(bool source);
    void budtranserror(const QString& message);
    void MarkCashLabels(bool marked);
    // ledger/transfers.cpp, transferchange.cpp, reconcile.cpp, statementcheck.cpp
    void connectTransferHandlers();
    void connectStatementHandlers();
    void connectStatementChecks();
    void RebuildTransferDescription();
    void TransferError(const QString& message);
    bool ReadTransferSides(const rec::TransRec& clicked, rec::TransRec& paying, rec::TransRec& receiving);
    bool MakeStatementAccountCurrent();
    void CalcBankStateBal();
    void StatementError(const QString& message);
    bool StatementIncomplete();
    bool StatementDateBad();
    bool StartBalanceDisagrees();
    void EndStatement();
    void StatementRowCells(int row, const rec::TransRec& t, int recNum);
    // ledger/acctmaint.cpp, acctadd.cpp, acctrename.cpp, acctdelete.cpp; reports/archiveview.cpp
    void connectAccountHandlers();
    void connectArchiveHandlers();
    ledger::AccountFiles AccountDataFiles() const;
    void NewBankError(const QString& message, bool lock);
    bool AccountOpDone(const std::function<void()>& op);
    bool AccountChosen() const; // an entry chosen in cmbBankAccts whose text is still its own
    void AddNewAccount();
    void RenameChosenAccount();
    void ShowAccountsAfterChange();
};
