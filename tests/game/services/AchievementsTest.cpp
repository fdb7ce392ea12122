/*
 * Drives the achievement and game-event code against a recording games service and checks which
 * unlocks, increments and event batches reach it. A test first prepares player data, preferences
 * and the sign-in outcome, then signs in, because progress made earlier is credited during that
 * sign-in. Credited totals are kept in PlayerPrefs beside the steps sent, so the tests compare the
 * two and repeat calls to show that nothing is credited twice. Game events take a separate path
 * through PlayGamesStats, which holds them while a sign-in is still running.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "platform/GamesService.h"
#include "platform/RemoteConfig.h"
#include "support/ServicesFixture.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/AndroidAchievementService.h"

namespace {

using game::AchievementEventHandler;
using game::AchievementManager;
using game::AchievementType;
using platform::GamesService;

// Reads results back by achievement type, translating it to the service's id first. Id
// dereferences the lookup without a check, so pass it only types that have an id.
class AchievementsTest : public test::ServicesTest {
protected:
    static std::string Id(AchievementType t) { return *game::AndroidAchievementService::GetId(t); }
    static int Steps(AchievementType t) { return GamesService::StepsFor(Id(t)); }
    static bool Unlocked(AchievementType t) {
        const auto& u = GamesService::Unlocks();
        return std::find(u.begin(), u.end(), Id(t)) != u.end();
    }
    // The default of -99 tells a key that was never written from one that holds 0.
    static int Pref(std::string_view key) { return engine::PlayerPrefs::GetInt(key, -99); }
    // Signs in with no delay; the two frames let the answer arrive and the first crediting run.
    // Set up player data and preferences before calling it. It has to return void for ASSERT_TRUE
    // to compile.
    void SignIn() {
        GamesService::SetSignInOutcome(GamesService::SignInStatus::Success, 0);
        AchievementManager::Init();
        Frames(2);
        ASSERT_TRUE(AchievementManager::IsAuthenticated());
    }
};

TEST_F(AchievementsTest, NothingIsSentWhileSignedOutButTheNoHintCounterMoves) {
    GamesService::SetSignInOutcome(GamesService::SignInStatus::Canceled, 0);
    AchievementManager::Init();
    Frames(2);
    EXPECT_FALSE(AchievementManager::IsAuthenticated());
    EXPECT_TRUE(logs().Contains("Play Games: Giriş başarısız, özellikler devre dışı.", engine::LogType::Warning));
    // One call for each kind of event, made while signed out. Only the no-hint streak may move,
    // here from unset to 1. The credited counters must stay unwritten, since a total recorded now
    // would count as sent and be missing from the crediting at a later sign-in.
    AchievementEventHandler::OnLevelCompleted(1, false);
    AchievementEventHandler::OnHintUsed();
    AchievementEventHandler::OnCoinsEarned(40);
    AchievementEventHandler::ReconcileLevelCount(12);
    AchievementEventHandler::ReconcilePetCount(2);
    AchievementEventHandler::OnBonusCompleted();
    EXPECT_TRUE(GamesService::Unlocks().empty());
    EXPECT_TRUE(GamesService::Increments().empty());
    EXPECT_EQ(Pref(AchievementEventHandler::NoHintStreakKey), 1);
    for (auto key : {AchievementEventHandler::LevelCountKey, AchievementEventHandler::CoinsCreditedKey,
                     AchievementEventHandler::HintsCreditedKey, AchievementEventHandler::PetCountKey})
        EXPECT_EQ(Pref(key), -99) << key;
}

TEST_F(AchievementsTest, RemoteSwitchOffLeavesNoService) {
    CompleteFirstFetch();
    platform::RemoteConfig::SetRemoteValue("achievements_enabled", false);
    // The platform itself reports a signed-in player, so the false below comes from the remote
    // switch and not from a missing sign-in.
    GamesService::SetAuthenticated(true);
    AchievementManager::Init();
    EXPECT_FALSE(AchievementManager::IsAuthenticated());
    EXPECT_FALSE(GamesService::IsActivated());
}

TEST_F(AchievementsTest, FirstSignInCreditsTheProgressAlreadyMadeOnce) {
    // The replaced order holds two bonus levels, both early in the list, which gives the 2
    // expected for BonusExpert once the player has reached 12.
    engine::Resources::Override("level_order", R"(["Level1","Bonus1","Level2","Bonus2","Level3"])");
    game::PlayerData& pd = game::CoreAccess::playerData();
    // Reaching level 12 means 11 levels are finished, so the level achievements expect 11 steps
    // and not 12.
    pd.SetReachedLevelForCloudRestore(12);
    pd.SetCoinsForCloudRestore(300);
    // Four hints on level 3 and three on level 5 make the 7 steps expected for both hint
    // achievements.
    for (int i = 0; i < 4; ++i) pd.SetHintOpen(3, i, false);
    for (int i = 0; i < 3; ++i) pd.SetHintOpen(5, i, false);
    pd.completedLevels.Add(1);
    pd.completedLevels.Add(3);
    pd.completedLevels.Add(4);
    pd.activeActionLevel = 4;
    engine::PlayerPrefs::SetInt("DR_LastRewardDay", 3);

    SignIn();
    EXPECT_TRUE(Unlocked(AchievementType::StartTheAdventure));
    EXPECT_TRUE(Unlocked(AchievementType::FirstHint));
    // Achievements of one group receive the same total: the 11 levels go to First10 and
    // PuzzleMaster alike, and the 7 hints to HintCurious and HintMaster.
    const std::pair<AchievementType, int> steps[] = {
        {AchievementType::First10, 11},      {AchievementType::PuzzleMaster, 11}, {AchievementType::CoinRich, 300},
        {AchievementType::HintCurious, 7},   {AchievementType::HintMaster, 7},    {AchievementType::BonusExpert, 2},
        {AchievementType::AgentMission, 3},  {AchievementType::AgentLegend, 3},   {AchievementType::DailyRewardII, 3}};
    for (auto [t, n] : steps) EXPECT_EQ(Steps(t), n) << static_cast<int>(t);
    EXPECT_EQ(Pref(AchievementEventHandler::LevelCountKey), 11);
    EXPECT_EQ(Pref(AchievementEventHandler::CoinsCreditedKey), 300);
    EXPECT_EQ(Pref(AchievementEventHandler::HintsCreditedKey), 7);
    EXPECT_EQ(Pref(AchievementEventHandler::BonusCreditedKey), 2);

    // The same reconciliation again sends only the two unlocks.
    size_t increments = GamesService::Increments().size();
    // The stored counters now equal the player's totals, for example 300 coins credited out of
    // 300, so no difference is left to send.
    AchievementEventHandler::OnAuthenticated();
    EXPECT_EQ(GamesService::Increments().size(), increments);
}

TEST_F(AchievementsTest, SignedInEventsCreditTheirGroups) {
    // With a balance of 0 the sign-in has no coins to credit, so the 40 steps checked below come
    // from the event alone.
    game::CoreAccess::playerData().SetCoinsForCloudRestore(0);
    SignIn();
    AchievementEventHandler::OnCoinsEarned(40);
    // A negative amount is ignored: the steps and the stored counter both stay at 40 instead of
    // dropping to 35.
    AchievementEventHandler::OnCoinsEarned(-5);
    EXPECT_EQ(Steps(AchievementType::CoinSaver), 40);
    EXPECT_EQ(Pref(AchievementEventHandler::CoinsCreditedKey), 40);
    AchievementEventHandler::ReconcileCoins(30);  // a balance below the counter credits nothing
    EXPECT_EQ(Steps(AchievementType::CoinSaver), 40);
    EXPECT_EQ(Pref(AchievementEventHandler::CoinsCreditedKey), 40);

    // Starts at level 2 on purpose for the checks below: completing levels 2 to 6 unlocks
    // BackAlleyGenius, while StartTheAdventure stays locked because level 1 was never completed.
    for (int level = 2; level <= 6; ++level) AchievementEventHandler::OnLevelCompleted(level, false);
    EXPECT_TRUE(Unlocked(AchievementType::BackAlleyGenius));
    EXPECT_FALSE(Unlocked(AchievementType::StartTheAdventure));
    AchievementEventHandler::ReconcilePetCount(1);
    // The argument is the total number of pets, not an addition, so repeating 1 adds no second
    // step.
    AchievementEventHandler::ReconcilePetCount(1);
    EXPECT_EQ(Steps(AchievementType::PetLover), 1);
}

TEST_F(AchievementsTest, SeededCoinsAreNotCreditedAgain) {
    // With this flag set before the sign-in, the balance of 500 is stored as already credited and
    // no steps are sent. Without it, as in the first sign-in test, a balance of 300 is sent as 300
    // steps.
    engine::PlayerPrefs::SetInt(AchievementEventHandler::CoinsSeededKey, 1);
    game::CoreAccess::playerData().SetCoinsForCloudRestore(500);
    SignIn();
    EXPECT_EQ(Steps(AchievementType::CoinSaver), 0);
    EXPECT_EQ(Pref(AchievementEventHandler::CoinsCreditedKey), 500);
}

TEST_F(AchievementsTest, GameEventsWaitForARunningSignIn) {
    // The sign-in takes one second, so the events below are raised while it is still pending.
    GamesService::SetSignInOutcome(GamesService::SignInStatus::Success, 1.0);
    AchievementManager::Init();
    // 25 events are more than the queue holds, so the waiting count stops at MaxWaiting and the
    // batch sent after the sign-in carries 20.
    for (int i = 0; i < 25; ++i) game::PlayGamesStats::ChallengeCompleted(i);
    EXPECT_EQ(game::PlayGamesStats::WaitingCount(), game::PlayGamesStats::MaxWaiting);
    Seconds(1.1);
    // Must stop the test when it fails, because the index size() - 2 below would wrap around with
    // fewer than two batches.
    ASSERT_GE(GamesService::RecordedBatches().size(), 2u);
    const auto& batches = GamesService::RecordedBatches();
    // The held events go out as one batch, followed by the progress update as the last one.
    EXPECT_EQ(batches[batches.size() - 2].size(), 20u);
    EXPECT_EQ(batches.back().front().name, "progressUpdate");
    game::PlayGamesStats::LevelCompleted(3, 0, 0);  // no duration: nothing
    EXPECT_EQ(GamesService::RecordedBatches().size(), batches.size());
}

}  // namespace
