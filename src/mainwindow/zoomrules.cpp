/*
 * Computes the zoom's factors and limits: a step down multiplies by kStep and a step up by its
 * reciprocal, while a jump raises either to a number of steps. KeepsFloor and LargestStepCount
 * hold the window to at least 800 x 600 pixels, FitsScreen holds it within the screen, and
 * SizeStaysInRange holds each control size within 1 to 32,767 pixels.
 */
#include "mainwindow/zoomrules.h"

#include <cmath>

namespace zoom {

namespace {
constexpr double kLargestPixels = 32767;
} // namespace

float DownFactor(bool jump, int steps)
{
    return jump ? float(std::pow(double(kStep), double(steps))) : kStep;
}

float UpFactor(bool jump, int steps)
{
    const float up = 1.0f / kStep;
    return jump ? float(std::pow(double(up), double(steps))) : up;
}

bool KeepsFloor(float width, float height, float f, double tppX, double tppY)
{
    return width * f / float(tppX) >= 800.0f && height * f / float(tppY) >= 600.0f;
}

bool FitsScreen(float width, float height, float f, double screenWidth, double screenHeight)
{
    return width * f <= float(screenWidth) && height * f <= float(screenHeight);
}

int LargestStepCount(float width, float height, double tppX, double tppY)
{
    int n = 1;
    // The loop tries n = 1, 2, … and stops at the first count that breaks the floor, so n - 1 is
    // the last count that kept it; when even one step breaks it, the loop never runs and 0 comes
    // back.
    while (std::pow(double(kStep), n) * width / tppX >= 800 && std::pow(double(kStep), n) * height / tppY >= 600)
        ++n;
    return n - 1;
}

bool SizeStaysInRange(double twips, float f, double tpp)
{
    const double before = std::fabs(twips) / tpp;
    const double after = std::fabs(twips * double(f)) / tpp;
    if (after > kLargestPixels)
        return false;
    // Only a size that rounded to at least 1 pixel and would round to 0 is refused; one already
    // under 1 pixel may stay there.
    return !(std::lround(before) >= 1 && std::lround(after) < 1);
}

} // namespace zoom
