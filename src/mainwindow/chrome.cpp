/*
 * Handles the window's own corner images and dragging. Each MouseMove handler lights its image and
 * puts some neighbours back to normal, and ChromeToNormal returns every lit picture to its normal
 * one. A picture counts as shown only when the label holds that very pixmap, compared by cache
 * key. The maximize image has two pairs, plain and Top, and lighting or unlighting keeps it within
 * its pair.
 */
#include "mainwindow/frmLedgr1024.h"

#include "platform/controlevents.h"
#include "platform/twips.h"


using namespace Module1Ledgr;

namespace {

// A null picture never counts as shown, so an empty label cannot match a picture that was never
// loaded.
bool shows(const QLabel* image, const QPixmap& picture)
{
    return !picture.isNull() && image->pixmap().cacheKey() == picture.cacheKey();
}

// A lit picture goes back to its normal one; any other picture stays.
void unlight(QLabel* image, const QPixmap& lit, const QPixmap& normal)
{
    if (shows(image, lit))
        image->setPixmap(normal);
}

} // namespace

void frmLedgr1024::connectChrome()
{
    using vb::ControlEvents;
    using vb::EventsOf;
    connect(EventsOf(imgDown), &ControlEvents::MouseMove, this, &frmLedgr1024::imgDown_MouseMove);
    connect(EventsOf(imgUp), &ControlEvents::MouseMove, this, &frmLedgr1024::imgUp_MouseMove);
    connect(EventsOf(imgMin), &ControlEvents::MouseMove, this, &frmLedgr1024::imgMin_MouseMove);
    connect(EventsOf(imgMax), &ControlEvents::MouseMove, this, &frmLedgr1024::imgMax_MouseMove);
    connect(EventsOf(imgClose), &ControlEvents::MouseMove, this, &frmLedgr1024::imgClose_MouseMove);
    connect(EventsOf(picBackground), &ControlEvents::MouseMove, this, &frmLedgr1024::picBackground_MouseMove);

    connect(EventsOf(imgMin), &ControlEvents::Click, this, &frmLedgr1024::imgMin_Click);
    connect(EventsOf(imgClose), &ControlEvents::Click, this, &frmLedgr1024::imgClose_Click);

    // The window is dragged by its background, its panes and the labels of the Label array.
    const auto drag = [this] { DragForm(*this); };
    connect(EventsOf(picBackground), &ControlEvents::MouseDown, this, drag);
    for (const vb::ControlArray<QLabel>* panes : {&picAccts, &pictransaction, &PicGrid, &Label})
        for (QLabel* w : *panes)
            connect(EventsOf(w), &ControlEvents::MouseDown, this, drag);
}

void frmLedgr1024::PlaceChrome()
{
    // Laid out right to left from the background's right edge, in twips. Close sits five pixels
    // in, and each next image sits one pixel left of the one before, all on close's top.
    const float px = float(vb::TwipsPerPixelX());
    setLeft(imgClose, Width(picBackground) - Width(imgClose) - 5 * px);
    setLeft(imgMax, Left(imgClose) - Width(imgMax) - px);
    setLeft(imgMin, Left(imgMax) - Width(imgMin) - px);
    setLeft(imgUp, Left(imgMin) - Width(imgUp) - px);
    setLeft(imgDown, Left(imgUp) - Width(imgDown) - px);
    setTop(imgClose, 5 * px);
    for (QLabel* image : {imgDown, imgUp, imgMax, imgMin})
        setTop(image, Top(imgClose));
}

void frmLedgr1024::imgDown_MouseMove()
{
    imgDown->setPixmap(DownHigh);
    imgUp->setPixmap(UpNorm);
}

void frmLedgr1024::imgUp_MouseMove()
{
    imgUp->setPixmap(UpHigh);
    imgDown->setPixmap(DownNorm);
    imgMin->setPixmap(MinNorm);
}

void frmLedgr1024::imgMin_MouseMove()
{
    imgMin->setPixmap(MinHigh);
    imgDown->setPixmap(DownNorm);
    unlight(imgMax, MaxHigh, MaxNorm);
    unlight(imgMax, MaxHighTop, MaxNormTop);
}

// Lights the image only from one of its two normal pictures, so a Top picture becomes the lit Top
// one.
void frmLedgr1024::imgMax_MouseMove()
{
    if (shows(imgMax, MaxNorm))
        imgMax->setPixmap(MaxHigh);
    else if (shows(imgMax, MaxNormTop))
        imgMax->setPixmap(MaxHighTop);
    imgClose->setPixmap(CloseNorm);
}

void frmLedgr1024::imgClose_MouseMove()
{
    imgClose->setPixmap(CloseHigh);
    unlight(imgMax, MaxHigh, MaxNorm);
    unlight(imgMax, MaxHighTop, MaxNormTop);
}

void frmLedgr1024::ChromeToNormal()
{
    unlight(imgDown, DownHigh, DownNorm);
    unlight(imgUp, UpHigh, UpNorm);
    unlight(imgMin, MinHigh, MinNorm);
    unlight(imgMax, MaxHigh, MaxNorm);
    unlight(imgMax, MaxHighTop, MaxNormTop);
    unlight(imgClose, CloseHigh, CloseNorm);
}

void frmLedgr1024::imgClose_Click()
{
    close(); // runs Form_Unload
}

void frmLedgr1024::imgMin_Click()
{
    showMinimized();
}
