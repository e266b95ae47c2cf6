// One row of a window's layout table: a control as the window's designer placed it, in twips
// at the 1024 x 768 design size. The window builds its controls from these tables in order,
// which is also the order the scaling visits them.
#pragma once

#include "platform/form.h"

#include <cstdint>

namespace ui {

// The kinds of control are the form's own.
using CtlKind = vb::ControlKind;

enum class CtlAlign { Left, Right, Center };

struct LayoutRow {
    CtlKind kind;
    const char* name;      // the control's name, e.g. "cmdEnterTrans", "Label"
    int index;             // member index of a control array, -1 for a single control
    const char* container; // "" for the form itself, else the name of a frame or picture box
    int containerIndex;    // its member index, -1 for a single container
    const char* caption;   // design caption or text (UTF-8), "" for none
    float left, top, width, height; // twips, relative to the container (a line: X1, Y1, X2, Y2)
    bool visible;          // visible at design
    float fontSize = 0;    // 0: the window's font rules decide
    // The columns below are needed by a few controls only; the row modifiers of
    // mainwindow/mainlayout.h set them.
    const char* fontName = "";         // "": the window's font rules decide
    CtlAlign align = CtlAlign::Left;   // text alignment of a label
    int32_t backColor = -1;            // design back colour &HBBGGRR, -1 for the default
    bool opaque = false;               // a label paints its back colour (else transparent)
    bool enabled = true;               // enabled at design
    int maxLength = 0;                 // text box: most characters that can be typed, 0 no limit
    bool listOnly = false;             // combo box: a drop-down list, its text one of the items
};

} // namespace ui
