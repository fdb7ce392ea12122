#pragma once
// The game's ad events. A rewarded ad watched for a reward mini-game is reported once the
// mini-game knows what it paid; a report still pending goes out short with the next rewarded
// ad. Each operation catches and logs its own errors.
#include <string_view>

namespace game {

class AdAnalytics {
public:
    static constexpr std::string_view Minigame = "minigame";

    static void Rewarded(std::string_view source);
    static void MinigameReward(std::string_view minigame, std::string_view multiplier);
    static void Interstitial(std::string_view result);
    static void Immersive(std::string_view action);

    static void ResetForTests();
};

}  // namespace game
