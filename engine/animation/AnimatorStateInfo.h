#pragma once
#include <string>
#include <string_view>

namespace engine {

// What an animator layer is playing. A copy: it does not follow the animator afterwards.
struct AnimatorStateInfo {
    std::string name;           // empty when nothing plays
    float normalizedTime = 0;   // whole part: loops done; keeps growing past 1 in a clip that does not loop
    float length = 0;           // seconds one pass of the state takes at its own speed
    bool loop = false;
    float speed = 1;            // the state's speed
    float speedMultiplier = 1;  // from the state's speed parameter, else 1

    // The state's name, alone or after the layer ("Base Layer.walk").
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        constexpr std::string_view layer = "Base Layer.";
        return stateName.size() == layer.size() + name.size() && stateName.substr(0, layer.size()) == layer &&
               stateName.substr(layer.size()) == name;
    }
};

}  // namespace engine
