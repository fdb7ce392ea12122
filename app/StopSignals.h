#pragma once
// SIGINT and SIGTERM end the program as closing the window does: the running mode sees the
// quit request at its next frame and returns, and main then stops the back end and closes the
// store. The signals are taken by a thread of their own (sigwait), never by a handler in the
// middle of a frame; every thread started afterwards inherits the mask that keeps them off it.
// A second one while the program ends ends it at once, by the signal's default action.
namespace app {

// Call before any other thread is started. The back-end command takes the signals itself and
// does not call this.
void TakeStopSignals();

// The stop signal taken (SIGINT or SIGTERM); 0 while none came.
int StopSignalTaken();

}  // namespace app
