// The fonts the windows and reports name, mapped onto the metric-compatible Liberation fonts
// that ship with the program (package fonts-liberation2).
//
// The cleared-transaction tick was character 252 of the Wingdings symbol font. That font does
// not ship here, and its character codes are not Unicode, so the tick is shown instead as the
// Unicode check mark U+2713 in the control's ordinary font: TickText() gives it, and
// IsTickText() also recognises character 252 in texts that still carry the symbol-font code.
#pragma once

#include <QString>

namespace vb {

// Installs the substitution table (Arial and MS Sans Serif -> Liberation Sans, Times New Roman
// -> Liberation Serif, Lucida Console -> Liberation Mono). Safe to call more than once.
void InstallFontSubstitutions();

// Makes the program's sans-serif face the application's font, so that message boxes and other
// windows without a font of their own read as the main window does, whatever face the system
// would give by default (with only the shipped fonts installed, that can be a fixed-pitch one).
void UseProgramFontForDialogs();

// The family a font name is drawn with after substitution and font matching.
QString ResolvedFontFamily(const QString& family);
// Whether `family` resolves to a fixed-pitch font (the printed reports need one for
// "Lucida Console").
bool ResolvesToFixedPitch(const QString& family = QStringLiteral("Lucida Console"));

// The printed line height, in ems, of a font whose stand-in has taller lines than the font
// itself, 0 for the others. Lucida Console lines are one em high, Liberation Mono's 1.13 em:
// at that height the 65-line pages of the 8-point landscape transaction list would not fit
// on the paper, so printing keeps the one-em line height of Lucida Console.
double PrintLineHeightEm(const QString& family);

// The tick shown for a cleared transaction.
QString TickText();
// Whether a caption is the tick (the check mark, or character 252 of the symbol font).
bool IsTickText(const QString& text);

} // namespace vb
