// Twips (1440 an inch) are the unit of every window and control geometry; they become pixels
// only where geometry is applied to a widget. 15 twips a pixel at 96 dots an inch.
#pragma once

#include <QColor>
#include <cstdint>

namespace vb {

// Twips per pixel of the primary screen (from its logical dpi); 15 when there is no screen.
double TwipsPerPixelX();
double TwipsPerPixelY();
// For tests and benchmarks: fix the twips per pixel (0 goes back to the screen's).
void OverrideTwipsPerPixel(double tppX, double tppY);

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
float PixelsToTwipsX(int pixels);
float PixelsToTwipsY(int pixels);

// Colour values are written &HBBGGRR: blue, green and red bytes.
inline QColor FromVbColor(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline uint32_t ToVbColor(const QColor& c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

} // namespace vb
