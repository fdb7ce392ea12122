// The stop signals: the first asks the program to quit, a second one during a stuck exit ends
// it at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/StopSignals.h"

namespace {

// Waits for the condition for at most `seconds`.
template <class F>
bool SignalWaitWithin(double seconds, F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An exit that never ends by itself (a wait that hangs), after the first signal was taken.
[[noreturn]] void StuckExitSignalledTwice() {
    app::TakeStopSignals();
    kill(getpid(), SIGTERM);
    if (!SignalWaitWithin(10, [] { return app::StopSignalTaken() == SIGTERM; })) _exit(3);
    kill(getpid(), SIGTERM);
    SignalWaitWithin(10, [] { return false; });
    _exit(0);
}

TEST(StopSignalsDeathTest, ASecondSignalCutsAStuckExitShort) {
    EXPECT_EXIT(StuckExitSignalledTwice(), testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
