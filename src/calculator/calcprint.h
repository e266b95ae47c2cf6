// Prints the calculator tape on the installed printer (vb::printer()), laid out by
// LayoutCalcTape: the set-up, then each page's lines at their places, then the end of the job.
#pragma once

#include <QString>
#include <QStringList>

struct CalcPrintOutcome {
    bool printed = false;
    QString error;   // why the tape was not printed (empty when it was)
    QString pdfFile; // the PDF written when there was no printer to print on
    bool noPrinter = false; // nothing to print on, not even a PDF file
};

CalcPrintOutcome PrintCalcTape(const QStringList& tape);
