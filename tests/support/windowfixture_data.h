// A main window over a temporary program folder whose Data folder holds the files a test
// writes: bank accounts, transactions, payees, budget categories and transfers. The module's
// data-set globals are reset for each test; prompts are answered by a script.
#pragma once

#include "mainwindow/frmLedgr1024.h"
#include "platform/recordcommit.h"
#include "platform/scriptedprompts.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "records/datafiles.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace datafixture {

inline vb::Currency Money(double v) { return vb::Currency::fromDouble(v); }

inline rec::BankRec Bank(int num, const char* type, const QString& name, double balance, int startRec = 1)
{
    rec::BankRec b;
    b.BankNum = int16_t(num);
    b.BankType = type;
    b.BankName = name;
    b.BankBalance = Money(balance);
    b.LastCheckNum = -1;
    b.StartDate = "01/01/2024";
    b.StartRec = int16_t(startRec);
    return b;
}

inline rec::TransRec Trans(double amount, const char* status = "OP", const QString& budName = "Food",
                           const QString& date = "01/15/2024", const QString& payee = "Grocer")
{
    rec::TransRec t;
    t.Status = status;
    t.Type = amount >= 0 ? "Deposit" : "Withdrawal";
    t.TypeNum = amount >= 0 ? 1 : 7;
    t.Date = date;
    t.Description = payee;
    t.Memo = "memo";
    t.BudName = budName;
    t.TransClass = rec::kNormTrans;
    t.CCBankName = "na";
    t.PaidFromBankName = "na";
    t.PaidToBankName = "na";
    t.Amount = Money(amount);
    return t;
}

inline rec::BudgetRec Category(int num, const QString& name, const char* amount, double balance, int ccBank = 0,
                               std::vector<std::pair<QString, QString>> items = {}, int expanded = 0)
{
    rec::BudgetRec b;
    b.BudNum = int16_t(num);
    b.BudName = name;
    b.CCBankRecnum = int16_t(ccBank);
    b.BudAmount = amount;
    b.BudBalance = Money(balance);
    b.NumItems = int16_t(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        b.ItemName[k] = items[k].first;
        b.ItemAmount[k] = items[k].second;
    }
    b.ItemsExpanded = int16_t(expanded);
    return b;
}

inline rec::PayeeRec Payee(int num, int bankNum, const QString& name)
{
    rec::PayeeRec p;
    p.PayeeNum = int16_t(num);
    p.BankNum = int16_t(bankNum);
    p.PayeeBankName = "x";
    p.PayeeName = name;
    return p;
}

inline rec::ArchiveRec ArchiveEntry(int num, const char* type, const QString& name)
{
    rec::ArchiveRec a;
    a.ArchNum = int16_t(num);
    a.ArchType = type;
    a.ArchName = name;
    return a;
}

// Puts the module's data-set variables back to how a fresh start has them.
inline void ResetModule(const QString& appPath)
{
    using namespace Module1Ledgr;
    AppPath = appPath;
    SampleMode = false;
    tGenInfo = rec::GenInfoRec();
    for (vb::RecordFile* f : {&BankFile, &TransFile, &Trans2File, &BudgetFile, &BudTransFile, &GenInfoFile})
        f->close();
    CurBankName.clear();
    CurBankNum = 0;
    CurBankType.clear();
    CurBankBalance = vb::Currency();
    CurLastCheckNum = 0;
    CurStartDate.clear();
    CurStartRec = 0;
    tBank = rec::BankRec();
    transrecnum = 0;
    TransMode = 0;
    NavFontName.clear();
    NavFontSize = 0;
    NavFontBold = false;
    GridColWidths = {};
    SavedMenuLeft = {};
    HelpShownText = QStringLiteral("False");
}

class DataWindowTest : public ::testing::Test {
protected:
    DataWindowTest() : installer_(prompts) {}

    void SetUp() override
    {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        newWindow();
    }
    // A new main window in place of the old one, over the same program folder, with the
    // module's data-set variables as a fresh start has them.
    void newWindow()
    {
        w.reset();
        ResetModule(folder.path());
        w = std::make_unique<frmLedgr1024>();
        w->Checked = picture(Qt::green);
        w->UnChecked = picture(Qt::gray);
        w->Down1 = picture(Qt::blue);
        w->Up1 = picture(Qt::red);
    }
    void TearDown() override
    {
        w.reset();
        ResetModule(QString());
        // A test that staged a failed write or a crash point leaves none behind.
        vb::SetWriteFaultHook(nullptr);
        vb::SetCommitStageHook(nullptr);
    }

    static QPixmap picture(Qt::GlobalColor c)
    {
        QPixmap p(8, 8);
        p.fill(c);
        return p;
    }

    QString dataFile(const QString& name) const { return folder.path() + QStringLiteral("/Data/") + name; }

    template <class R>
    void writeRecords(const QString& name, const std::vector<R>& records)
    {
        QByteArray bytes;
        for (const R& r : records)
            bytes += r.encode();
        folder.write(QStringLiteral("Data/") + name, bytes);
    }
    void writeTrans(const QString& account, std::vector<rec::TransRec> records)
    {
        for (size_t k = 0; k < records.size(); ++k)
            records[k].Tranno = int16_t(k + 1);
        writeRecords(rec::TransFileName(account), records);
    }

    // Opens the own data set (or the sample one) as a switch of sets does, without the
    // settings and menus.
    void openSet(bool sample = false)
    {
        Module1Ledgr::SampleMode = sample;
        const rec::DataSetNames n = rec::DataSetNames::For(sample);
        w->BankFileBase = n.BankFileBase;
        w->BudgetFileBase = n.BudgetFileBase;
        w->BudTransFileBase = n.BudTransFileBase;
        w->initial();
    }

    static QColor backAt(FlexGrid* g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    }
    static QStringList column(FlexGrid* g, int c, int fromRow = 1)
    {
        QStringList out;
        for (int r = fromRow; r < g->Rows(); ++r)
            out << g->TextMatrix(r, c);
        return out;
    }
    static QStringList items(vb::ComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i)
            out << box->List(i);
        return out;
    }
    static std::vector<int> itemData(vb::ComboBox* box)
    {
        std::vector<int> out;
        for (int i = 0; i < box->ListCount(); ++i)
            out.push_back(box->ItemData(i));
        return out;
    }

    // Chooses an item of a box as the user does (its Click runs).
    // A save whose write numbered n (1: the journal) fails on a disk so full that every later
    // write into `undone`, a file whose records the save overwrote before, fails too: the undo
    // cannot put them back and the journal stays. The disk has room again once `full` is false.
    void failSaveAndItsUndo(const std::shared_ptr<bool>& full, int n, const QString& undone)
    {
        auto count = std::make_shared<int>(0);
        vb::SetWriteFaultHook([=](const QString& path, qint64) {
            ++*count;
            const bool undo = *count > n && path.endsWith("/" + undone);
            return *full && (*count == n || undo) ? vb::WriteFault{ENOSPC, 0} : vb::WriteFault{};
        });
    }

    static void choose(vb::ComboBox* box, const QString& item)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == item) {
                box->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << item.toStdString();
    }

    // Puts the window on the screen, if it is not there yet.
    void showWindow()
    {
        if (!w->isVisible()) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
    }

    // The mouse moves over the widget, no button held, as the user's hand does.
    static void hover(QWidget* widget)
    {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }

    // Chooses a menu item as the user does: the mouse over the menu-bar button drops its menu
    // down, moves onto the item, and clicks it once it is on show.
    void chooseFromMenu(QPushButton* menuButton, QPushButton* item)
    {
        showWindow();
        hover(menuButton);
        hover(item);
        ASSERT_TRUE(item->isVisible()) << "menu item not on show: " << qPrintable(item->text());
        QTest::mouseClick(item, Qt::LeftButton);
    }
    // An item of the Accounts menu (0 to 6) or of the Budget menu (7 and 8).
    void chooseAccountsItem(int index)
    {
        chooseFromMenu(index <= 6 ? w->cmdAcctOptions : w->cmdBudOpt, w->cmdAcctsA[index]);
    }

    // Presses (and releases) a mouse button on row r, column c of a grid that is on show,
    // scrolled to its top, as the user does.
    void clickGridCell(FlexGrid* g, int r, int c, Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
    {
        showWindow();
        g->setTopRow(1);
        QCoreApplication::processEvents();
        const int v = r - g->FixedRows();
        const QPoint at(g->columnViewportPosition(c) + g->columnWidth(c) / 2,
                        g->rowViewportPosition(v) + g->rowHeight(v) / 2);
        QTest::mouseClick(g->viewport(), button, mods, at);
    }

    // Presses a mouse button on row r of the accounts grid, as the user does.
    void pressAccountRow(int r, Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
    {
        w->picAccts[1]->show();
        w->flxgdBankAcct->show();
        clickGridCell(w->flxgdBankAcct, r, 0, button, mods);
    }

    TempFolder folder;
    vb::ScriptedPrompts prompts;
    std::unique_ptr<frmLedgr1024> w;

private:
    vb::PromptsInstaller installer_;
};

} // namespace datafixture
