// The register window of windowfixture_regsel.h with what the print tests add: a fixed today,
// the recording printer in place of the system's, an account of many dated transactions, and
// the print panel opened and chosen as the user does it.
#pragma once

#include "platform/recordingprinter.h"
#include "support/windowfixture_regsel.h"

namespace printfixture {

using namespace regselfixture;

class PrintWindowTest : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        prompts.setToday(QDate(2024, 3, 15));
        openSettings();
    }

    // "Main" (checking, record 1, viewed from record `startRec`) holds `count` transactions:
    // record k is dated `dates[k - 1]` when given, else a day of 2024 counted from January 1,
    // pays "Payee k" and deposits k dollars. "Card" (record 2) is a credit card.
    void writeLedger(int count, int startRec = 1, const QStringList& dates = {})
    {
        rec::BankRec main = Bank(1, "CH", "Main", 100, startRec);
        std::vector<rec::TransRec> records;
        for (int k = 1; k <= count; ++k) {
            const QString date = k <= dates.size() ? dates[k - 1]
                                                   : QDate(2024, 1, 1).addDays(k - 1).toString("MM/dd/yyyy");
            records.push_back(Trans(k, "OP", "Food", date, QString("Payee %1").arg(k)));
        }
        if (startRec <= count)
            main.StartDate = records[size_t(startRec - 1)].Date.str();
        writeRecords("BankAcctName.Dat", std::vector<rec::BankRec>{main, Bank(2, "CC", "Card", -50)});
        writeTrans("Main", records);
        writeTrans("Card", {Trans(-50, "OP", "na", "01/01/2024", "Starting Balance")});
        writeRecords("Budget.Dat", std::vector<rec::BudgetRec>{Category(1, "Food", "100", 80)});
    }

    // Opens the data set, the panel from the menu, and chooses "Print Transactions".
    void openForTransactions()
    {
        openSet();
        chooseAccountsItem(5);
        w->optTrans->click();
    }
    // Types into a box as the user does.
    void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // The texts of page `page` of the last job.
    QStringList lastJobPage(int page) const
    {
        const int job = printer.lines().empty() ? 0 : printer.lines().back().job;
        return printer.pageTexts(job, page);
    }
    // The message boxes shown, as "title|text".
    QStringList shownBoxes() const
    {
        QStringList out;
        for (const auto& box : prompts.msgBoxes())
            out << box.request.title + "|" + box.request.text;
        return out;
    }

    vb::RecordingPrinter printer;
    vb::PrinterInstaller installPrinter{printer};
};

} // namespace printfixture
