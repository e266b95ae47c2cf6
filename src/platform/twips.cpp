/*
 * Converts between twips and pixels using a twips-per-pixel for each axis, taken from the primary
 * screen's logical dpi unless a test override above zero is set.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vb {
namespace {
double gOverrideX = 0;
double gOverrideY = 0;

double screenTpp(bool horizontal)
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return 15.0;
    const double dpi = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
    // At 96 dpi this is 1440 / 96 = 15; a missing screen or a non-positive dpi also gives 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
} // namespace

double TwipsPerPixelX() { return gOverrideX > 0 ? gOverrideX : screenTpp(true); }
double TwipsPerPixelY() { return gOverrideY > 0 ? gOverrideY : screenTpp(false); }

void OverrideTwipsPerPixel(double tppX, double tppY)
{
    gOverrideX = tppX;
    gOverrideY = tppY;
}

// Rounds to the nearest pixel: 100 twips at 15 a pixel is 6.67, giving 7.
int TwipsToPixelsX(double twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return int(std::lround(twips / TwipsPerPixelY())); }
float PixelsToTwipsX(int pixels) { return float(pixels * TwipsPerPixelX()); }
float PixelsToTwipsY(int pixels) { return float(pixels * TwipsPerPixelY()); }

} // namespace vb
