// A main window over a small budget: two bank accounts (one a card), three ordinary categories,
// one of them itemized, and the card's category. Helpers press the budget grid and the transfer
// list as the user does, answer the disposable-cash prompt, and read the two budget files.
#pragma once

#include "budget/frmfund.h"
#include "support/windowfixture_data.h"

#include <QTest>

namespace budgetfixture {

using namespace datafixture;

inline QString Cur(double v) { return vb::FormatCurrency(Money(v)); }

class BudgetWindowTest : public DataWindowTest {
protected:
    void SetUp() override
    {
        DataWindowTest::SetUp();
        prompts.setToday(QDate(2024, 3, 1));
        // The editor's Clear chooses the period again, which stores it in the settings record.
        Module1Ledgr::GenInfoFile.open(rec::GenInfoPath(folder.path()), rec::GenInfoRecLen);
        w->setupfontsandgrids();
    }

    // Bank total 1,000.00; Food 100 a period holding 40 with two hidden sub-categories, Rent
    // 400 holding 500, Visa's category 25 holding 10, and a free record 3.
    void writeStandardBudget()
    {
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{Bank(1, "CH", "Main", 1000), Bank(2, "CC", "Visa", 0)});
        writeTrans("Main", {Trans(1000)});
        writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{
                                       Category(1, "Food", "100", 40, 0, {{"Bread", "60"}, {"Milk", "40"}}, 0),
                                       Category(2, "Rent", "400", 500),
                                       Category(3, "Deleted", "0", 0),
                                       Category(4, "Visa", "25", 10, 2),
                                   });
    }
    void open()
    {
        w->PeriodName = "Monthly";
        openSet();
        if (!w->isVisible()) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
    }

    // Presses a mouse button on cell (r, c) of a grid, as the user does; the grid's pane is
    // brought up first.
    void pressCell(FlexGrid* g, int r, int c, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        for (QWidget* p = g; p && p != w.get(); p = p->parentWidget())
            p->show();
        QCoreApplication::processEvents();
        if (r < g->TopRow() || r >= g->TopRow() + 6)
            g->setTopRow(std::max(r, 1));
        QCoreApplication::processEvents();
        const int v = r - g->FixedRows();
        const QPoint at(g->columnViewportPosition(c) + std::max(g->columnWidth(c) / 2, 1),
                        g->rowViewportPosition(v) + std::max(g->rowHeight(v) / 2, 1));
        QTest::mouseClick(g->viewport(), button, mods, at);
    }
    void pressBudgetRow(int r, int c = 1, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        pressCell(w->flxgdAcctBudget, r, c, b, m);
    }
    void pressListRow(int r, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        pressCell(w->flxgdBudTrans, r, 1, b, m);
    }
    int budgetRowOf(const QString& name)
    {
        for (int r = 1; r < w->flxgdAcctBudget->Rows(); ++r)
            if (w->flxgdAcctBudget->TextMatrix(r, 1) == name)
                return r;
        ADD_FAILURE() << "no row " << name.toStdString();
        return 0;
    }

    // Types a category name into the editor's list as the user does.
    void typeName(const QString& name)
    {
        w->cmbBudCat->setFocus();
        w->cmbBudCat->lineEdit()->selectAll();
        QTest::keyClick(w->cmbBudCat, Qt::Key_Backspace);
        QTest::keyClicks(w->cmbBudCat, name);
    }

    // Answers the next disposable-cash prompt with its button and keeps its message.
    void answerFund(const QString& button)
    {
        prompts.answerModal([this, button](QWidget* win) {
            auto* fund = qobject_cast<frmFund*>(win);
            ASSERT_NE(fund, nullptr);
            fundTitle = fund->Text2->Text();
            fundMessage = fund->Text1->toPlainText();
            EXPECT_TRUE(vb::ScriptedPrompts::clickButton(win, button));
        });
    }
    QString fundTitle, fundMessage;

    QByteArray record(const QString& file, int k, int len) { return folder.read("Data/" + file).mid((k - 1) * len, len); }
    rec::BudgetRec category(int k) { return rec::BudgetRec::decode(record("Budget.Dat", k, rec::BudgetRecLen)); }
    rec::BudTransRec transfer(int k) { return rec::BudTransRec::decode(record("trans Budget.Dat", k, rec::BudTransRecLen)); }
    int categoryCount() { return int(folder.read("Data/Budget.Dat").size() / rec::BudgetRecLen); }
    int transferCount() { return int(folder.read("Data/trans Budget.Dat").size() / rec::BudTransRecLen); }
    vb::Currency balance(int k) { return category(k).BudBalance; }
};

} // namespace budgetfixture
