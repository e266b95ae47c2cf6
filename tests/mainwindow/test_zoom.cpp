#include "support/windowfixture_appear.h"

#include "mainwindow/frmabout.h"
#include "mainwindow/zoomrules.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace Module1Ledgr;

namespace {

// The real start over the shipped data on a screen of 1024 x 768 pixels (or another).
class Zoom : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        copyShippedData();
    }
    void start(int16_t showSample = 0)
    {
        writeGenInfo(genInfo(showSample, "Blue").bytes());
        w = std::make_unique<frmLedgr1024>();
        w->Form_Load();
        w->show();
    }
    void down() { click(w->imgDown); }
    void up() { click(w->imgUp); }
    // The user moves onto the full-size button, which lights it, and clicks.
    void max()
    {
        sendMouse(w->imgMax, QEvent::MouseMove);
        click(w->imgMax);
    }
    QSize pixels() const
    {
        return {int(std::lround(w->Width() / 15)), int(std::lround(w->Height() / 15))};
    }

    std::unique_ptr<frmLedgr1024> w;
};

// The register as the screen shows it (what was painted and scrolled into the window) and as
// it draws itself afresh.
QImage Shown(QWidget* view)
{
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
    return view->screen()
        ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage Drawn(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(ZoomRules, FactorsFloorAndSizes)
{
    EXPECT_EQ(zoom::DownFactor(false, 5), 0.93f);
    EXPECT_EQ(double(zoom::DownFactor(false, 0)), 0.9300000071525574);
    EXPECT_EQ(zoom::UpFactor(false, 5), 1.0f / 0.93f);
    EXPECT_EQ(zoom::DownFactor(true, 2), float(double(0.93f) * double(0.93f)));
    EXPECT_EQ(zoom::UpFactor(true, 2), float(std::pow(double(1.0f / 0.93f), 2.0)));

    // 1013 x 702 pixels shrink twice and no more; 800 x 600 not at all.
    EXPECT_EQ(zoom::LargestStepCount(15195, 10530, 15, 15), 2);
    EXPECT_EQ(zoom::LargestStepCount(12000, 9000, 15, 15), 0);
    EXPECT_TRUE(zoom::KeepsFloor(15195 * 0.93f, 10530 * 0.93f, 0.93f, 15, 15));
    EXPECT_FALSE(zoom::KeepsFloor(15195 * 0.8649f, 10530 * 0.8649f, 0.93f, 15, 15));
    EXPECT_TRUE(zoom::FitsScreen(15195 * 0.93f, 10530 * 0.93f, 1 / 0.93f, 15360, 11520));
    EXPECT_FALSE(zoom::FitsScreen(15195, 10530, 1 / 0.93f, 15360, 11520));

    struct Case {
        double twips;
        float f;
        bool fits;
    };
    const Case cases[] = {
        {15, 0.93f, true},         // 1 pixel stays 1 pixel
        {8, 0.93f, false},         // 1 pixel would round to none
        {5, 0.93f, true},          // nothing stays nothing
        {0, 0.93f, true},
        {32767 * 15, 1.0f, true},  // the widest a window may be
        {32767 * 15, 1 / 0.93f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoom::SizeStaysInRange(c.twips, c.f, 15), c.fits) << c.twips << " x " << c.f;
}

TEST_F(Zoom, StepsDownToTheFloorAndBackUpToTheScreen)
{
    start();
    const float w0 = w->Width(), h0 = w->Height();
    ASSERT_EQ(pixels(), QSize(1013, 702));
    const float buttonLeft = w->Left(w->cmdAcctOptions);
    const float fontSize = vb::FontSize(w->cmdAcctsA[0]);

    down();
    EXPECT_EQ(ZoomStep, 1);
    EXPECT_EQ(w->Width(), w0 * 0.93f);
    EXPECT_EQ(w->Height(), h0 * 0.93f);
    EXPECT_EQ(w->Left(w->cmdAcctOptions), buttonLeft * 0.93f);
    EXPECT_NEAR(vb::FontSize(w->cmdAcctsA[0]), fontSize * 0.93f, 0.01);
    EXPECT_TRUE(shows(w->imgMax, w->MaxNorm));
    EXPECT_TRUE(w->isVisible());

    down();
    EXPECT_EQ(ZoomStep, 2);
    EXPECT_EQ(pixels(), QSize(876, 607));
    EXPECT_EQ(NavFontSize, int16_t(std::lround(fontSize * 0.93f * 0.93f)));
    EXPECT_EQ(w->flxgdtrans->RowHeight(1), NavFontSize * 35);

    const float w2 = w->Width();
    down(); // 565 pixels high: refused
    EXPECT_EQ(ZoomStep, 2);
    EXPECT_EQ(w->Width(), w2);
    EXPECT_TRUE(w->isVisible());

    up();
    EXPECT_EQ(ZoomStep, 1);
    EXPECT_TRUE(shows(w->imgMax, w->MaxNorm));
    up();
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_TRUE(shows(w->imgMax, w->MaxNormTop));
    EXPECT_NEAR(w->Width(), w0, 0.5);
    EXPECT_NEAR(w->Left(w->cmdAcctOptions), buttonLeft, 0.5);
    up(); // at full size the screen refuses a larger window
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_NEAR(w->Width(), w0, 0.5);
}

TEST_F(Zoom, FullSizeButtonJumpsToTheSmallestStepAndBack)
{
    start();
    const float w0 = w->Width();
    click(w->imgMax); // not lit: nothing happens
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_EQ(w->Width(), w0);

    max();
    EXPECT_EQ(ZoomStep, 2);
    EXPECT_EQ(w->ZoomFromMax, 0);
    EXPECT_EQ(w->Width(), w0 * zoom::DownFactor(true, 2));
    EXPECT_TRUE(shows(w->imgMax, w->MaxNorm));

    max();
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_NEAR(w->Width(), w0, 0.5);
    EXPECT_TRUE(shows(w->imgMax, w->MaxNormTop));
}

TEST_F(Zoom, OnAScreenOf800By600NothingShrinks)
{
    vb::Screen::OverrideSizePixels(800, 600);
    start();
    const float w0 = w->Width();
    down();
    max();
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_EQ(w->Width(), w0);
    EXPECT_TRUE(shows(w->imgMax, w->MaxNormTop));
}

TEST_F(Zoom, AfterAZoomPanesCalendarsAndDialogsLineUp)
{
    start();
    down();
    down();
    // The members of each pane family still lie on one another.
    for (const vb::ControlArray<QLabel>* family : {&w->picAccts, &w->pictransaction, &w->PicGrid}) {
        const QLabel* first = (*family)[1];
        for (QLabel* member : *family) {
            EXPECT_EQ(w->Left(member), w->Left(first)) << qPrintable(member->objectName());
            EXPECT_EQ(w->Top(member), w->Top(first)) << qPrintable(member->objectName());
        }
    }
    // Each menu frame stays under its button.
    EXPECT_NEAR(w->Left(w->Frame[0]) - w->Left(w->cmdAcctOptions), 60 * 0.8649, 0.5);
    EXPECT_NEAR(w->Left(w->framehc[0]) - w->Left(w->cmdHelpButtton), 60 * 0.8649, 0.5);

    // Calendars: the register's above its box a tenth into the pane, the entry pane's to the
    // left of their boxes.
    const float px = 15;
    vb::MonthCalendar* view = w->caldate[9];
    EXPECT_EQ(w->Left(view), w->Left(w->PicGrid[1]) + w->Width(w->PicGrid[1]) / 10);
    vb::MonthCalendar* entry = w->caldate[0];
    EXPECT_EQ(w->Left(entry),
              w->Left(w->cmbDate[0]) + w->Left(w->pictransaction[1]) - w->Width(entry) - 4 * px);
    EXPECT_EQ(w->Top(entry),
              w->Top(w->cmbDate[0]) + w->Top(w->pictransaction[1]) - w->Height(entry) / 4);

    // A dialog opened now is scaled by the same two steps.
    frmAbout about;
    about.Form_Load();
    EXPECT_NEAR(about.Width(), 7245 * double(zoom::DownFactor(true, 2)), 1);
}

TEST_F(Zoom, TheRegisterShowsItsTopRowWholeAfterALoadAndEachZoom)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(screen.width());
        vb::Screen::OverrideSizePixels(screen.width(), screen.height());
        ZoomStep = 0;
        start(1); // the sample set's checking account holds 51 transactions
        ASSERT_GT(TransFile.count(), 8);
        FlexGrid* g = w->flxgdtrans;
        // After the load the last transaction stands at the top, whole.
        QCoreApplication::processEvents();
        EXPECT_EQ(g->TopRow(), w->RegLastRow);
        EXPECT_EQ(g->rowViewportPosition(g->TopRow() - g->FixedRows()), 0);
        g->setTopRow(1);
        // After each zoom the register shows its last rows, the shorter rows included, as far
        // as its scroll range reaches.
        for (int step = 1; step <= 2; ++step) {
            down();
            QCoreApplication::processEvents();
            const int end = g->verticalScrollBar()->maximum() + g->FixedRows();
            EXPECT_EQ(g->TopRow(), std::min(g->Rows() - 8, end)) << step;
            const int last = g->model()->rowCount() - 1;
            EXPECT_LE(g->rowViewportPosition(last) + g->rowHeight(last), g->viewport()->height()) << step;
            EXPECT_EQ(g->rowViewportPosition(g->TopRow() - g->FixedRows()), 0) << step;
        }
    }
}

// Savings holds 8 transactions: it opens with its last one as high as the scroll range lets it
// go, and a zoom then scrolls the register back to its first row, whole on the screen too.
TEST_F(Zoom, TheZoomUpButtonAtFullSizeLeavesTheRegistersTopRowWhole)
{
    start(1);
    FlexGrid* accounts = w->flxgdBankAcct;
    int savings = 0;
    for (int r = 1; r < accounts->Rows() && !savings; ++r)
        savings = accounts->TextMatrix(r, 0) == QLatin1String("Sample Savings") ? r : 0;
    ASSERT_GT(savings, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(accounts->viewport(), Qt::LeftButton, {},
                      QPoint(accounts->columnWidth(0) / 2,
                             accounts->rowViewportPosition(savings - 1) + accounts->rowHeight(savings - 1) / 2));
    QCoreApplication::processEvents();
    ASSERT_EQ(TransFile.count(), 8);
    FlexGrid* g = w->flxgdtrans;
    ASSERT_GT(g->verticalScrollBar()->value(), 0);

    up();
    QCoreApplication::processEvents();
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_EQ(g->rowViewportPosition(0), 0);
    EXPECT_TRUE(Shown(g->viewport()) == Drawn(g->viewport())) << "the screen still shows rows scrolled by another height";
}

TEST_F(Zoom, AStepThatWouldShrinkAControlToNothingIsRefused)
{
    start();
    w->setWidth(w->Label[61], 8); // about half a pixel: one step more would leave none
    const float w0 = w->Width();
    down();
    EXPECT_EQ(ZoomStep, 0);
    EXPECT_EQ(w->Width(), w0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Zoom, TheAccountCaptionBesideTheEntryHeadingIsReadWholeAtEveryStep)
{
    start(1);
    QLabel* caption = w->Label[62];
    ASSERT_EQ(caption->text(), "Sample Checking Checking Account");
    const auto whole = [caption] {
        caption->grab(); // drawn as on the screen
        return QFontMetricsF(caption->font()).horizontalAdvance(caption->text()) <= caption->contentsRect().width();
    };
    EXPECT_TRUE(whole());
    const qreal fullSize = caption->font().pointSizeF();
    down();
    EXPECT_TRUE(whole());
    down();
    EXPECT_TRUE(whole());
    EXPECT_LT(caption->font().pointSizeF(), fullSize);
    up();
    up();
    EXPECT_TRUE(whole());
    EXPECT_NEAR(caption->font().pointSizeF(), fullSize, 0.5);

    // A short caption keeps the heading's full size.
    caption->setText("Cash Checking Account");
    EXPECT_TRUE(whole());
    EXPECT_GT(caption->font().pointSizeF(), fullSize);
}
