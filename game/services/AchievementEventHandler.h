#pragma once
// Turns game events into achievement unlocks and steps. Counters that only the games service
// keeps are mirrored by credited counters in the preferences, so that a sign-in or a cloud
// restore sends only the difference. Nothing is sent while the player is not signed in.
#include <initializer_list>
#include <string_view>

#include "game/core/save/PlayerData.h"
#include "game/services/AchievementType.h"

namespace game {

class AchievementEventHandler {
public:
    static constexpr std::string_view HintsCreditedKey = "ach_hints_credited";
    static constexpr std::string_view BonusCreditedKey = "ach_bonus_credited";
    static constexpr std::string_view AgentCreditedKey = "ach_agent_credited";
    static constexpr std::string_view DailyCreditedKey = "ach_daily_credited";
    static constexpr std::string_view LevelCountKey = "ach_level_count";
    static constexpr std::string_view CoinsCreditedKey = "ach_coins_credited";
    static constexpr std::string_view PetCountKey = "ach_pet_count";
    static constexpr std::string_view NoHintStreakKey = "ach_no_hint_level_count";
    static constexpr std::string_view CoinsSeededKey = "ach_coins_seeded";

    static void OnAuthenticated();
    static void OnCloudRestored();
    // The first win of a main level (its level-order index).
    static void OnLevelCompleted(int levelNumber, bool usedHintThisLevel);
    static void OnHintUsed();
    static void OnTrickyCompleted();
    static void OnBonusCompleted();
    static void OnAgentDovirCompleted();
    static void OnDailyRewardClaimed();
    static void OnCoinsEarned(int amount);
    static void ReconcileLevelCount(int levelsCompleted);
    static void ReconcilePetCount(int unlockedPetCount);
    static void ReconcileCoins(int balance);
    static void ReconcileCounters(const PlayerData& data);

    // The pets whose unlocked set holds form 0 (the pet itself).
    static int UnlockedPetCount(const PlayerData& data);

private:
    using Types = std::initializer_list<AchievementType>;
    static void Credit(std::string_view key, long long amount, Types types);
    static void CreditUpTo(std::string_view key, long long total, Types types);
    static void CreditCoins(int amount);
};

}  // namespace game
