// The zoom buttons of the chrome: imgDown shrinks the window one step of 0.93, imgUp grows it one
// step, imgMax jumps between full size and the smallest size that keeps 800 x 600 pixels. Every
// zoom rescales all controls, places the calendars again, centres the window and scrolls the
// register so its last rows show.
#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/zoomrules.h"
#include "platform/system.h"

using namespace Module1Ledgr;

namespace {

bool Shows(const QLabel* image, const QPixmap& picture)
{
    return !picture.isNull() && image->pixmap().cacheKey() == picture.cacheKey();
}

bool ScalesFont(vb::ControlKind kind)
{
    using K = vb::ControlKind;
    return kind == K::CommandButton || kind == K::TextBox || kind == K::ComboBox || kind == K::ListBox ||
           kind == K::Label || kind == K::OptionButton || kind == K::CheckBox;
}

// Whether scaling by f keeps every control, font and grid column a size the window can show:
// within 32,767 pixels, and never below 1 pixel. A step that would not is refused whole.
bool StepKeepsSizes(const vb::Form& form, float f)
{
    const double tppX = vb::Screen::TwipsPerPixelX(), tppY = vb::Screen::TwipsPerPixelY();
    for (int i = 0; i < form.controlCount(); ++i) {
        const vb::ControlRecord& r = form.control(i);
        const QWidget* w = r.widget();
        if (!w || r.kind == vb::ControlKind::Line || r.kind == vb::ControlKind::MonthCalendar ||
            r.kind == vb::ControlKind::Timer || r.kind == vb::ControlKind::Other)
            continue;
        if (!zoom::SizeStaysInRange(r.geometry.Width, f, tppX) || !zoom::SizeStaysInRange(r.geometry.Height, f, tppY))
            return false;
        if (ScalesFont(r.kind) && !zoom::SizeStaysInRange(vb::FontSize(w) * 20.0, f, tppY))
            return false;
        if (const auto* grid = qobject_cast<const FlexGrid*>(w))
            for (int c = 0; c < grid->Cols(); ++c)
                if (!zoom::SizeStaysInRange(grid->ColWidth(c), f, tppX) || grid->ColWidth(c) * double(f) > 32767)
                    return false;
    }
    return true;
}

} // namespace

void frmLedgr1024::ZoomBy(float f)
{
    ColWidthsCaptured = false;
    ScaleControls(f, f, *this);
    Move(Left(), Top(), Width() * f, Height() * f);
    PlaceCalendars();
}

void frmLedgr1024::ScrollRegisterAfterZoom()
{
    flxgdtrans->setTopRow(TransFile.count() > 8 ? flxgdtrans->Rows() - 8 : 1);
}

void frmLedgr1024::imgDown_Click()
{
    const float f = zoom::DownFactor(ZoomFromMax == 1, ZoomStep);
    if (zoom::KeepsFloor(Width(), Height(), f, vb::Screen::TwipsPerPixelX(), vb::Screen::TwipsPerPixelY()) &&
        StepKeepsSizes(*this, f)) {
        imgMax->setPixmap(MaxNorm);
        hide();
        ZoomBy(f);
        if (ZoomFromMax == 0)
            ++ZoomStep;
        CenterForm(*this);
        imgMax->setPixmap(MaxNorm);
    }
    show();
    ScrollRegisterAfterZoom(); // on the shown window, whose rows now have their new heights
}

void frmLedgr1024::imgUp_Click()
{
    const float f = zoom::UpFactor(ZoomFromMax == 1, ZoomStep);
    if (zoom::FitsScreen(Width(), Height(), f, vb::Screen::Width(), vb::Screen::Height()) &&
        StepKeepsSizes(*this, f)) {
        hide();
        ZoomBy(f);
        ZoomStep = ZoomFromMax == 0 ? int16_t(ZoomStep - 1) : int16_t(0);
        CenterForm(*this);
    }
    imgMax->setPixmap(ZoomStep == 0 ? MaxNormTop : MaxNorm);
    show();
    ScrollRegisterAfterZoom(); // on the shown window, whose rows now have their new heights
}

void frmLedgr1024::imgMax_Click()
{
    if (Shows(imgMax, MaxHigh)) {
        ZoomFromMax = 1;
        imgUp_Click();
        // A jump the screen refused leaves the window where it was.
        imgMax->setPixmap(ZoomStep == 0 ? MaxNormTop : MaxNorm);
        ZoomFromMax = 0;
    } else if (Shows(imgMax, MaxHighTop)) {
        ZoomFromMax = 1;
        ZoomStep = int16_t(zoom::LargestStepCount(Width(), Height(), vb::Screen::TwipsPerPixelX(),
                                                  vb::Screen::TwipsPerPixelY()));
        const float widthBefore = Width();
        if (ZoomStep > 0)
            imgDown_Click();
        if (Width() == widthBefore)
            ZoomStep = 0; // nothing was scaled: the window is still at full size
        imgMax->setPixmap(ZoomStep > 0 ? MaxNorm : MaxNormTop);
        ZoomFromMax = 0;
    }
}
