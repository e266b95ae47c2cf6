// The search form: entering it over "All", choosing an account, "Clear", the summary button,
// and every way out, which puts the entry pane and the menu bar back as they were.
#include "support/windowfixture_search.h"

#include "mainwindow/gridcolors.h"
#include "reports/searchmatch.h"

using namespace searchfixture;

namespace {

class SearchForm : public SearchWindowTest {
protected:
    void SetUp() override
    {
        // The base setup builds the window w, so it must run before the help button is hidden and
        // the data set is written and opened.
        SearchWindowTest::SetUp();
        w->cmdHelp[10]->hide(); // as the window's load leaves it
        writeSearchSet();
        openSet();
    }

    // What the entry pane and the menu bar look like: places, lists, captions, what is shown.
    QStringList entryState() const
    {
        QStringList s;
        // Each string names a widget and its place, so a mismatch shows which widget moved.
        for (QWidget* c : std::initializer_list<QWidget*>{w->cmdAcctOptions, w->Frame[0], w->cmdBudOpt, w->Frame[1],
                                                          w->cmbType, w->Label[1], w->cmblstBankSrch,
                                                          w->Label[101]})
            s << QStringLiteral("%1 left %2 top %3").arg(c->objectName()).arg(w->Left(c)).arg(w->Top(c));
        s << "types " + items(w->cmbType).join('|') + " chosen " + QString::number(w->cmbType->ListIndex());
        s << "categories " + items(w->cmbBudItems).join('|') << "cards " + items(w->cmbCreditCards).join('|');
        s << "payees " + items(w->cmbDesc).join('|');
        // The form captions that search rewrites.
        for (int i : {61, 62, 3, 9, 6})
            s << QStringLiteral("Label %1 %2").arg(i).arg(w->Label[i]->text());
        s << "memo " + w->txtBoxMemo->text() << "amount " + w->cmbamt[0]->Text();
        QStringList shown;
        // One digit per widget, 1 when shown. The order is fixed, so the joined digits compare as
        // a single string.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w->cmdAddDesc, w->cmdDelDesc, w->Label[5], w->cmdEnterTrans, w->cmdClear[0], w->cmdSearch,
                 w->cmdClearSrchForm, w->cmblstBankSrch, w->Label[101], w->cmbDate[0], w->cmbDate[1], w->cmbDate[4],
                 w->cmbDate[15], w->Label[49], w->Label[88], w->Label[89], w->Label[90], w->cmbamt[5], w->cmdSrchSum,
                 w->cmdHelp[2], w->cmdHelp[4], w->cmdHelp[5], w->cmdHelp[10], w->cmdHelp[11], w->lblCheck[0]})
            shown << QString::number(c->isHidden() ? 0 : 1);
        s << "shown " + shown.join("");
        return s;
    }
};

} // namespace

TEST_F(SearchForm, EnteringMakesTheEntryPaneAFormOverAllAccounts)
{
    // Saved before entering search, to show that entering over All opens no other file.
    const QString openFile = Module1Ledgr::TransFile.path();
    chooseSearch();

    EXPECT_EQ(w->SearchView, 1);
    EXPECT_EQ(w->Label[61]->text(), "Search for Transactions in");
    EXPECT_EQ(w->Label[62]->text(), "All Bank Accounts");
    EXPECT_EQ(w->Label[3]->text(), "To Date");
    EXPECT_EQ(w->Label[9]->text(), "From Amount");
    EXPECT_EQ(w->cmblstBankSrch->Text(), "All");
    // Over All, the type list is the one offered for every account kind.
    EXPECT_EQ(items(w->cmbType), reports::SearchTypeList(true, ""));
    EXPECT_EQ(w->cmbType->Text(), "Any");
    // The payees of every account, after Any.
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Any", "Airline", "Corner Grocer", "Plumber Joe"}));
    EXPECT_EQ(w->cmbDesc->Text(), "Any");
    EXPECT_EQ(items(w->cmbBudItems).mid(0, 3), QStringList({"Any", "-- None --", "Food"}));
    EXPECT_EQ(items(w->cmbCreditCards), QStringList({"Any", "-- None --", "Visa"}));
    EXPECT_EQ(w->cmbBudItems->ListIndex(), 0);
    for (vb::ComboBox* box : {w->cmbDate[1], w->cmbDate[4], w->cmbDate[15], w->cmbamt[0], w->cmbamt[5]})
        EXPECT_EQ(box->Text(), "Any") << box->objectName().toStdString();
    EXPECT_EQ(w->txtBoxMemo->text(), "Any");
    // The entry's own button and the first date box hide, while the search button and its help
    // show.
    EXPECT_TRUE(w->cmdEnterTrans->isHidden());
    EXPECT_TRUE(w->cmbDate[0]->isHidden());
    EXPECT_FALSE(w->cmdSearch->isHidden());
    EXPECT_FALSE(w->cmdHelp[10]->isHidden());
    EXPECT_TRUE(w->cmdHelp[11]->isHidden());
    EXPECT_FALSE(w->picAccts[4]->isHidden());

    // The menu bar moves over the form; the type and account lists trade places.
    EXPECT_EQ(w->Left(w->cmdAcctOptions), 6060);
    EXPECT_EQ(w->Left(w->Frame[0]), 6120);
    EXPECT_EQ(w->Left(w->cmdBudOpt), 8520);
    EXPECT_EQ(w->Left(w->Frame[1]), 8610);
    // The summary button continues the menu bar's spacing: 8520 + (8520 - 6060) = 10980, on the
    // same row as cmdBudOpt.
    EXPECT_EQ(w->Left(w->cmdSrchSum), 10980);
    EXPECT_EQ(w->Top(w->cmdSrchSum), w->Top(w->cmdBudOpt));
    EXPECT_FALSE(w->cmdSrchSum->isHidden());
    // Here the type list takes 3120 and the account list 240. Outside search they hold the other's
    // place.
    EXPECT_EQ(w->Left(w->cmbType), 3120);
    EXPECT_EQ(w->Left(w->Label[1]), 3120);
    EXPECT_EQ(w->Left(w->cmblstBankSrch), 240);
    EXPECT_EQ(w->Left(w->Label[101]), 240);

    // Before any search, the summary grid has its titles in column 0 and a dash under each in
    // column 1; the last four cells stay empty.
    EXPECT_EQ(summary(0), QStringList({"Item", "# of Deposits", "# of Withdrawals", "          Total Transactions",
                                       "Sum of Deposits", "Sum of Withdrawals", "                  Net Amount",
                                       "Average Deposit", "Average Withdrawal", "", "", "", ""}));
    EXPECT_EQ(summary(1), QStringList({"Amount", "-", "-", "-", "-", "-", "-", "-", "-", "", "", "", ""}));

    // "All" leaves the current account and its open file alone.
    EXPECT_EQ(Module1Ledgr::CurBankNum, kMain);
    EXPECT_EQ(Module1Ledgr::TransFile.path(), openFile);
}

TEST_F(SearchForm, ChoosingAnAccountMakesItCurrentAndResetsTheCriteriaButTheDates)
{
    chooseSearch();
    // Every kind of criterion is set first, so the account change shows which of them survive.
    typeInto(w->cmbDate[1], "01/01/2024");
    typeInto(w->cmbDate[4], "02/01/2024");
    typeInto(w->cmbamt[0], "10");
    typeInto(w->txtBoxMemo, "cash");
    choose(w->cmbType, "Withdrawal");

    choose(w->cmblstBankSrch, "Savings");
    // Choosing an account makes it current and opens its transaction file.
    EXPECT_EQ(Module1Ledgr::CurBankNum, kSavings);
    EXPECT_EQ(Module1Ledgr::TransFile.path(), dataFile("trans Savings.Dat"));
    EXPECT_EQ(w->Label[62]->text(), "Savings Savings Account");
    // The type and payee lists narrow to this account's kind and payees.
    EXPECT_EQ(items(w->cmbType), reports::SearchTypeList(false, "SV"));
    EXPECT_EQ(w->cmbType->Text(), "Any");
    EXPECT_EQ(items(w->cmbDesc), QStringList({"Any", "Corner Grocer"}));
    EXPECT_EQ(w->cmbamt[0]->Text(), "Any");
    EXPECT_EQ(w->txtBoxMemo->text(), "Any");
    // Only the date boxes keep what was typed.
    EXPECT_EQ(w->cmbDate[1]->Text(), "01/01/2024");
    EXPECT_EQ(w->cmbDate[4]->Text(), "02/01/2024");
    // The register now shows the chosen account's records.
    EXPECT_EQ(w->flxgdtrans->TextMatrix(3, 3), "Corner Grocer");

    // The account's row is marked by the record it shows, not by its text: the group row
    // "Savings" above it stays as it is.
    FlexGrid* g = w->flxgdBankAcct;
    int accountRow = 0, groupRow = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        // AcctRowMap gives the record number behind each grid row, 0 for rows that show none. Rows
        // past the end of the map are treated as showing none.
        if (r < int(w->AcctRowMap.size()) && w->AcctRowMap[size_t(r)] == kSavings)
            accountRow = r;
        else if (g->TextMatrix(r, 0) == "Savings")
            groupRow = r;
    }
    ASSERT_GT(accountRow, 0);
    ASSERT_GT(groupRow, 0);
    EXPECT_EQ(backAt(g, accountRow, 0), colors::Chosen);
    EXPECT_EQ(backAt(g, accountRow, 1), colors::Chosen);
    EXPECT_NE(backAt(g, groupRow, 0), colors::Chosen);
    for (int r = 1; r < g->Rows(); ++r) {
        // Every other row that shows an account is back to white.
        if (r != accountRow && r < int(w->AcctRowMap.size()) && w->AcctRowMap[size_t(r)] != 0) {
            EXPECT_EQ(backAt(g, r, 0), colors::White) << r;
        }
    }

    // Back to "All": the account stays current, the lists are those of every account.
    choose(w->cmblstBankSrch, "All");
    EXPECT_EQ(Module1Ledgr::CurBankNum, kSavings);
    EXPECT_EQ(w->Label[62]->text(), "All Bank Accounts");
    EXPECT_EQ(items(w->cmbType), reports::SearchTypeList(true, ""));
}

TEST_F(SearchForm, ClearPutsAnyEverywhereAndKeepsTheAccount)
{
    chooseSearch();
    choose(w->cmblstBankSrch, "Main");
    choose(w->cmbType, "Check");
    choose(w->cmbDesc, "Corner Grocer");
    choose(w->cmbBudItems, "Food");
    for (int i : {1, 4, 15})
        typeInto(w->cmbDate[i], "01/31/2024");
    typeInto(w->cmbamt[0], "5");
    typeInto(w->cmbamt[5], "50");
    typeInto(w->txtBoxMemo, "sink");

    // Every list goes back to index 0, which is Any. The account choice is not reset.
    w->cmdClearSrchForm->click();
    for (vb::ComboBox* box : {w->cmbType, w->cmbDesc, w->cmbBudItems, w->cmbCreditCards})
        EXPECT_EQ(box->ListIndex(), 0) << box->objectName().toStdString();
    for (vb::ComboBox* box : {w->cmbDate[1], w->cmbDate[4], w->cmbDate[15], w->cmbamt[0], w->cmbamt[5]})
        EXPECT_EQ(box->Text(), "Any") << box->objectName().toStdString();
    EXPECT_EQ(w->txtBoxMemo->text(), "Any");
    EXPECT_EQ(w->cmblstBankSrch->Text(), "Main");
}

TEST_F(SearchForm, HoveringSearchSummaryBringsTheSummaryBack)
{
    chooseSearch();
    // Hovering another menu button shows its pane, picAccts[2]. Hovering the summary button then
    // hides it and shows the summary pane again.
    hover(w->cmdBudOpt);
    ASSERT_FALSE(w->picAccts[2]->isHidden());
    hover(w->cmdSrchSum);
    EXPECT_FALSE(w->picAccts[4]->isHidden());
    EXPECT_TRUE(w->picAccts[2]->isHidden());
}

TEST_F(SearchForm, EveryWayOutPutsTheEntryPaneAndMenuBarBack)
{
    // Taken before search is ever entered; each exit must return the window to exactly this state.
    const QStringList before = entryState();
    // Enters search with an account, a category and a memo chosen, then runs a search, so each
    // exit has something to undo.
    const auto searchWithCriteria = [this] {
        chooseSearch();
        choose(w->cmblstBankSrch, "Main");
        choose(w->cmbBudItems, "Food");
        typeInto(w->txtBoxMemo, "x");
        search();
    };

    // Choosing "Search" again, and then another menu item.
    searchWithCriteria();
    // Choosing Search while already in it keeps the form, so it is the next menu item that leaves.
    chooseSearch();
    ASSERT_EQ(w->SearchView, 1);
    chooseAccountsItem(0);
    EXPECT_EQ(w->SearchView, 0);
    EXPECT_EQ(entryState().join('\n').toStdString(), before.join('\n').toStdString());

    // A press on the accounts grid.
    searchWithCriteria();
    pressAccountRow(2, Qt::LeftButton);
    EXPECT_EQ(w->SearchView, 0);
    EXPECT_EQ(entryState().join('\n').toStdString(), before.join('\n').toStdString());

    // A click in the register.
    searchWithCriteria();
    // The register grid is shown and its row set before the click handler is called directly.
    w->ShowGridForm(1);
    w->flxgdtrans->setRow(2);
    w->flxgdtrans_Click();
    EXPECT_EQ(w->SearchView, 0);
    // Here the comparison follows a press of the entry pane's Clear.
    w->cmdClear[0]->click();
    EXPECT_EQ(entryState().join('\n').toStdString(), before.join('\n').toStdString());

    // The switch of data sets (to the same set here, so the lists compare).
    searchWithCriteria();
    w->Myaccts();
    EXPECT_EQ(w->SearchView, 0);
    EXPECT_EQ(entryState().join('\n').toStdString(), before.join('\n').toStdString());
}

TEST_F(SearchForm, AfterAZoomStepTheWayBackLandsWhereTheZoomPutTheMenuBar)
{
    chooseSearch();
    // One zoom step down. The checks below expect places scaled by 0.93.
    w->imgDown_Click();
    ASSERT_EQ(Module1Ledgr::ZoomStep, 1);
    // The work pane's left at this zoom step, read while still in search; the menu bar is
    // proportioned to it on re-entry.
    const float paneLeft = w->Left(w->pictransaction[1]);
    chooseAccountsItem(0);
    // Leaving search puts the normal layout back at this step: 7500 * 0.93 = 6975 for
    // cmdAcctOptions, and the type and account lists trade back to 240 and 3120.
    EXPECT_NEAR(w->Left(w->cmdAcctOptions), 7500 * 0.93, 1);
    EXPECT_NEAR(w->Left(w->Frame[0]), 7560 * 0.93, 1);
    EXPECT_NEAR(w->Left(w->cmdBudOpt), 10860 * 0.93, 1);
    EXPECT_NEAR(w->Left(w->Frame[1]), 10950 * 0.93, 1);
    EXPECT_NEAR(w->Left(w->cmbType), 240 * 0.93, 1);
    EXPECT_NEAR(w->Left(w->cmblstBankSrch), 3120 * 0.93, 1);

    // Entering at this step keeps the menu bar's proportion to the work pane.
    chooseSearch();
    // The bar's search places scale with the pane's left: 6060/5700 of it for cmdAcctOptions and
    // 8610/5700 for Frame[1].
    EXPECT_NEAR(w->Left(w->cmdAcctOptions), 6060.0 / 5700 * paneLeft, 0.5);
    EXPECT_NEAR(w->Left(w->Frame[1]), 8610.0 / 5700 * paneLeft, 0.5);
    // At any zoom, cmdSrchSum sits one cmdAcctOptions-to-cmdBudOpt spacing past cmdBudOpt.
    EXPECT_NEAR(w->Left(w->cmdSrchSum), 2 * w->Left(w->cmdBudOpt) - w->Left(w->cmdAcctOptions), 0.01);
    // The account list's place is only zoomed, not proportioned to the pane.
    EXPECT_NEAR(w->Left(w->cmblstBankSrch), 240 * 0.93, 1);
}
