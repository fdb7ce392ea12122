#pragma once
// The game's analytics of level play: one tracked play (which level of which kind, since when,
// and what happened in it) and the level events. Every operation catches and logs its own
// errors; the event is then lost and the game goes on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/AnalyticsParameter.h"

namespace game {

class LevelAnalytics {
public:
    using Parameters = std::vector<kit::SdkParameter>;

    // Level kinds: the values of "level_type".
    static constexpr std::string_view Main = "main";
    static constexpr std::string_view Action = "action";
    static constexpr std::string_view Logic = "logic";
    static constexpr std::string_view Bonus = "bonus";
    static constexpr std::string_view Tricky = "tricky";
    static constexpr std::string_view Borrick = "borrick";

    // A story level opened from the map, the next button or the home and pets start buttons.
    // For a logic or bonus level only the tracked play is closed: the offer screen reports
    // the start when the player accepts (OfferedLevelStarted).
    static void StoryLevelStarted(int level);
    static void OfferedLevelStarted();
    static void ActionLevelStarted();
    static void LevelRestarted();
    // Sends "c_complete_level" once per tracked play.
    static void LevelWon();
    static void LevelFailed();
    static void HintUsed();
    static void Skipped(std::string_view source);
    static void MissChance();
    // Coins spent in the tracked play; nothing while none is open.
    static void CoinsSpent(int amount);
    static void RewardedWatched();
    static void InterstitialWatched();

    // The parameters in the given order, through the game's event sender.
    static void Send(std::string_view eventName, const Parameters& parameters);

    // The player's place in the level order, and the kind of the level on screen.
    static std::string StoryLevel();
    static std::string CurrentType();
    // At least four digits, zero-padded: 7 gives "0007", 12345 stays "12345".
    static std::string Level(int number);
    static int CurrentNumber(std::string_view type);
    static int HintCount();

    static void ResetForTests();
};

}  // namespace game
