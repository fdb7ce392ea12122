/*
 * Each function switches the engine first and notifies second, so the Background or Foreground
 * notice goes out only after the SetPaused call has returned.
 */
#include "app/AppLifecycle.h"

#include "platform/gma/AppStateEventNotifier.h"

namespace app {

void LeaveApp(engine::Engine& engine) {
    engine.SetPaused(true);
    platform::gma::AppStateEventNotifier::Notify(platform::gma::AppState::Background);
}

void ReturnToApp(engine::Engine& engine) {
    engine.SetPaused(false);
    platform::gma::AppStateEventNotifier::Notify(platform::gma::AppState::Foreground);
}

}  // namespace app
