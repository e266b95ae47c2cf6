// Captions that must be read whole, such as the current account's name and kind beside the entry
// pane's heading: a caption wider than its label is drawn in a smaller size of its font, never
// larger than the size the label's height gives it at the window's scale, so that it keeps up
// with every zoom step.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace mainwin {

// The largest size, from fullPoints down in half points (to 6 at the least), in which `text`
// fits `widthPx` pixels.
float FittedPointSize(QFont font, const QString& text, int widthPx, float fullPoints);

// From now on the label draws its caption whole. Its present font size and height are taken
// as the full size and the height that goes with it.
void KeepCaptionWhole(QLabel* label);

} // namespace mainwin
