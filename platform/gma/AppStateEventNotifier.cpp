#include "platform/gma/AppStateEventNotifier.h"

#include <map>
#include <mutex>
#include <vector>

namespace platform::gma {
namespace {

struct Listeners {
    std::mutex lock;
    std::map<int, AppStateEventNotifier::Listener> byHandle;
    int next = 1;
};

Listeners& State() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

int AppStateEventNotifier::Subscribe(Listener listener) {
    std::lock_guard hold(State().lock);
    const int handle = State().next++;
    State().byHandle[handle] = std::move(listener);
    return handle;
}

void AppStateEventNotifier::Unsubscribe(int handle) {
    std::lock_guard hold(State().lock);
    State().byHandle.erase(handle);
}

int AppStateEventNotifier::ListenerCount() {
    std::lock_guard hold(State().lock);
    return static_cast<int>(State().byHandle.size());
}

void AppStateEventNotifier::Notify(AppState state) {
    std::vector<Listener> listeners;
    {
        std::lock_guard hold(State().lock);
        for (const auto& [handle, listener] : State().byHandle) listeners.push_back(listener);
    }
    for (const Listener& listener : listeners)
        if (listener) listener(state);
}

void AppStateEventNotifier::ResetForTests() {
    std::lock_guard hold(State().lock);
    State().byHandle.clear();
}

}  // namespace platform::gma
