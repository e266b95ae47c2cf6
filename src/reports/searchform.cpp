// The search form: the transaction-entry pane turned into criteria that hold "Any" while they
// play no part, the choice of one account or "All", the form's "Clear", the way back to
// transaction entry, and the "Search  Summary" menu button.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"
#include "reports/searchmatch.h"

#include "platform/controlevents.h"
#include "platform/vbnumbers.h"
#include "records/typetable.h"

using namespace Module1Ledgr;

namespace {

// Where the search form puts the menu bar, as a share of the entry pane's left edge (5700 at
// the design size): "Accounts", its menu, "Budget", its menu.
constexpr double kMenuShares[4] = {6060.0 / 5700, 6120.0 / 5700, 8520.0 / 5700, 8610.0 / 5700};

float WholeTwips(float v)
{
    return float(vb::RoundHalfEven(v));
}

} // namespace

void frmLedgr1024::connectSearchHandlers()
{
    connect(cmblstBankSrch, &vb::ComboBox::Click, this, &frmLedgr1024::cmblstBankSrch_Click);
    connect(cmdClearSrchForm, &QPushButton::clicked, this, &frmLedgr1024::cmdClearSrchForm_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmLedgr1024::cmdSearch_Click);
    connect(flxgdSrchTrans, &FlexGrid::Click, this, &frmLedgr1024::flxgdSrchTrans_Click);
    connect(flxgdSrchTrans, &FlexGrid::MouseDown, this, &frmLedgr1024::flxgdSrchTrans_MouseDown);
    connect(vb::EventsOf(cmdSrchSum), &vb::ControlEvents::MouseMove, this, [this] { cmdSrchSum_MouseMove(); });
}

// The type list and the account list trade places, each with its caption.
void frmLedgr1024::SwapTypeAndAccountLists()
{
    const float a = WholeTwips(Left(cmbType));
    const float b = WholeTwips(Left(cmblstBankSrch));
    setLeft(cmbType, b);
    setLeft(Label[1], b);
    setLeft(cmblstBankSrch, a);
    setLeft(Label[101], a);
}

// The search form's help button, or the entry pane's four, while help buttons are shown.
void frmLedgr1024::ShowSearchHelp(bool searching)
{
    const bool helpShown = HelpShownText == QLatin1String("True");
    if (cmdHelp.contains(10))
        cmdHelp[10]->setVisible(searching && helpShown);
    for (int i : {2, 4, 5, 11})
        if (cmdHelp.contains(i))
            cmdHelp[i]->setVisible(!searching && helpShown);
}

void frmLedgr1024::WriteSummaryGrid(const std::vector<std::pair<QString, QString>>& rows)
{
    FlexGrid* g = flxgdSrchSum;
    g->setRedraw(false);
    g->Clear();
    g->setCols(2);
    g->setRows(13);
    for (int r = 0; r < int(rows.size()) && r < g->Rows(); ++r) {
        g->setTextMatrix(r, 0, rows[size_t(r)].first);
        g->setTextMatrix(r, 1, rows[size_t(r)].second);
    }
    FinishGridRows(g, 1);
    g->setRedraw(true);
}

// The Accounts menu's "Search" (cmdAcctsA_Click runs the steps of every item first).
void frmLedgr1024::OpenSearchForm()
{
    ShowTransForm(1);
    ShowAcctsForm(4);

    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddDesc, cmdDelDesc, Label[5], cmbDate[8], cmdEnterTrans,
                                                      cmdClear[0], cmdMemo[2], cmdCat[2], cmbDate[12], lblCheck[1],
                                                      cmbDate[0]})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label[49], cmbDate[15], cmdSearch, cmdClearSrchForm, Label[101],
                                                      cmblstBankSrch, cmdMemo[1], cmdCat[1], cmbBudItems})
        w->show();
    Label[61]->setText(QStringLiteral("Search for Transactions in"));
    Label[9]->setText(QStringLiteral("From Amount"));
    Label[6]->setText(QStringLiteral(" Budget Category"));
    Label[3]->setText(QStringLiteral("To Date"));
    ShowSearchHelp(true);

    for (int i : {4, 1}) {
        cmbDate[i]->setText(reports::kAny);
        cmbDate[i]->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label[88], Label[89], Label[90], cmbamt[5]})
        w->show();

    for (vb::ComboBox* box : {cmbBudItems, cmbCreditCards}) {
        box->AddItem(reports::kAny, 0);
        box->setListIndex(0);
    }

    // The menu bar moves left over the search form; its places are kept for the way back.
    QWidget* const menu[4] = {cmdAcctOptions, Frame[0], cmdBudOpt, Frame[1]};
    const double paneLeft = Left(pictransaction[1]);
    for (int i = 0; i < 4; ++i) {
        SavedMenuLeft[size_t(i)] = int32_t(vb::RoundHalfEven(Left(menu[i])));
        setLeft(menu[i], float(kMenuShares[i] * paneLeft));
    }
    setTop(cmdSrchSum, Top(cmdBudOpt));
    setLeft(cmdSrchSum, 2 * Left(cmdBudOpt) - Left(cmdAcctOptions));
    cmdSrchSum->show();

    SwapTypeAndAccountLists();

    // From no choice to "All" is a change, so the list's handler always runs.
    cmblstBankSrch->setListIndex(-1);
    cmblstBankSrch->setListIndex(0);
    SearchView = 1;
}

void frmLedgr1024::cmblstBankSrch_Click()
{
    const int index = cmblstBankSrch->ListIndex();
    if (index < 0)
        return;
    if (index == 0) {
        AllPayeeList();
        Label[62]->setText(QStringLiteral("All Bank Accounts"));
        SearchForm();
        return;
    }

    // The item names its account by record number; a record gone since the list was filled
    // is not taken up.
    const int bankNum = cmblstBankSrch->ItemData(index);
    if (bankNum < 1 || bankNum > BankFile.count() || BankFile.get<rec::BankRec>(bankNum).isDeleted())
        return;
    MakeAccountCurrent(bankNum);
    transrecnum = 0;
    PaintAccountRows(0);
    FlexGrid* g = flxgdBankAcct;
    if (const int r = AccountRowOf(bankNum)) {
        g->setTopRow(r);
        PaintGridBlock(g, r, r, 0, 1, colors::Chosen);
        g->setFillStyle(FlexGrid::FillRepeat);
        g->setCellForeColor(colors::Black);
        g->setFillStyle(FlexGrid::FillSingle);
    }
    OpenTransPayeeFiles();
    SearchForm();
}

void frmLedgr1024::SearchForm()
{
    for (vb::ComboBox* box : {cmbCreditCards, cmbBudItems}) {
        box->setLocked(false);
        box->setListIndex(0);
    }
    WriteSummaryGrid(reports::SummarySkeleton());

    // Built from the account's kind rather than edited from the entry list, which an account
    // whose file could not be opened leaves as it was.
    cmbType->Clear();
    for (const QString& item : reports::SearchTypeList(cmblstBankSrch->ListIndex() == 0, CurBankType))
        cmbType->AddItem(item);
    cmbType->setListIndex(0);

    // An account whose payees could not be read keeps the list it had, "Any" included.
    if (cmbDesc->ListCount() == 0 || cmbDesc->List(0) != reports::kAny)
        cmbDesc->AddItem(reports::kAny, 0);
    cmbDesc->setListIndex(0);

    cmbDate[15]->setText(reports::kAny);
    txtBoxMemo->setText(reports::kAny);
    cmbamt[0]->setText(reports::kAny);
    cmbamt[5]->setText(reports::kAny);
}

void frmLedgr1024::UndoSrchForm()
{
    if (SearchView != 1)
        return;
    SetupPayeeList();
    SwapTypeAndAccountLists();
    QWidget* const menu[4] = {cmdAcctOptions, Frame[0], cmdBudOpt, Frame[1]};
    for (int i = 0; i < 4; ++i)
        setLeft(menu[i], float(SavedMenuLeft[size_t(i)]));
    cmdSrchSum->hide();
    ShowSearchHelp(false);
    const QString kind = rec::AccountKindName(CurBankType);
    if (!kind.isEmpty())
        Label[62]->setText(CurBankName + u' ' + kind);
    cmblstBankSrch->hide();

    Label[49]->hide();
    cmbDate[15]->hide();
    lblCheck[0]->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddDesc, cmdDelDesc, Label[5]})
        w->show();
    for (vb::ComboBox* box : {cmbBudItems, cmbCreditCards}) {
        if (box->ListCount() > 0 && box->List(0) == reports::kAny)
            box->RemoveItem(0);
        box->setListIndex(0);
    }

    txtBoxMemo->setText(QString());
    cmdEnterTrans->show();
    cmdClear[0]->show();
    cmdSearch->hide();
    cmdClearSrchForm->hide();

    Label[61]->setText(QStringLiteral("Enter a Transaction into"));
    Label[3]->setText(QStringLiteral("Date"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmbDate[4], Label[88], Label[89], Label[90], cmbamt[5], cmbDate[1]})
        w->hide();
    // The entry date box comes back with its caption, whichever way the form is left.
    cmbDate[0]->show();
    cmbamt[0]->setText(QString());
    Label[9]->setText(QStringLiteral("Amount"));
    Label[101]->hide();
    SearchView = 0;
}

void frmLedgr1024::cmdClearSrchForm_Click()
{
    for (vb::ComboBox* box : {cmbType, cmbDesc, cmbBudItems, cmbCreditCards})
        box->setListIndex(0);
    txtBoxMemo->setText(reports::kAny);
    for (int i : {4, 15, 1})
        cmbDate[i]->setText(reports::kAny);
    cmbamt[0]->setText(reports::kAny);
    cmbamt[5]->setText(reports::kAny);
}

void frmLedgr1024::cmdSrchSum_MouseMove()
{
    if (picAccts[4]->isHidden())
        ShowAcctsForm(4);
}
