#include "game/flow/level/EndScreenInterstitial.h"

#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/services/FirebaseController.h"

namespace game {

bool EndScreenInterstitial::IsDue() {
    return FirebaseController::GetInterstitialMode() == "B" &&
           DataManager::currentLevel() >= FirebaseController::GetFirstInterstitialLevel() &&
           MyAdManager::IsInterstitialReady();
}

void EndScreenInterstitial::Open(engine::AsyncOperation heldEndScreen, MyAdManager::LoadingSceneAfterInterstitial afterAd) {
    if (!IsDue()) {
        heldEndScreen.setAllowSceneActivation(true);
        return;
    }
    // The ad rules call back only when no ad may be shown at all: the held screen then opens.
    MyAdManager::ShowInterstitial(
        [heldEndScreen](bool) mutable {
            engine::Time::setTimeScale(1);
            heldEndScreen.setAllowSceneActivation(true);
        },
        afterAd);
}

}  // namespace game
