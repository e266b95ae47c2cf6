// A save that failed, and whose own undo failed too, leaves its journal and the files half
// saved. Nothing may read them so: the undo is tried again at the user's next action in the
// window (a press, a key, the wheel, a drop), before that action reaches any pane, and
// everything the window shows is then read again from the files as they are back.
#include "mainwindow/frmLedgr1024.h"

#include "platform/recordcommit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

using namespace Module1Ledgr;

namespace {

// What the user typed or chose in every box and list of the window, put back after the panes
// were filled again. A choice whose entry is gone stays as the refill left it.
class KeptEntries {
public:
    explicit KeptEntries(QWidget& window)
    {
        for (vb::ComboBox* box : window.findChildren<vb::ComboBox*>())
            lists_.push_back({box, box->Text()});
        for (vb::TextBox* box : window.findChildren<vb::TextBox*>())
            boxes_.push_back({box, box->Text()});
    }
    void putBack() const
    {
        for (const auto& [box, text] : lists_)
            if (box && box->Text() != text)
                box->setText(text);
        for (const auto& [box, text] : boxes_)
            if (box && box->Text() != text)
                box->setText(text);
    }

private:
    std::vector<std::pair<QPointer<vb::ComboBox>, QString>> lists_;
    std::vector<std::pair<QPointer<vb::TextBox>, QString>> boxes_;
};

// The user's actions in the main window (its own controls and the popups they open), except
// the chrome's close and minimise, so that the program can always be left.
class UnfinishedSaveWatch : public QObject {
public:
    explicit UnfinishedSaveWatch(frmLedgr1024& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* target, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        if (!vb::UnfinishedSaveLeft() || busy_ || !inWindow(target))
            return false;
        busy_ = true;
        const bool goOn = window_.UndoUnfinishedSaveFirst();
        busy_ = false;
        return !goOn;
    }

private:
    bool inWindow(QObject* target) const
    {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || widget == window_.imgClose || widget == window_.imgMin)
            return false;
        for (; widget; widget = widget->parentWidget())
            if (widget == &window_)
                return true;
        return false;
    }

    frmLedgr1024& window_;
    bool busy_ = false; // the message of a failed undo is not itself watched
};

} // namespace

void frmLedgr1024::watchForUnfinishedSave()
{
    qApp->installEventFilter(new UnfinishedSaveWatch(*this));
}

bool frmLedgr1024::UndoUnfinishedSaveFirst()
{
    try {
        if (vb::UndoUnfinishedSave())
            ReadAgainFromFiles();
        return true;
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e.message);
        return false;
    }
}

void frmLedgr1024::ReadAgainFromFiles()
{
    const KeptEntries kept(*this);
    try {
        if (CurBankNum >= 1 && CurBankNum <= BankFile.count())
            MakeAccountCurrent(CurBankNum);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e.message);
    }
    int gridShown = 1;
    for (int i = 1; i <= 4; ++i)
        if (PicGrid[i] && !PicGrid[i]->isHidden())
            gridShown = i;
    TotAllBankAccts();
    OpenTransPayeeFiles();
    Budget();
    if (gridShown == 2)
        OpenTransBudget();
    if (StatementView == 1)
        OpenTransBankState();
    ShowGridForm(gridShown);
    kept.putBack();
    ShowPeriodTransferAmount();
}
