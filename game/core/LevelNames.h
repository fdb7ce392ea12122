#pragma once
// What a level's scene name says about it.
#include <optional>
#include <string_view>

namespace game {

class LevelNames {
public:
    // The number of a "Level<N>" scene: the leading digits after "Level", so that the variant
    // scenes ("Level4_nonInv", "Level2_new", "Level9_New") key texts and hints off their
    // level. Nothing for names that do not begin "Level", contain "Tricky", or have no digit.
    static std::optional<int> MainLevelNumber(std::string_view sceneName);
    // Same, as the scene router stores it: 0 for a "Level" name without a number.
    static std::optional<int> MainLevelNumberOrZero(std::string_view sceneName);
};

}  // namespace game
