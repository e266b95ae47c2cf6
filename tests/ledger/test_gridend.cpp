// The accounts grid and the register scroll no further than their own end: a row made the top
// row past the last full page stops where the last row meets the bottom edge, whole rows at
// the top, so the rows above it stay in view.
#include "support/windowfixture_print.h"

#include <QScrollBar>

using namespace printfixture;
using namespace Module1Ledgr;

namespace {

class GridEnd : public PrintWindowTest {
protected:
    void showWindow()
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
    }

    // The grid stands at the end of its scroll range: its top row starts at the top edge, its
    // last row ends inside the view, and the row above the top row would not fit as well.
    static void expectStoppedAtTheEnd(FlexGrid* g)
    {
        QCoreApplication::processEvents();
        const int top = g->TopRow() - g->FixedRows();
        ASSERT_GT(top, 0);
        EXPECT_EQ(g->rowViewportPosition(top), 0);
        const int last = g->model()->rowCount() - 1;
        const int bottom = g->rowViewportPosition(last) + g->rowHeight(last);
        EXPECT_LE(bottom, g->viewport()->height());
        EXPECT_GT(bottom + g->rowHeight(top - 1), g->viewport()->height());
    }
};

} // namespace

TEST_F(GridEnd, TheLastAccountClickedStaysBelowTheOthers)
{
    std::vector<rec::BankRec> banks;
    for (int k = 1; k <= 12; ++k)
        banks.push_back(Bank(k, "SV", QString("Acct %1").arg(k), k));
    writeRecords("BankAcctName.Dat", banks);
    for (int k = 1; k <= 12; ++k)
        writeTrans(QString("Acct %1").arg(k), {Trans(k)});
    openSet();
    FlexGrid* g = w->flxgdBankAcct;
    ASSERT_EQ(g->Rows(), 14); // the header, "Savings" and the twelve accounts
    // The user scrolls the list down to its last account and clicks it.
    showWindow();
    g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCoreApplication::processEvents();
    const int v = 13 - g->FixedRows();
    ASSERT_GE(g->rowViewportPosition(v), 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnWidth(0) / 2, g->rowViewportPosition(v) + g->rowHeight(v) / 2));
    ASSERT_EQ(CurBankName, "Acct 12");
    EXPECT_LT(g->TopRow(), 13);
    expectStoppedAtTheEnd(g);
    EXPECT_EQ(g->Row(), 13);
}

TEST_F(GridEnd, TheRegisterShowsItsLastTransactionsOverTheBlankRowsAlsoAfterAPrint)
{
    writeLedger(40);
    openSet();
    showWindow();
    FlexGrid* g = w->flxgdtrans;
    ASSERT_EQ(w->RegLastRow, 40);
    ASSERT_EQ(g->Rows(), 49);
    expectStoppedAtTheEnd(g);

    // The whole list printed: the register is filled anew and stops at its end again.
    w->PrintOpts();
    w->optTrans->click();
    type(w->txtprintnum, "All");
    prompts.answerMsgBox(vb::vbOK);
    w->cmdPrint->click();
    ASSERT_FALSE(printer.pages().empty());
    w->ShowGridForm(1);
    expectStoppedAtTheEnd(g);
}
