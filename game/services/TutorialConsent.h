#pragma once
// The player's answer to "tutorial hints?", which the levels and the level map read.
#include <string_view>

namespace game {

class TutorialConsent {
public:
    static constexpr std::string_view TutorialKey = "tutorial_on";

    // True when "tutorial_on" holds 1 or is absent (not asked yet), false for anything else;
    // read from the preferences on every call.
    static bool IsTutorialsOn();
};

}  // namespace game
