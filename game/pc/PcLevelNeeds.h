#pragma once
// What a level scene needs on a desktop-class device instead of phone motion or multi-touch:
// the controls menu simulates the phone needs (a shake, a turn, a turn by hand), the radial
// hold menu stands in for the mouse needs (a pinch, several things held at once). The table
// itself, with how to add a level, is in PcLevelNeeds.cpp.
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace game {

class PcLevelNeeds {
public:
    enum class Need : std::int32_t {
        None = 0,
        Shake = 1,
        TurnRight = 2,
        TurnLeft = 3,
        UpsideDown = 4,
        ByHand = 5,  // a turn to an angle the player chooses, on the tilt slider
        Pinch = 6,
        Together = 7,  // several things touched at the same time
    };

    // Exact, case-sensitive scene names as the level order names them.
    static const std::unordered_map<std::string, Need>& ByScene();
    // The table's lines as written, a scene listed twice included (the map keeps the first).
    static std::span<const std::pair<const char*, Need>> Lines();

    // None for a name that is not in the table.
    static Need Of(std::string_view sceneName);
    static bool IsPhone(Need need) { return need >= Need::Shake && need <= Need::ByHand; }
    static bool IsMouse(Need need) { return need == Need::Pinch || need == Need::Together; }
};

}  // namespace game
