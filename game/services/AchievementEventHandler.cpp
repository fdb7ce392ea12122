/*
 * Turns game events and saved progress into unlocks and steps at AchievementManager. Most step
 * events credit their steps at once and move a counter in the preferences forward by the same
 * amount. The Reconcile methods compare such a counter with a total from the player's progress and
 * send what is missing, which is how steps missed while signed out can be caught up. A total at or
 * below its counter sends no steps and leaves the counter alone.
 */
#include "game/services/AchievementEventHandler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/AchievementManager.h"
#include "game/services/CoreAccess.h"
#include "game/services/PlayGamesStats.h"

namespace game {
namespace {

using A = AchievementType;
// The types in one list share a counter and get the same steps. A type added to a list later is
// therefore not given the steps already counted.
constexpr std::initializer_list<A> HintTypes{A::HintCurious, A::HintGatherer, A::HintCollector, A::HintMaster};
constexpr std::initializer_list<A> BonusTypes{A::BonusExpert};
constexpr std::initializer_list<A> AgentTypes{A::AgentMission, A::AgentLegend};
constexpr std::initializer_list<A> DailyTypes{A::DailyRewardI, A::DailyRewardII};
constexpr std::initializer_list<A> LevelTypes{A::First10, A::FiftyPuzzles, A::HundredPuzzleGenius, A::PuzzleMaster};
constexpr std::initializer_list<A> CoinTypes{A::CoinSaver, A::CoinCollector, A::CoinRich};

int Counter(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0); }

// Counters stay in the int range of the preference store however much is credited.
int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetCounter(std::string_view key, long long value) { engine::PlayerPrefs::SetInt(key, Clamp(value)); }

int HintsOpened(const PlayerData& data) {
    long long n = 0;
    for (const auto& [level, hints] : data.hintsOpened) n += static_cast<long long>(hints.Count());
    return Clamp(n);
}

int BonusCompleted(const PlayerData& data) {
    int n = 0;
    for (int index : data.completedLevels)
        if (CoreAccess::PeekLevelNameByIndex(index).starts_with("Bonus")) ++n;
    return n;
}

}  // namespace

void AchievementEventHandler::Credit(std::string_view key, long long amount, Types types) {
    // When signed out, the counter stays where it is too, so that a later reconcile can still find
    // the difference.
    if (amount <= 0 || !AchievementManager::IsAuthenticated()) return;
    int steps = Clamp(amount);
    for (A t : types) AchievementManager::Increment(t, steps);
    SetCounter(key, static_cast<long long>(Counter(key)) + steps);
}

// With 3 credited and a total of 5 this credits 2 and the counter ends at 5. A total of 2 gives
// -1, which Credit ignores.
void AchievementEventHandler::CreditUpTo(std::string_view key, long long total, Types types) {
    Credit(key, total - Counter(key), types);
}

// Neither checks the sign-in nor moves the counter; both are left to the callers.
void AchievementEventHandler::CreditCoins(int amount) {
    for (A t : CoinTypes) AchievementManager::Increment(t, amount);
}

void AchievementEventHandler::OnAuthenticated() {
    try {
        const PlayerData& pd = CoreAccess::playerData();
        if (pd.LastReachedLevel() >= 1) AchievementManager::Unlock(A::StartTheAdventure);
        // The level reached does not count as completed: a last reached level of 12 gives 11.
        ReconcileLevelCount(pd.LastReachedLevel() - 1);
        ReconcileCoins(pd.Coins());
        ReconcileCounters(pd);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Achievement sync on sign-in failed. ") + e.what());
    }
    // Stands outside the try, so it also runs when the sync above stopped part way with an
    // exception that was caught.
    PlayGamesStats::SignedIn();
}

void AchievementEventHandler::OnCloudRestored() {
    try {
        const PlayerData& pd = CoreAccess::playerData();
        ReconcileLevelCount(pd.LastReachedLevel() - 1);
        ReconcileCoins(pd.Coins());
        ReconcilePetCount(UnlockedPetCount(pd));
        ReconcileCounters(pd);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Achievement sync after cloud restore failed. ") + e.what());
    }
}

void AchievementEventHandler::OnLevelCompleted(int levelNumber, bool usedHintThisLevel) {
    if (levelNumber == 1) AchievementManager::Unlock(A::StartTheAdventure);
    // A win with a hint leaves the count as it is, neither raising nor clearing it. From the fifth
    // win without a hint onwards, each further one asks for the unlock again.
    if (usedHintThisLevel) return;
    int streak = Clamp(static_cast<long long>(Counter(NoHintStreakKey)) + 1);
    engine::PlayerPrefs::SetInt(NoHintStreakKey, streak);
    if (streak >= 5) AchievementManager::Unlock(A::BackAlleyGenius);
}

void AchievementEventHandler::OnHintUsed() {
    AchievementManager::Unlock(A::FirstHint);
    Credit(HintsCreditedKey, 1, HintTypes);
}

void AchievementEventHandler::OnTrickyCompleted() { AchievementManager::Unlock(A::TrickyChallenge); }
void AchievementEventHandler::OnBonusCompleted() { Credit(BonusCreditedKey, 1, BonusTypes); }
void AchievementEventHandler::OnAgentDovirCompleted() { Credit(AgentCreditedKey, 1, AgentTypes); }
void AchievementEventHandler::OnDailyRewardClaimed() { Credit(DailyCreditedKey, 1, DailyTypes); }

void AchievementEventHandler::OnCoinsEarned(int amount) {
    if (amount <= 0 || !AchievementManager::IsAuthenticated()) return;
    CreditCoins(amount);
    SetCounter(CoinsCreditedKey, static_cast<long long>(Counter(CoinsCreditedKey)) + amount);
}

void AchievementEventHandler::ReconcileLevelCount(int levelsCompleted) {
    if (!AchievementManager::IsAuthenticated()) return;
    int credited = Counter(LevelCountKey);
    if (levelsCompleted <= credited) return;
    // With 8 credited and 11 completed, 3 steps go to each level type and the counter is then set
    // to 11.
    int diff = Clamp(static_cast<long long>(levelsCompleted) - credited);
    for (A t : LevelTypes) AchievementManager::Increment(t, diff);
    engine::PlayerPrefs::SetInt(LevelCountKey, levelsCompleted);
}

void AchievementEventHandler::ReconcilePetCount(int unlockedPetCount) {
    if (!AchievementManager::IsAuthenticated()) return;
    int credited = Counter(PetCountKey);
    if (unlockedPetCount <= credited) return;
    AchievementManager::Increment(A::PetLover, unlockedPetCount - credited);
    engine::PlayerPrefs::SetInt(PetCountKey, unlockedPetCount);
}

// The total here is the coins held now, not the coins ever earned. With 500 credited, a balance of
// 300 sends nothing, while 620 sends 120 and moves the counter to 620.
void AchievementEventHandler::ReconcileCoins(int balance) {
    if (!AchievementManager::IsAuthenticated()) return;
    // A balance already seeded as credited earns nothing for the coins held then.
    if (!engine::PlayerPrefs::HasKey(CoinsCreditedKey) && Counter(CoinsSeededKey) == 1)
        engine::PlayerPrefs::SetInt(CoinsCreditedKey, balance);
    int credited = Counter(CoinsCreditedKey);
    if (balance <= credited) return;
    CreditCoins(Clamp(static_cast<long long>(balance) - credited));
    engine::PlayerPrefs::SetInt(CoinsCreditedKey, balance);
}

void AchievementEventHandler::ReconcileCounters(const PlayerData& data) {
    int hints = HintsOpened(data);
    if (hints >= 1) AchievementManager::Unlock(A::FirstHint);
    CreditUpTo(HintsCreditedKey, hints, HintTypes);
    CreditUpTo(BonusCreditedKey, BonusCompleted(data), BonusTypes);
    // The active level does not count as completed, so level 4 gives a total of 3. Widening before
    // the subtraction keeps it from overflowing.
    CreditUpTo(AgentCreditedKey, static_cast<long long>(data.activeActionLevel) - 1, AgentTypes);
    // This total is read from the preferences, not from the data passed in.
    CreditUpTo(DailyCreditedKey, engine::PlayerPrefs::GetInt("DR_LastRewardDay", 0), DailyTypes);
}

int AchievementEventHandler::UnlockedPetCount(const PlayerData& data) {
    int n = 0;
    for (const auto& [pet, forms] : data.unlockedPets)
        if (forms.Contains(0)) ++n;
    return n;
}

}  // namespace game
