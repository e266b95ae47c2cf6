// The sixteen date boxes of the main window, their drop-down calendars and the cleared ticks
// of the four statement-date boxes.
#include "mainwindow/frmLedgr1024.h"

#include "budget/budtransfers.h"
#include "ledger/datecheck.h"
#include "platform/controlevents.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/vbdates.h"
#include "platform/vbnumbers.h"

#include <functional>

namespace {

const QString kAny = QStringLiteral("Any");
const QString kAll = QStringLiteral("All");

// The statement-date box each tick label belongs to.
constexpr int kTickBox[4] = {8, 12, 13, 14};

// The tick label of a statement-date box, -1 for the other boxes.
int TickOf(int box)
{
    for (int i = 0; i < 4; ++i)
        if (kTickBox[i] == box)
            return i;
    return -1;
}

bool IsPrintDate(int box) { return box == 10 || box == 11; }
bool IsSearchDate(int box) { return box == 1 || box == 4 || box == 15; }

// The word a box shows for "no date": "Any" in the search boxes, "All" in the register's
// view-from date, none elsewhere.
QString NoDateWord(int box)
{
    if (IsSearchDate(box))
        return kAny;
    return box == 9 ? kAll : QString();
}

} // namespace

void frmLedgr1024::connectFieldHandlers()
{
    for (auto it = cmbDate.begin(); it != cmbDate.end(); ++it) {
        const int i = it.index();
        vb::ComboBox* box = *it;
        box->setDropDownReplacesList(true);
        connect(box, &vb::ComboBox::DropDown, this, [this, i] { cmbDate_DropDown(i); });
        connect(box, &vb::ComboBox::KeyPress, this, [this, i](int& k) { cmbDate_KeyPress(i, k); });
        connect(box, &vb::ComboBox::Change, this, [this, i] { cmbDate_Change(i); });
        connect(box, &vb::ComboBox::Validate, this, [this, i](bool& c) { cmbDate_Validate(i, c); });
    }
    for (auto it = caldate.begin(); it != caldate.end(); ++it) {
        const int i = it.index();
        connect(*it, &vb::MonthCalendar::DateClick, this, [this, i](const QDate& d) { caldate_DateClick(i, d); });
        connect(*it, &vb::MonthCalendar::LostFocus, this, [this, i] { caldate_LostFocus(i); });
    }
    for (auto it = lblCheck.begin(); it != lblCheck.end(); ++it) {
        const int i = it.index();
        connect(vb::EventsOf(*it), &vb::ControlEvents::Click, this, [this, i] { lblCheck_Click(i); });
    }
    connectAmountHandlers();
}

bool frmLedgr1024::ValidDate(QString& DateText, bool AllowBlank)
{
    return ledger::CheckDateText(DateText, AllowBlank);
}

void frmLedgr1024::cmbDate_DropDown(int Index)
{
    vb::ComboBox* box = cmbDate[Index];
    vb::MonthCalendar* cal = caldate[Index];
    if (!box || !cal)
        return;
    if (IsPrintDate(Index) && !(optTrans && optTrans->isChecked()))
        return;
    // The register's view-from prompt sets ErrorPending itself while its calendar is wanted.
    if (Index != 9 && ErrorPending == 1) {
        vb::Beep();
        return;
    }
    if (const auto date = vb::CDate(box->Text())) {
        cal->setValue(*date);
        CalSavedDate = box->Text();
        CalSavedValid = 1;
    } else {
        CalSavedValid = 0;
    }
    if (cal->Visible()) {
        cal->Hide();
    } else {
        cal->Show();
        cal->SetFocus();
    }
}

void frmLedgr1024::caldate_DateClick(int Index, const QDate&)
{
    vb::ComboBox* box = cmbDate[Index];
    vb::MonthCalendar* cal = caldate[Index];
    if (!box || !cal)
        return;
    const QDate picked = cal->Value();
    CalDatePicked = true;
    box->setText(vb::FormatMMDDYY(picked));
    if (SearchView != 1) {
        CalSavedDate = vb::ShortDate(picked);
        CalSavedValid = 1;
    }
    cal->Hide();
    // Hiding raises the focus loss only when the calendar held the focus; it runs either way.
    if (CalDatePicked)
        caldate_LostFocus(Index);
    const int tick = TickOf(Index);
    if (tick >= 0 && lblCheck[tick])
        lblCheck[tick]->setText(vb::TickText());
    if (IsPrintDate(Index) && txtprintnum)
        txtprintnum->setText(QString());
}

void frmLedgr1024::caldate_LostFocus(int Index)
{
    vb::ComboBox* box = cmbDate[Index];
    vb::MonthCalendar* cal = caldate[Index];
    if (!box || !cal)
        return;
    if (!CalSavedDate.isEmpty() && CalSavedValid == 1 && SearchView != 1)
        box->setText(CalSavedDate);
    const QString word = NoDateWord(Index);
    if (!CalDatePicked && CalSavedDate.isEmpty() && !word.isEmpty())
        box->setText(word);
    CalDatePicked = false;
    cal->Hide();
}

void frmLedgr1024::cmbDate_KeyPress(int Index, int& KeyAscii)
{
    if (IsPrintDate(Index) && txtprintnum)
        txtprintnum->setText(QString());
    if (!ledger::DateKeyPasses(KeyAscii)) {
        KeyAscii = 0;
        // Box 1 is the entry pane's second date only in the search view.
        const QString word = Index == 1 && SearchView != 1 ? QString() : NoDateWord(Index);
        if (!word.isEmpty())
            cmbDate[Index]->setText(word);
    }
    // Typing a statement date marks the side cleared.
    const int tick = TickOf(Index);
    if (tick >= 0 && lblCheck[tick])
        lblCheck[tick]->setText(vb::TickText());
}

void frmLedgr1024::cmbDate_Change(int Index)
{
    vb::ComboBox* box = cmbDate[Index];
    if (!box)
        return;
    const int tick = TickOf(Index);
    if (tick >= 0) {
        if (box->Text().isEmpty() && SearchView != 1 && lblCheck[tick])
            lblCheck[tick]->setText(QString());
        return;
    }
    if (Index == 5 && BudTransLoading != 1 && optMthlyTrans && optMthlyTrans->isChecked() && txtBudTransDesc)
        txtBudTransDesc->setText(budget::PeriodTransferDescription(BudgetTotal, PeriodName, box->Text()));
}

void frmLedgr1024::cmbDate_Validate(int Index, bool& Cancel)
{
    // The statement date and the register's view-from date are judged where they are used.
    if (Index == 6 || Index == 9)
        return;
    QString text = cmbDate[Index]->Text();
    if (text == kAll || text == kAny)
        return;
    const bool blankAllowed = TickOf(Index) >= 0;
    if (!ValidDate(text, blankAllowed)) {
        Cancel = true;
        ledger::ShowInvalidDateMessage();
    }
}

void frmLedgr1024::lblCheck_Click(int Index)
{
    QLabel* tick = lblCheck[Index];
    if (!tick || Index < 0 || Index > 3 || !vb::IsTickText(tick->text()))
        return;
    tick->setText(QString());
    if (vb::ComboBox* box = cmbDate[kTickBox[Index]])
        box->setText(QString());
}
