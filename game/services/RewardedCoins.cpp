/*
 * Plugs the coin ad into the inventory bar at load time and runs the offer itself: click sound,
 * availability check, ad, then payment in the ad's callback.
 */
#include "game/services/RewardedCoins.h"

#include <utility>

#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/services/FirebaseController.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"

namespace game {
namespace {

// The inventory bar's coin button offers this ad.
[[maybe_unused]] const bool inventoryCoinAdInstalled = [] {
    // The amount is given as a function, not a number, so it can be read when needed.
    Inventory::coinAd() = {&FirebaseController::GetGivingBulbAmountForRewardedAd,
                           [](engine::Vector3 from) { RewardedCoins::Offer("LevelIn", std::nullopt, from); }};
    return true;
}();

}  // namespace

void RewardedCoins::Offer(const std::string& placement, std::optional<std::string> source, engine::Vector3 from) {
    AudioManager::PlayButton();
    // The connection check, which may raise the notice, runs only when no ad is ready.
    if (!MyAdManager::IsRewardedAdReady() && !NetworkPopup::Instance().CheckConnection(true)) return;
    MyAdManager::ShowRewardedAd(
        MyAdManager::AdType::c_rewarded_inventory,
        [placement, from](bool watched) {
            // An ad that was not watched to its reward pays nothing and tells no listener.
            if (!watched) return;
            CommonCoinAnimator::Reward(FirebaseController::GetGivingBulbAmountForRewardedAd(), from);
            if (!MyAdManager::OnRewardedWatched.empty()) MyAdManager::OnRewardedWatched.Invoke(placement);
        },
        std::move(source));
}

}  // namespace game
