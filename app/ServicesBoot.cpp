#include "app/ServicesBoot.h"

#include "engine/tasks/Task.h"
#include "game/services/ServicesStartup.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/core/ThreadDispatcher.h"
#include "platform/AdNetwork.h"

namespace app {

void BootServices() {
    game::ServicesStartup::BeforeFirstScene();
    // Until the kit's start-up scheduler takes the services over at program start, Firebase
    // starts here: the app and its defaults, then the first fetch.
    engine::Forget([]() -> engine::Task<> { co_await kit::ZelvoFirebaseService::InitializeAsync(); }(), "Firebase start");
    platform::AdNetwork::Initialize();
}

void AfterFirstScene() { kit::ThreadDispatcher::Init(); }

}  // namespace app
