#pragma once
// Starting the program again as a fresh process. On Linux the process replaces itself with its
// own executable (/proc/self/exe) and the arguments it was started with (/proc/self/cmdline):
// no shell, and no path or argument from anywhere else. The stand-ins' reset (tests) switches
// to recording the requests instead.
#include <string>

namespace platform {

class AppProcess {
public:
    // Does not return when the restart happens; throws std::runtime_error when it cannot.
    static void Restart();

    // --- test controls ---
    static void SetRecordOnly(bool record);
    static void SetRestartFailure(std::string message);  // a recorded restart throws it
    static int RestartRequests();
    static void ResetForTests();  // recording, no failure, no requests
};

}  // namespace platform
