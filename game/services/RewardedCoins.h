#pragma once
// The coin ad of the level and map buttons: asked for when an ad is ready or the device is
// online (offline, the network notice shows and nothing is asked); a granted ad pays the
// remote coin amount from the button, through the scene's coin animator or at once where it
// has none, then tells the optional rewarded-watched listeners the placement.
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

class RewardedCoins {
public:
    // `placement`: the name the watched listeners get ("LevelIn", "Map"); `source`: the
    // analytics source ("level_in", "map"; none: the ad type's own); `from`: where the coins start flying.
    static void Offer(const std::string& placement, std::optional<std::string> source, engine::Vector3 from);
};

}  // namespace game
