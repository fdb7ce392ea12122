#pragma once
// The player leaving the app and coming back, as the phone tells it: the engine pauses and
// resumes (the components' pause calls), and the ad SDK hears that the app went to the
// background and returned to the foreground, as the SDK notices it itself on a phone. The
// app-open ads listen to the latter.
#include "engine/core/Engine.h"

namespace app {

void LeaveApp(engine::Engine& engine);
void ReturnToApp(engine::Engine& engine);

}  // namespace app
