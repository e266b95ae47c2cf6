/*
 * Tests the main window's chrome images at its top right: where PlaceChrome puts them in twips at
 * two pixel densities, how hovering lights one image and puts its neighbours back, what the
 * minimise and close images do, and which right-button presses start a window drag. Before each
 * test the fixture copies the Blue pictures, creates the data folder, opens the settings file,
 * sets the theme and loads the background. This makes the Norm, High and Top pictures exist to
 * compare against.
 */
#include "support/windowfixture_appear.h"

using namespace Module1Ledgr;

namespace {

class Chrome : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        copyPictures({"Blue"});
        QDir().mkpath(dataFolder());
        GenInfoFile.open(genInfoPath(), 236);
        Theme = QStringLiteral("Blue");
        w.BackgroundPic();
        // imgMax starts on its full-size picture so the hover test can check that it keeps that
        // size state.
        w.imgMax->setPixmap(w.MaxNormTop);
    }
    void hover(QLabel* image) { sendMouse(image, QEvent::MouseMove); }

    frmLedgr1024 w;
};

} // namespace

TEST_F(Chrome, PlaceChromeLinesTheButtonsUpAtTheTopRight)
{
    struct Case {
        double twipsPerPixel;
        float down, up, min, max, close, top;
    };
    // At 15 twips per pixel the images sit 330 twips apart (13485, 13815, ...) and 75 twips, 5
    // pixels, from the top; at 12 the step is 327 and the top 60, again 5 pixels.
    for (const Case& c : {Case{15, 13485, 13815, 14145, 14475, 14805, 75},
                          Case{12, 13512, 13839, 14166, 14493, 14820, 60}}) {
        SCOPED_TRACE(c.twipsPerPixel);
        // The scaling is overridden before each PlaceChrome so the positions are recomputed for
        // that density.
        vb::OverrideTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
        w.PlaceChrome();
        EXPECT_EQ(w.Left(w.imgDown), c.down);
        EXPECT_EQ(w.Left(w.imgUp), c.up);
        EXPECT_EQ(w.Left(w.imgMin), c.min);
        EXPECT_EQ(w.Left(w.imgMax), c.max);
        EXPECT_EQ(w.Left(w.imgClose), c.close);
        for (QLabel* image : {w.imgDown, w.imgUp, w.imgMin, w.imgMax, w.imgClose})
            EXPECT_EQ(w.Top(image), c.top);
    }
}

TEST_F(Chrome, HoverLightsAButtonAndPutsBackOnlyItsNeighbours)
{
    hover(w.imgUp);
    EXPECT_TRUE(shows(w.imgUp, w.UpHigh));
    hover(w.imgMin); // imgUp stays lit
    EXPECT_TRUE(shows(w.imgMin, w.MinHigh));
    EXPECT_TRUE(shows(w.imgUp, w.UpHigh));
    hover(w.imgDown);
    EXPECT_TRUE(shows(w.imgDown, w.DownHigh));
    // Only the hovered image's neighbours are put back: imgUp, next to imgDown, returns to normal
    // while imgMin, two away, stays lit.
    EXPECT_TRUE(shows(w.imgUp, w.UpNorm));
    EXPECT_TRUE(shows(w.imgMin, w.MinHigh));

    // imgMax keeps its size state: the full-size pictures at full size.
    hover(w.imgClose);
    EXPECT_TRUE(shows(w.imgClose, w.CloseHigh));
    hover(w.imgMax);
    EXPECT_TRUE(shows(w.imgMax, w.MaxHighTop));
    EXPECT_TRUE(shows(w.imgClose, w.CloseNorm));
    w.imgClose->setPixmap(w.CloseHigh);
    hover(w.imgMax); // already lit: unchanged, imgClose still put back
    EXPECT_TRUE(shows(w.imgMax, w.MaxHighTop));
    EXPECT_TRUE(shows(w.imgClose, w.CloseNorm));
    hover(w.imgMin);
    // Moving to imgMin puts its neighbour imgMax back to the full-size normal picture, not the
    // zoomed-out one.
    EXPECT_TRUE(shows(w.imgMax, w.MaxNormTop));

    // Zoomed out, and the background puts every lit button back.
    w.imgMax->setPixmap(w.MaxNorm);
    hover(w.imgMax);
    EXPECT_TRUE(shows(w.imgMax, w.MaxHigh));
    hover(w.imgUp);
    w.imgClose->setPixmap(w.CloseHigh);
    sendMouse(w.picBackground, QEvent::MouseMove);
    EXPECT_TRUE(shows(w.imgDown, w.DownNorm));
    EXPECT_TRUE(shows(w.imgUp, w.UpNorm));
    EXPECT_TRUE(shows(w.imgMin, w.MinNorm));
    EXPECT_TRUE(shows(w.imgMax, w.MaxNorm));
    EXPECT_TRUE(shows(w.imgClose, w.CloseNorm));
}

TEST_F(Chrome, CloseRunsTheUnloadAndMinimiseMinimises)
{
    w.show();
    w.ErrorPending = 1; // the chrome ignores the input lock
    click(w.imgMin);
    EXPECT_TRUE(w.isMinimized());

    w.showNormal();
    click(w.imgClose);
    EXPECT_FALSE(w.isVisible());
    // Closing runs the unload, which closes the settings file the fixture opened.
    EXPECT_FALSE(GenInfoFile.isOpen());
}

TEST_F(Chrome, OnlyTheBackgroundPanesAndLabelArrayStartADrag)
{
    // A press that starts a drag is taken by the window; any other goes to the control.
    struct Case {
        const char* what;
        QWidget* widget;
        QPoint at;
        bool drags;
    };
    // A point on the background that lies under the close image, so the press lands where chrome
    // covers the background.
    const QPoint onClose = w.imgClose->geometry().center();
    const Case cases[] = {
        {"background", w.picBackground, QPoint(2, 2), true},
        {"label of the array", w.Label[102], QPoint(2, 2), true},
        {"pane", w.pictransaction[2], QPoint(1, 1), true},
        {"another label", w.lblMemo, QPoint(2, 2), false},
        {"chrome image over the background", w.picBackground, onClose, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.widget, nullptr);
        QMouseEvent press(QEvent::MouseButtonPress, c.at, c.widget->mapToGlobal(QPointF(c.at)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(c.widget, &press);
        // The press counts as taken by the window only when it was accepted; an ignored press is
        // left for the control.
        EXPECT_EQ(press.isAccepted(), c.drags);
    }
}
