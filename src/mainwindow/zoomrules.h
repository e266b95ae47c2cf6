// The arithmetic of the main window's zoom: the step factor 0.93 in single precision, the floor
// of 800 x 600 pixels, the screen as the ceiling, and the sizes a step may give a control.
#pragma once

namespace zoom {

constexpr float kStep = 0.93f;

// The factor of a step down (or, for a jump, of `steps` steps at once).
float DownFactor(bool jump, int steps);
// The factor of a step up (or, for a jump, back up by `steps` steps at once).
float UpFactor(bool jump, int steps);

// Whether a window of width x height twips scaled by f still measures 800 x 600 pixels.
bool KeepsFloor(float width, float height, float f, double tppX, double tppY);
// Whether it still fits the screen (all in twips).
bool FitsScreen(float width, float height, float f, double screenWidth, double screenHeight);
// The most steps down that keep the floor (0 when not even one does).
int LargestStepCount(float width, float height, double tppX, double tppY);

// Whether a size of `twips` scaled by f stays a size a window can have: at most 32,767 pixels,
// and not less than 1 pixel unless it was less already.
bool SizeStaysInRange(double twips, float f, double tpp);

} // namespace zoom
