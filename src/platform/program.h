// Ending the program: every window goes at once, none running its own unload handler, and the
// event loop ends with the status given (the program's exit status). The end is queued, so it
// also ends a program whose event loop has not started yet (a window closed during start-up),
// and never from inside the handler that asks for it.
#pragma once

#include <functional>

namespace vb {

void EndProgram(int status = 0);

// For tests: what ends the event loop in place of quitting the application, given the status
// (an empty function goes back to quitting it). The windows are hidden all the same.
void SetProgramEnder(std::function<void(int status)> ender);

} // namespace vb
