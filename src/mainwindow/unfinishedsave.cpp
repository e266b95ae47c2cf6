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

// What the user typed or chose in every box and list of the window, and where its grids were
// scrolled, put back after the panes were filled again. A choice whose entry is gone stays as
// the refill left it.
class KeptEntries {
public:
    explicit KeptEntries(QWidget& window)
    {
        for (vb::ComboBox* box : window.findChildren<vb::ComboBox*>())
            lists_.push_back({box, box->Text(), box->ListIndex() >= 0});
        for (vb::TextBox* box : window.findChildren<vb::TextBox*>())
            boxes_.push_back({box, box->Text()});
        for (FlexGrid* grid : window.findChildren<FlexGrid*>())
            grids_.push_back({grid, grid->TopRow()});
    }
    void putBack() const
    {
        for (const List& l : lists_)
            if (l.box && (l.box->Text() != l.text || (l.box->ListIndex() >= 0) != l.chosen))
                l.box->RestoreShown(l.text, l.chosen);
        for (const auto& [box, text] : boxes_)
            if (box && box->Text() != text)
                box->setText(text);
        for (const auto& [grid, top] : grids_)
            if (grid && grid->TopRow() != top && top < grid->Rows())
                grid->setTopRow(top);
    }

private:
    struct List {
        QPointer<vb::ComboBox> box;
        QString text;
        bool chosen;
    };
    std::vector<List> lists_;
    std::vector<std::pair<QPointer<vb::TextBox>, QString>> boxes_;
    std::vector<std::pair<QPointer<FlexGrid>, int>> grids_;
};

// The user's actions in the main window, except the chrome's close and minimise, so that the
// program can always be left.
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
    // A control of the main window itself: not a message box or another window it opened (the
    // message of a failed undo must close at its OK).
    bool inWindow(QObject* target) const
    {
        auto* widget = qobject_cast<QWidget*>(target);
        return widget && widget != window_.imgClose && widget != window_.imgMin && widget->window() == &window_;
    }

    frmLedgr1024& window_;
    bool busy_ = false; // the undo and the reading again are not themselves watched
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
            ReadAgainFromFiles(false);
        return true;
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e.message);
        return false;
    }
}

void frmLedgr1024::ReadAgainFromFiles(bool listStatementAgain)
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
    if (StatementView == 1 && listStatementAgain)
        OpenTransBankState();
    ShowGridForm(gridShown);
    kept.putBack();
    ShowPeriodTransferAmount();
}
