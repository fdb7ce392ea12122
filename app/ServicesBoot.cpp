#include "app/ServicesBoot.h"

#include "game/services/ServicesStartup.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"

namespace app {

void BootServices() {
    game::ServicesStartup::BeforeFirstScene();
    platform::Analytics::Initialize();
    platform::RemoteConfig::FetchAndActivate();
    platform::AdNetwork::Initialize();
}

}  // namespace app
