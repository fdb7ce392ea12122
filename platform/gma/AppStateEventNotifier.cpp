/*
 * Keeps app-state listeners under integer handles and calls them on the thread that calls Notify.
 * One mutex guards the map and the handle counter. Handles only grow, so listeners are called in
 * the order they subscribed.
 */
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

Listeners& appStateListeners() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

int AppStateEventNotifier::Subscribe(Listener listener) {
    std::lock_guard hold(appStateListeners().lock);
    const int handle = appStateListeners().next++;
    appStateListeners().byHandle[handle] = std::move(listener);
    return handle;
}

void AppStateEventNotifier::Unsubscribe(int handle) {
    std::lock_guard hold(appStateListeners().lock);
    appStateListeners().byHandle.erase(handle);
}

int AppStateEventNotifier::ListenerCount() {
    std::lock_guard hold(appStateListeners().lock);
    return static_cast<int>(appStateListeners().byHandle.size());
}

void AppStateEventNotifier::Notify(AppState state) {
    std::vector<Listener> listeners;
    {
        // The lock covers only the copying. A listener may then subscribe or unsubscribe without
        // deadlock, but one removed during the round can still get this notice.
        std::lock_guard hold(appStateListeners().lock);
        for (const auto& [handle, listener] : appStateListeners().byHandle) listeners.push_back(listener);
    }
    for (const Listener& listener : listeners)
        if (listener) listener(state);
}

void AppStateEventNotifier::ResetForTests() {
    std::lock_guard hold(appStateListeners().lock);
    // The counter is kept, so a handle from before the reset cannot remove a newer listener.
    appStateListeners().byHandle.clear();
}

}  // namespace platform::gma
