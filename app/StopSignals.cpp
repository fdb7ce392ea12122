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
        if (sigwait(&stops, &signal) != 0) return;
        taken.store(signal);
        engine::Application::Quit();
        // A second signal while the program ends takes the default action, so that a stuck exit
        // can still be cut short. Every other thread blocks it: it is taken here and raised
        // again on this thread alone, once unblocked.
        if (sigwait(&stops, &signal) != 0) return;
        ::signal(signal, SIG_DFL);
        sigset_t again;
        sigemptyset(&again);
        sigaddset(&again, signal);
        pthread_sigmask(SIG_UNBLOCK, &again, nullptr);
        pthread_kill(pthread_self(), signal);
    }).detach();
}

}  // namespace app
