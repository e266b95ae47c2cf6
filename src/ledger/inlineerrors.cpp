// What the inline errors of the panes share: each waits for its OK button, which keeps the focus
// while it shows.
#include "mainwindow/frmLedgr1024.h"

#include "platform/prompts.h"

#include <utility>

// One inline error shows at a time: one still showing in another pane is acknowledged as its OK
// would, else the two OK buttons would take the focus from each other without end.
void frmLedgr1024::AcknowledgeOtherErrors(QWidget* ok)
{
    const std::pair<QWidget*, void (frmLedgr1024::*)()> errors[] = {
        {cmdTransError, &frmLedgr1024::cmdTransError_Click}, {cmderror, &frmLedgr1024::cmderror_Click},
        {cmdBankerror, &frmLedgr1024::cmdBankerror_Click},   {cmdBkSterror, &frmLedgr1024::cmdBkSterror_Click},
        {cmdBudTransOK, &frmLedgr1024::cmdBudTransOK_Click},
    };
    for (const auto& [button, acknowledge] : errors)
        if (button != ok && !button->isHidden())
            (this->*acknowledge)();
}

void frmLedgr1024::KeepErrorFocus(QWidget* ok, bool beep)
{
    if (ok->isHidden())
        return;
    if (beep)
        vb::Beep();
    ok->setFocus();
}
