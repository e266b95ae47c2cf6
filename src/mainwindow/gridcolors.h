// The colours the windows mark rows and texts with (values written &HBBGGRR).
#pragma once

#include "platform/twips.h"

namespace colors {

inline const QColor Highlight = vb::FromVbColor(0xE1FFFF); // the chosen or current row, warnings
inline const QColor Chosen = vb::FromVbColor(0xB7FEFF);    // a category, card or account picked
inline const QColor White = vb::FromVbColor(0xFFFFFF);
inline const QColor Black = vb::FromVbColor(0x000000);
inline const QColor Red = vb::FromVbColor(0x0000FF);        // heading rows

} // namespace colors
