#pragma once
// The game's achievements; the value is also the key of the games-service id table.
#include <string_view>

namespace game {

enum class AchievementType : int {
    StartTheAdventure = 0,
    BackAlleyGenius = 1,
    FirstHint = 2,
    HintCurious = 3,
    TrickyChallenge = 4,
    First10 = 5,
    HintGatherer = 6,
    HintCollector = 7,
    HintMaster = 8,
    FiftyPuzzles = 9,
    DailyRewardI = 10,
    BonusExpert = 11,
    AgentMission = 12,
    HundredPuzzleGenius = 13,
    DailyRewardII = 14,
    AgentLegend = 15,
    PetLover = 16,
    PuzzleMaster = 17,
    CoinSaver = 18,
    CoinCollector = 19,
    CoinRich = 20,
};

inline constexpr int AchievementTypeCount = 21;

}  // namespace game
