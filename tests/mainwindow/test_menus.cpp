/*
 * Tests of the main window's four drop-down menus, driven by hovering the menu-bar buttons, items
 * and surrounding areas and by clicking items. The fixture gives the normal and lit item faces
 * separate pictures, so whether an item is lit is decided by comparing pixmap cache keys. Helpers
 * report which array items are lit and which members of a pane array are not hidden; the tests
 * check which frames open or shut, which panes show, where the menu bar stands and how the
 * accounts grid is highlighted.
 */
#include "support/windowfixture_data.h"

#include "mainwindow/buttonface.h"

using namespace datafixture;
using namespace Module1Ledgr;

namespace {

const QColor kWhite = vb::FromVbColor(0xFFFFFF);
const QColor kHighlight = vb::FromVbColor(0xE1FFFF);

class Menus : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        // Two distinct pictures give different cache keys, which is what lit() compares.
        w->AcctsANorm = picture(Qt::gray);
        w->AcctsAHigh = picture(Qt::yellow);
    }

    // A failed ASSERT here leaves only this helper; the test goes on.
    static void leftClick(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible()) << qPrintable(button->objectName());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static bool lit(const QPushButton* item, const QPixmap& face)
    {
        return mainwin::Face(item).cacheKey() == face.cacheKey();
    }
    // The indexes of the array's items that show the lit face.
    std::vector<int> litItems(const vb::ControlArray<QPushButton>& items) const
    {
        std::vector<int> out;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (lit(*it, w->AcctsAHigh))
                out.push_back(it.index());
        return out;
    }
    // isHidden reports a widget's own hidden state even while the window is not on screen, whereas
    // isVisible would also depend on its parents.
    std::vector<int> shown(const vb::ControlArray<QLabel>& family) const
    {
        std::vector<int> out;
        for (auto it = family.begin(); it != family.end(); ++it)
            if (!(*it)->isHidden())
                out.push_back(it.index());
        return out;
    }
    void openAllMenus()
    {
        for (QPushButton* bar : {w->cmdHelpButtton, w->cmdBack, w->cmdAcctOptions, w->cmdBudOpt})
            hover(bar);
    }
};

} // namespace

// Twenty accounts under one heading: row 1 is the heading, so account k sits at row k+1 and row 7
// is account 6. The test then scrolls, switches panes, sets TransMode and hides the enter button,
// so that choosing item 0 must undo all of it.
TEST_F(Menus, EnterTransactionFromAnotherPaneBringsBackEntryWithTheAccountLitAtTheTop)
{
    std::vector<rec::BankRec> banks;
    for (int k = 1; k <= 20; ++k)
        banks.push_back(Bank(k, "SV", QString("Acct %1").arg(k), k));
    writeRecords("BankAcctName.Dat", banks);
    writeTrans("Acct 1", {Trans(1)});
    writeTrans("Acct 6", {Trans(6)});
    openSet();
    pressAccountRow(7, Qt::LeftButton); // row 1 is the "Savings" heading
    ASSERT_EQ(CurBankNum, 6);

    FlexGrid* g = w->flxgdBankAcct;
    g->setTopRow(1);
    w->ShowTransForm(3);
    w->ShowGridForm(2);
    TransMode = 1;
    w->cmdEnterTrans->hide();

    hover(w->cmdAcctOptions);
    ASSERT_FALSE(w->Frame[0]->isHidden());
    hover(w->cmdAcctsA[0]);
    leftClick(w->cmdAcctsA[0]);

    EXPECT_EQ(shown(w->pictransaction), std::vector<int>{1});
    EXPECT_EQ(shown(w->PicGrid), std::vector<int>{1});
    EXPECT_EQ(shown(w->picAccts), std::vector<int>{1});
    EXPECT_EQ(TransMode, 0);
    EXPECT_FALSE(w->cmdEnterTrans->isHidden());
    EXPECT_TRUE(w->Frame[0]->isHidden());
    EXPECT_TRUE(w->Frame[1]->isHidden());
    EXPECT_TRUE(litItems(w->cmdAcctsA).empty());
    // Handles queued events before the grid's scroll position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TopRow(), 7);
    EXPECT_EQ(g->Row(), 7);
    // Only row 7 (account 6) has the highlight colour in columns 0 and 1; every other row is
    // white.
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c <= 1; ++c)
            EXPECT_EQ(backAt(g, r, c), r == 7 ? kHighlight : kWhite) << r << "," << c;
}

TEST_F(Menus, AnItemChosenInTheSearchViewFirstPutsTheMenuBarBack)
{
    writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 10)});
    writeTrans("Main", {Trans(10)});
    openSet();
    chooseAccountsItem(4); // "Search" moves the menu bar to the left of the search form
    ASSERT_EQ(w->SearchView, 1);
    ASSERT_EQ(w->Left(w->cmdAcctOptions), 6060);

    chooseAccountsItem(0);
    EXPECT_EQ(w->SearchView, 0);
    EXPECT_EQ(w->Left(w->cmdAcctOptions), 7500);
    EXPECT_EQ(w->Left(w->Frame[1]), 10950);
    EXPECT_TRUE(w->cmdSrchSum->isHidden());
    EXPECT_EQ(shown(w->pictransaction), std::vector<int>{1});
}

// For each bar the background is hovered first to shut everything. Without a pending message only
// that bar's frame opens; with one, only cmdBack's does. For example, pending 1 with
// cmdAcctOptions leaves all four frames hidden.
TEST_F(Menus, EachMenuButtonDropsItsOwnFrameAndAnInlineMessageKeepsAllButColorsShut)
{
    w->cmbBudItems->AddItem("-- None --");
    struct Case {
        QPushButton* bar;
        QFrame* frame;
        bool opensDuringMessage;
    };
    const Case cases[] = {{w->cmdHelpButtton, w->framehc[0], false},
                          {w->cmdBack, w->framehc[1], true},
                          {w->cmdAcctOptions, w->Frame[0], false},
                          {w->cmdBudOpt, w->Frame[1], false}};
    const QFrame* frames[] = {w->framehc[0], w->framehc[1], w->Frame[0], w->Frame[1]};
    for (int pending : {0, 1}) {
        for (const Case& c : cases) {
            hover(w->picBackground);
            w->ErrorPending = pending;
            hover(c.bar);
            for (const QFrame* f : frames)
                EXPECT_EQ(f->isHidden(), f != c.frame || (pending == 1 && !c.opensDuringMessage))
                    << qPrintable(c.bar->text()) << " pending " << pending;
        }
    }
}

TEST_F(Menus, HoveringAccountsOrBudgetBringsUpItsSummaryPaneWhenItMay)
{
    // Accounts: the accounts pane, but not in place of the statement during a reconciliation.
    for (int statement : {0, 1}) {
        w->ShowAcctsForm(3);
        w->StatementView = statement;
        hover(w->cmdAcctOptions);
        EXPECT_EQ(shown(w->picAccts), std::vector<int>{statement ? 3 : 1});
    }
    w->StatementView = 0;

    // Budget: the budget summary only when the list holds a real category beside "-- None --"
    // (and "Any" in the search view).
    struct Case {
        int searchView;
        QStringList items;
        bool budgetShown;
    };
    // The budget summary shows only with a real category in search views 0 and 1; view 2 never
    // shows it, even with two categories.
    const Case cases[] = {{0, {"-- None --"}, false},
                          {0, {"-- None --", "Food"}, true},
                          {1, {"Any", "-- None --"}, false},
                          {1, {"Any", "-- None --", "Food"}, true},
                          {2, {"Any", "-- None --", "Food", "Rent"}, false}};
    for (const Case& c : cases) {
        w->ShowAcctsForm(1);
        w->cmbBudItems->Clear();
        for (const QString& item : c.items)
            w->cmbBudItems->AddItem(item);
        w->SearchView = c.searchView;
        hover(w->cmdBudOpt);
        EXPECT_FALSE(w->Frame[1]->isHidden());
        EXPECT_EQ(shown(w->picAccts), std::vector<int>{c.budgetShown ? 2 : 1}) << qPrintable(c.items.join(','));
    }
    w->SearchView = 0;
}

TEST_F(Menus, HoveringAnItemLightsOnlyThatItemOfItsMenu)
{
    w->BackgroundPic(); // the faces come with the window pictures
    // Set again after BackgroundPic so the lit test compares against these pictures.
    w->AcctsANorm = picture(Qt::gray);
    w->AcctsAHigh = picture(Qt::yellow);
    openAllMenus();
    const std::pair<const vb::ControlArray<QPushButton>*, std::vector<int>> menus[] = {
        {&w->cmdAcctsA, {3, 8, 0}}, {&w->cmdHC, {7, 6}}, {&w->cmdcolor, {19, 4}}};
    for (const auto& [items, path] : menus)
        for (int index : path) {
            hover((*items)[index]);
            EXPECT_EQ(litItems(*items), std::vector<int>{index});
        }
    // Each menu keeps its own lit item.
    EXPECT_EQ(litItems(w->cmdAcctsA), std::vector<int>{0});
    EXPECT_EQ(litItems(w->cmdHC), std::vector<int>{6});
}

TEST_F(Menus, MovingOntoTheAreasAroundClosesTheMenusAsEachAreaShould)
{
    w->show();
    w->ShowAcctsForm(1);
    w->ShowTransForm(1);
    struct Case {
        const char* area;
        QWidget* widget;
        bool helpShut, colorsShut, accountsShut; // Accounts stands for both Accounts and Budget
        bool acctsReset, hcReset, colorReset;
    };
    // Columns are: which frames shut, then whether each menu's lit item is cleared. For example,
    // the grid pane shuts only Colors and clears nothing, and the work pane shuts Accounts and
    // Budget and clears only Accounts.
    const Case cases[] = {
        {"background", w->picBackground, true, true, true, true, true, false},
        {"a label", w->Label[61], true, true, true, true, true, false},
        {"summary pane", w->picAccts[1], true, true, false, false, true, true},
        {"accounts grid", w->flxgdBankAcct->viewport(), true, true, false, false, true, true},
        {"budget grid", w->flxgdAcctBudget->viewport(), true, true, false, false, true, true},
        {"search summary", w->flxgdSrchSum->viewport(), true, true, false, false, true, true},
        {"grid pane", w->PicGrid[1], false, true, false, false, false, false},
        {"work pane", w->pictransaction[1], false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        openAllMenus();
        hover(w->cmdAcctsA[4]);
        hover(w->cmdHC[7]);
        hover(w->cmdcolor[2]);
        hover(c.widget);
        EXPECT_EQ(w->framehc[0]->isHidden(), c.helpShut);
        EXPECT_EQ(w->framehc[1]->isHidden(), c.colorsShut);
        EXPECT_EQ(w->Frame[0]->isHidden(), c.accountsShut);
        EXPECT_EQ(w->Frame[1]->isHidden(), c.accountsShut);
        EXPECT_EQ(litItems(w->cmdAcctsA).empty(), c.acctsReset);
        EXPECT_EQ(litItems(w->cmdHC).empty(), c.hcReset);
        EXPECT_EQ(litItems(w->cmdcolor).empty(), c.colorReset);
    }
}

TEST_F(Menus, TheBackgroundPutsLitChromeBackAndLeavesNormalPicturesAlone)
{
    w->MaxNorm = picture(Qt::darkBlue);
    w->MaxHigh = picture(Qt::blue);
    w->MaxNormTop = picture(Qt::darkGreen);
    w->MaxHighTop = picture(Qt::green);
    // Hovering the background swaps a lit picture for its normal counterpart (MaxHighTop becomes
    // MaxNormTop) and leaves MaxNorm as it is.
    const std::pair<const QPixmap*, const QPixmap*> cases[] = {
        {&w->MaxHigh, &w->MaxNorm}, {&w->MaxHighTop, &w->MaxNormTop}, {&w->MaxNorm, &w->MaxNorm}};
    for (const auto& [before, after] : cases) {
        w->imgMax->setPixmap(*before);
        hover(w->picBackground);
        EXPECT_EQ(w->imgMax->pixmap().cacheKey(), after->cacheKey());
    }
}
