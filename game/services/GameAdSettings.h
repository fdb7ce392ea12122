#pragma once
// The ad settings the game ships (assets/config/ZelvoAdSettings.json): AdMob alone serves every
// format. While the ad SDK is the stand-in, the AdMob units are the SDK's published test units;
// the game's own unit ids replace them in the asset when a real SDK is built in.
#include <memory>

#include "kit/ads/ZelvoAdSettings.h"

namespace game {

class GameAdSettings {
public:
    static std::shared_ptr<const kit::ZelvoAdSettings> Create();
};

}  // namespace game
