#include "app/StopSignals.h"

#include <signal.h>

#include <atomic>
#include <thread>

#include "engine/io/Application.h"

namespace app {
namespace {
std::atomic<int> taken{0};
}  // namespace

int StopSignalTaken() { return taken.load(); }

void TakeStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    if (pthread_sigmask(SIG_BLOCK, &stops, nullptr) != 0) return;
    std::thread([stops] {
        int signal = 0;
        // A second signal while the program ends takes the default action: a stuck exit can
        // still be cut short.
        if (sigwait(&stops, &signal) == 0) {
            taken.store(signal);
            engine::Application::Quit();
            sigset_t again;
            sigemptyset(&again);
            sigaddset(&again, signal);
            ::signal(signal, SIG_DFL);
            pthread_sigmask(SIG_UNBLOCK, &again, nullptr);
        }
    }).detach();
}

}  // namespace app
