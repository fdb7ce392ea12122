#pragma once
// The Google Mobile Ads stand-in's app-state notices: the app went to the background or came
// back to the foreground. Listeners are called on the thread that raises the notice (the SDK's
// own thread on a device).
#include <functional>

namespace platform::gma {

enum class AppState { Background, Foreground };

class AppStateEventNotifier {
public:
    using Listener = std::function<void(AppState)>;

    // Answers a handle for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int handle);
    static int ListenerCount();

    // The app changed state (tests and the app's lifecycle bridge).
    static void Notify(AppState state);
    static void ResetForTests();
};

}  // namespace platform::gma
