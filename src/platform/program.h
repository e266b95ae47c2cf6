// Ending the program: every window goes at once, none running its own unload handler, and the
// event loop ends. The end is queued, so it also ends a program whose event loop has not
// started yet (a window closed during start-up).
#pragma once

#include <functional>

namespace vb {

void EndProgram();

// For tests: what ends the event loop in place of quitting the application (an empty
// function goes back to quitting it). The windows are hidden all the same.
void SetProgramEnder(std::function<void()> ender);

} // namespace vb
