#pragma once
// The interstitial between a finished level and its end screen (interstitial mode "B"): the
// end-of-level icon, the level transition and the success panel hand their held end-screen
// load here once their own wait is over.
#include "engine/core/SceneManager.h"
#include "game/services/MyAdManager.h"

namespace game {

class EndScreenInterstitial {
public:
    // Mode "B", the current level index at least the first interstitial level, and an
    // interstitial ready.
    static bool IsDue();
    // Shows the interstitial when one is due (the ad rules then pass through the ad scene to
    // the end screen of `afterAd`); otherwise lets the held load `heldEndScreen` activate.
    static void Open(engine::AsyncOperation heldEndScreen, MyAdManager::LoadingSceneAfterInterstitial afterAd);
};

}  // namespace game
