// The Help menu (cmdHC 0 to 7) and the fourteen "?" buttons (cmdHelp 1 to 14), each of which
// opens the help window on the topic of the pane it stands in.
#include "mainwindow/frmLedgr1024.h"

#include "calculator/frmcalculator.h"
#include "mainwindow/buttonface.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/frmtip.h"
#include "mainwindow/openers.h"
#include "mainwindow/startsettings.h"

using namespace Module1Ledgr;

void frmLedgr1024::cmdHC_Click(int Index)
{
    framehc[0]->hide();
    for (QPushButton* item : cmdHC)
        mainwin::SetFace(item, AcctsANorm);

    switch (Index) {
    case 0: {
        const QString caption = cmdHC[0]->text();
        if (caption == QLatin1String("Hide Help"))
            ShowHelpButtons(false);
        else if (caption == QLatin1String("Show Help"))
            ShowHelpButtons(true);
        WriteGenInfo();
        break;
    }
    case 1:
        CalcFromMenu = 1;
        frmCalculator::OpenFromMenu(this);
        break;
    case 2:
        mainwin::OpenUserManual();
        break;
    case 3:
        SwitchDataSet();
        break;
    case 4:
        TipRequested = 0;
        frmTip::ShowTip(this);
        break;
    case 5:
        mainwin::OpenWebPage(mainwin::VideosAddress());
        break;
    case 6:
        frmAbout::ShowAbout(this);
        break;
    case 7:
        for (int i = 1; i <= 9; ++i)
            pictransaction[i]->hide();
        pictransaction[2]->show();
        break;
    default:
        break;
    }
}

// The three places that tell whether the help buttons show agree: the first Help item's caption,
// HelpShownText and ShowHelp of the settings record (which the caller writes).
void frmLedgr1024::ShowHelpButtons(bool on)
{
    HelpShownText = on ? QStringLiteral("True") : QStringLiteral("False");
    cmdHC[0]->setText(on ? QStringLiteral("Hide Help") : QStringLiteral("Show Help"));
    tGenInfo.ShowHelp = on ? 1 : 0;
    for (QPushButton* button : cmdHelp)
        button->setVisible(on);
    if (!on)
        return;
    // Each form shows only its own topics: the search form its search help, entry its four.
    if (SearchView == 1) {
        for (int i : {11, 2, 4, 5})
            cmdHelp[i]->hide();
    } else if (SearchView == 0) {
        cmdHelp[10]->hide();
    }
}

// The Help item "Sample Accts" or "My Account": the other data set opens with its budget period.
void frmLedgr1024::SwitchDataSet()
{
    TransMode = 0;
    QPushButton* item = cmdHC[3];
    const QString caption = item->text();
    bool toSample;
    if (caption == QLatin1String("Sample Accts"))
        toSample = true;
    else if (caption == QLatin1String("My Account"))
        toSample = false;
    else
        return;

    const bool wasSample = SampleMode;
    const int16_t wasShown = tGenInfo.ShowSample;
    SampleMode = toSample;
    tGenInfo.ShowSample = toSample ? 1 : 0;
    if (!WriteGenInfo()) {
        // The choice could not be kept: the set in use stays, as the message said nothing was done.
        SampleMode = wasSample;
        tGenInfo.ShowSample = wasShown;
        return;
    }
    item->setText(toSample ? QStringLiteral("My Account") : QStringLiteral("Sample Accts"));
    if (!toSample)
        changecolor();
    cmbPeriod->setListIndex(mainwin::PeriodIndexOf(tGenInfo, toSample));
    Myaccts();
}

void frmLedgr1024::cmdHelp_Click(int Index)
{
    TipIndex = Index;
    TipRequested = 1;
    frmTip::ShowTip(this);
    TipRequested = 0;
}
