#pragma once
// The ad settings the game ships, read from their asset (assets/config/ZelvoAdSettings.json,
// the one the start-up scene hands to the kit): AdMob alone serves every format. While the ad
// SDK is the stand-in, the asset turns on AdMob's test mode, so the units are the SDK's published
// test units; the game's own unit ids go into the asset when a real SDK is built in.
#include <memory>

#include "kit/ads/ZelvoAdSettings.h"

namespace game {

class GameAdSettings {
public:
    // The asset's settings; null (after an error line) when it is missing or cannot be read, so
    // that the ad service stays off rather than run on values that are not the shipped ones.
    static std::shared_ptr<const kit::ZelvoAdSettings> Create();
};

}  // namespace game
