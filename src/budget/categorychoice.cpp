// The category and card choice on the entry pane: the two lists exclude each other, the chosen
// category's row lights up in the budget grid, and a card payment gets its memo and note. In the
// search view the lists are search criteria and only reset each other.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/gridcolors.h"

#include "platform/prompts.h"
#include "platform/twips.h"

using namespace Module1Ledgr;

namespace {

const QString kCardNote = QStringLiteral("Payment will also be recorded in credit card account.");
constexpr int kIgnoredKey = 2; // a key code that no key sends

} // namespace

void frmLedgr1024::HighlightBudgetName(const QString& name)
{
    FlexGrid* g = flxgdAcctBudget;
    const QString wanted = name.trimmed();
    for (int r = 0; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 1).trimmed() != wanted)
            continue;
        g->setTopRow(r);
        BudHiLiteRow = r;
        PaintGridBlock(g, r, r, 1, g->Cols() - 1, colors::Chosen);
        g->setRow(r);
        return;
    }
}

// The card chosen is the account being entered into: its category names it by number (a name
// longer than a category's 20 characters is cut in the list), or by the list's text.
bool frmLedgr1024::ChosenCardIsCurrentAccount() const
{
    const int index = cmbCreditCards->ListIndex();
    if (index <= 0 || CurBankNum == 0)
        return false;
    const int budNum = cmbCreditCards->ItemData(index);
    if (budNum >= 1 && budNum <= BudgetFile.count() && BudgetFile.get<rec::BudgetRec>(budNum).CCBankRecnum == CurBankNum)
        return true;
    return cmbCreditCards->Text().trimmed() == CurBankName;
}

void frmLedgr1024::cmbBudItems_Click()
{
    const int index = cmbBudItems->ListIndex();
    if (SearchView == 1) {
        if (index > 0)
            cmbCreditCards->setListIndex(0);
        return;
    }
    if (index > 0) {
        if (cmbCreditCards->ListIndex() > 0) {
            txtBoxMemo->setText(QString());
            cmbCreditCards->setListIndex(0);
        }
        if (StatementView != 1)
            ShowAcctsForm(2);
        ClearBudgetHighlights();
        HighlightBudgetName(cmbBudItems->Text());
    } else {
        ClearBudgetHighlights();
    }
    Label[79]->hide();
}

void frmLedgr1024::cmbCreditCards_Click()
{
    if (SearchView != 1 && ChosenCardIsCurrentAccount()) {
        vb::Beep();
        cmbCreditCards->setListIndex(0);
    }
    if (SearchView == 1) {
        if (cmbCreditCards->ListIndex() > 0 && cmblstBankSrch->Text() == cmbCreditCards->Text().trimmed()) {
            vb::Beep();
            cmbCreditCards->setListIndex(0);
        }
        if (cmbCreditCards->ListIndex() > 0)
            cmbBudItems->setListIndex(0);
        return;
    }

    ClearBudgetHighlights();
    const bool card = cmbCreditCards->ListIndex() > 0;
    if (card) {
        cmbBudItems->setListIndex(0);
        if (StatementView != 1 && cmbBudItems->ListCount() > 1)
            ShowAcctsForm(2);
        ClearBudgetHighlights();
        HighlightBudgetName(cmbCreditCards->Text());
        Label[79]->setText(kCardNote);
        Label[79]->show();
        txtBoxMemo->setText(cmbType->Text().trimmed() + QStringLiteral(" payment from ") + CurBankName +
                            QStringLiteral(" to ") + cmbCreditCards->Text().trimmed());
    } else {
        Label[79]->hide();
        txtBoxMemo->setText(QString());
    }
}

void frmLedgr1024::cmbBudItems_KeyDown(int& KeyCode, int)
{
    if (SearchView != 1)
        KeyCode = kIgnoredKey;
}

void frmLedgr1024::cmbBudItems_KeyPress(int& KeyAscii)
{
    if (SearchView != 1)
        KeyAscii = 0;
}

void frmLedgr1024::cmbCreditCards_KeyDown(int& KeyCode, int)
{
    if (SearchView != 1)
        KeyCode = kIgnoredKey;
}

void frmLedgr1024::cmbCreditCards_KeyPress(int& KeyAscii)
{
    if (SearchView != 1)
        KeyAscii = 0;
}
