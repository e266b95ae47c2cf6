/*
 * Defines the shared calculator, zoom and theme variables, and the window procedures.
 * ScaleToScreen turns ZoomStep and the screen's size into one factor across and one down, passes
 * both to ScaleControls, then moves the window by the same factors. CenterForm places a window
 * from the screen's size alone.
 */
#include "mainwindow/module1ledgr.h"

#include "platform/system.h"

#include <cmath>

namespace Module1Ledgr {

QString AppPath;
QString Theme;

QString CalcValue;
int CalcCancelled = 0;
int CalcFromMenu = 0;
int AllowNegAmt = 0;

int16_t ZoomStep = 0;
bool ColWidthsCaptured = false;
std::array<std::array<int16_t, 11>, 4> GridColWidths{};
QString NavFontName;
int16_t NavFontSize = 0;
bool NavFontBold = false;
std::array<int32_t, 4> SavedMenuLeft{};

void DragForm(vb::Form& window)
{
    vb::ReleaseCapture();
    vb::StartWindowDrag(&window);
}

void ScaleToScreen(vb::Form& window)
{
    // Each zoom step shrinks by 0.93: ZoomStep 2 gives about 0.865, and ZoomStep -1 gives about
    // 1.075.
    const double z = std::pow(double(0.93f), double(ZoomStep));
    const float x = float(z * vb::Screen::Width() / 15360.0);
    const float y = float(z * vb::Screen::Height() / 11520.0);
    const float left = window.Left();
    const float top = window.Top();
    const float width = window.Width();
    const float height = window.Height();
    ScaleControls(x, y, window);
    window.Move(left * x, top * y, width * x, height * y);
}

void CenterForm(vb::Form& window)
{
    window.setLeft(float((vb::Screen::Width() - double(window.Width())) / 2.0));
    window.setTop(float((0.95 * vb::Screen::Height() - double(window.Height())) / 2.0));
}

} // namespace Module1Ledgr
