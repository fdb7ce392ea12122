#include "app/ServicesBoot.h"

#include "game/services/MyInternetCheckManager.h"
#include "game/services/ProgressSyncService.h"
#include "game/services/ServicesStartup.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "platform/Attribution.h"

namespace app {

void BootServices() {
    kit::ZelvoPrivacy::FinishPendingDeletionAtStart();
    game::ServicesStartup::BeforeFirstScene();
    // The stand-in phone's attribution SDK hands out a device id and an organic install's
    // attribution, as a phone's does once started.
    platform::Attribution::SetAdid("standin-adid-0001");
    platform::AttributionRecord organic;
    organic.trackerName = organic.network = "Organic";
    platform::Attribution::QueueAttributionAnswers({organic});
    // The kit's start-up component in "StartingScene" starts the kit's services, the ad service
    // among them (its "AdManager" step).
}

void AfterFirstScene() {
    kit::ThreadDispatcher::Init();
    game::MyInternetCheckManager::Bootstrap();
    game::ProgressSyncService::Init();
}

}  // namespace app
