// A start that measures itself: when the environment variable QB_EXIT_AFTER_FIRST_FRAME is 1,
// the program writes "first frame painted" and a line break to its standard output as soon as
// the main window's first frame is on the screen, and then closes the main window as the close
// button does. The start-up benchmark runs the program this way; a normal start never sets it.
#pragma once

namespace mainwin {

// Reads the variable once; when it is 1, watches the application for the main window's first
// paint. Call after the QApplication exists and before the main window is shown.
void ArmFirstFrameExit();

} // namespace mainwin
