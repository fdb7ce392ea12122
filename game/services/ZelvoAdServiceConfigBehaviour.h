#pragma once
// The game's hooks on the kit's ad-service configuration: banners from "first_banner_level"
// on, interstitials only once the pause after a rewarded ad has passed and at the interval the
// player's progress gives, the music muted while an ad holds the sound, and the app-open ad
// switches and gaps from the remote values. The kit applies it when its configuration exists.
#include "kit/ads/IZelvoAdServiceConfigApplier.h"

namespace game {

class ZelvoAdServiceConfigBehaviour : public kit::IZelvoAdServiceConfigApplier {
public:
    // Seconds between two interstitials while no interval controller exists.
    static constexpr int FallbackInterstitialIntervalSeconds = 60;

    void Apply(kit::ZelvoAdServiceConfig& config) override;

    // Hands the game's hooks to the kit, before the ad service starts, and the app-open ads'
    // start and marks to the ad service.
    static void Register();
};

}  // namespace game
