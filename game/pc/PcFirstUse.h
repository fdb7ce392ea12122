#pragma once
// Three things the player does once, kept in the preferences (1 = done), which decide whether
// the mouse control mode guides the player: the mouse tutorial closed once, closed in a scene
// that needs a mouse gesture, and a phone motion used where the motion guide was shown.
#include <string_view>

namespace game {

class PcFirstUse {
public:
    static constexpr const char* MouseIntro = "pc_first_mouse_intro";
    static constexpr const char* MouseNeeded = "pc_first_mouse_needed";
    static constexpr const char* Phone = "pc_first_phone";

    // The stored integer is exactly 1 (absent reads as 0).
    static bool Done(std::string_view what);
    // Stores 1 and saves the preferences at once.
    static void Mark(std::string_view what);
};

}  // namespace game
