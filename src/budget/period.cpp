// The budget period: one word for every category's amount, chosen per data set.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budgetrows.h"

using namespace Module1Ledgr;

namespace {

const char* const kPeriodWords[3] = {"Weekly", "Bi-Monthly", "Monthly"};

} // namespace

void frmLedgr1024::FillPeriodList()
{
    cmbPeriod->Clear();
    for (const char* word : kPeriodWords)
        cmbPeriod->AddItem(QString::fromLatin1(word));
}

// Choosing a period converts no amount: only the words change.
void frmLedgr1024::cmbPeriod_Click()
{
    const int index = cmbPeriod->ListIndex();
    if (index >= 0 && index < 3)
        flxgdAcctBudget->setTextMatrix(0, 2, QString::fromLatin1(kPeriodWords[index]));
    PeriodName = cmbPeriod->Text();
    if (index >= 0) {
        (SampleMode ? tGenInfo.SamplePeriodIndex : tGenInfo.PeriodIndex) = int16_t(index);
        WriteGenInfo();
    }
    optMthlyTrans->setText(PeriodName + QStringLiteral(" Transfer"));
    Label[59]->setText(budget::PeriodTotalCaption(PeriodName, BudgetTotal));
    Label[12]->setText(QStringLiteral("Enter ") + PeriodName + QStringLiteral(" Total or Itemize below :"));
    Label[13]->setText(PeriodName + QStringLiteral(" Total $"));
}
