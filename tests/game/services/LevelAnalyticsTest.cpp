/*
 * Drives the level and screen reporting calls and reads back the recorded events by name and
 * parameter. A play opens with a start call, collects coins spent, rewarded videos and elapsed
 * time, and closes with a win. Failures, hints and skips take their level from the shared state in
 * CoreAccess, so the tests set that state before they report. Parameter lists are compared whole,
 * which fixes their order too.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/GamesService.h"
#include "support/ServicesFixture.h"
#include "game/services/UiAnalytics.h"

namespace {

using game::CoreAccess;
using game::LevelAnalytics;
using platform::AnalyticsRecorder;

class LevelAnalyticsTest : public test::ServicesTest {};

// Numbers are padded with zeros, never cut: 12345 keeps its five digits, and the minus sign of -1
// comes on top of the four.
TEST_F(LevelAnalyticsTest, LevelNumbersHaveAtLeastFourDigits) {
    const std::pair<int, const char*> cases[] = {{7, "0007"}, {0, "0000"}, {123, "0123"}, {1234, "1234"}, {12345, "12345"}, {-1, "-0001"}};
    for (auto [n, text] : cases) EXPECT_EQ(LevelAnalytics::Level(n), text);
}

// The bulb parameter carries the coin balance at the moment of the event, 80 at the start and 55
// at the win. The difference of 25 is reported as spent. The first win closes the play, so the
// second call records nothing.
TEST_F(LevelAnalyticsTest, AWinIsReportedOncePerTrackedPlayWithItsDuration) {
    CoreAccess::playerData().SetCoins(80);
    LevelAnalytics::StoryLevelStarted(7);
    const auto* start = AnalyticsRecorder::Last("c_start_level");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->ParameterNames(), (std::vector<std::string>{"level", "level_type", "bulb", "gem"}));
    EXPECT_EQ(start->Text("level"), "0007");
    EXPECT_EQ(start->Text("level_type"), "main");
    EXPECT_EQ(start->Long("bulb"), 80);

    Seconds(2.5);
    CoreAccess::playerData().SetCoins(55);  // 25 spent during the play
    LevelAnalytics::RewardedWatched();
    LevelAnalytics::LevelWon();
    LevelAnalytics::LevelWon();
    ASSERT_EQ(AnalyticsRecorder::Count("c_complete_level"), 1);
    const auto* won = AnalyticsRecorder::Last("c_complete_level");
    EXPECT_EQ(won->ParameterNames(), (std::vector<std::string>{"level", "level_type", "duration", "bulb", "bulb_spent",
                                                               "hint_count", "watched_rewarded", "watched_interstitial"}));
    EXPECT_NEAR(*won->Double("duration"), 2.5, 0.02);
    EXPECT_EQ(won->Long("bulb"), 55);
    EXPECT_EQ(won->Long("bulb_spent"), 25);
    EXPECT_EQ(won->Long("watched_rewarded"), 1);
    // Coins spent while no play is open are not counted.
    CoreAccess::playerData().SetCoins(10);
    LevelAnalytics::StoryLevelStarted(7);
    LevelAnalytics::LevelWon();
    // Coins fell from 55 to 10 between the plays, yet the total stays 25 and does not become 70.
    // The spent total lasts across plays of one level, while the rewarded count starts again with
    // the new play.
    EXPECT_EQ(AnalyticsRecorder::Last("c_complete_level")->Long("bulb_spent"), 25);  // same level: kept
    EXPECT_EQ(AnalyticsRecorder::Last("c_complete_level")->Long("watched_rewarded"), 0);
}

// The failure count belongs to the level on screen. Two failures and a restart of level 3 lead to
// index 3, and moving to level 4 begins again at 1.
TEST_F(LevelAnalyticsTest, CountsFollowTheLevelOnScreen) {
    CoreAccess::SetCurrentLevel(3);
    LevelAnalytics::StoryLevelStarted(3);
    LevelAnalytics::LevelFailed();
    LevelAnalytics::LevelFailed();
    EXPECT_EQ(AnalyticsRecorder::Last("c_fail_level")->Long("fail_index"), 2);
    LevelAnalytics::StoryLevelStarted(3);  // the same level again keeps its count
    LevelAnalytics::LevelFailed();
    EXPECT_EQ(AnalyticsRecorder::Last("c_fail_level")->Long("fail_index"), 3);
    CoreAccess::SetCurrentLevel(4);  // another level on screen, although no start was reported
    LevelAnalytics::LevelFailed();
    const auto* fail = AnalyticsRecorder::Last("c_fail_level");
    EXPECT_EQ(fail->Text("level"), "0004");
    EXPECT_EQ(fail->Long("fail_index"), 1);
}

// HintUsed is called twice but the index stays 1, because it is derived from the distinct hints
// saved for the level and not from the number of calls.
TEST_F(LevelAnalyticsTest, MainLevelHintIndexComesFromTheSavedHints) {
    CoreAccess::SetCurrentLevel(9);
    CoreAccess::SetCurrentMainLevelNo(9);
    LevelAnalytics::StoryLevelStarted(9);
    CoreAccess::playerData().SetHintOpen(9, 0, false);
    LevelAnalytics::HintUsed();
    CoreAccess::playerData().SetHintOpen(9, 0, false);  // reopening the same hint
    LevelAnalytics::HintUsed();
    EXPECT_EQ(AnalyticsRecorder::Last("c_hint")->Long("hint_index"), 1);
}

// For a logic level the story start reports nothing, and the event waits for OfferedLevelStarted.
// Its level comes from the puzzle number and not from the 20 passed earlier: puzzle 3 falls in the
// second pair, hence 0002.
TEST_F(LevelAnalyticsTest, LogicTurnsAreCountedInPairsAndOfferedLevelsStartWhenAccepted) {
    CoreAccess::SetLevelKind({.logic = true});
    CoreAccess::SetCurrentLogicPuzzleNo(3);
    LevelAnalytics::StoryLevelStarted(20);
    EXPECT_EQ(AnalyticsRecorder::Count("c_start_level"), 0);
    LevelAnalytics::OfferedLevelStarted();
    const auto* start = AnalyticsRecorder::Last("c_start_level");
    EXPECT_EQ(start->Text("level"), "0002");
    EXPECT_EQ(start->Text("level_type"), "logic");
    LevelAnalytics::Skipped("free");
    EXPECT_EQ(AnalyticsRecorder::Last("c_skip_level")->Text("skip_source"), "free");
}

TEST_F(LevelAnalyticsTest, MainWinsReachTheGamesServiceWhenSignedIn) {
    platform::GamesService::SetAuthenticated(true);
    game::AchievementManager::Init();  // switch on by default
    LevelAnalytics::StoryLevelStarted(5);
    Seconds(1);
    LevelAnalytics::LevelWon();
    // The win may land in whichever batch, next to other entries, so the whole record is searched
    // for the name.
    bool completed = false;
    for (const auto& batch : platform::GamesService::RecordedBatches())
        for (const auto& e : batch) completed |= e.name == "level_completed";
    EXPECT_TRUE(completed);
}

TEST_F(LevelAnalyticsTest, ScreenEventsNameWhereTheShopIsOpenedFrom) {
    const std::pair<const char*, const char*> cases[] = {
        {"NextLevelWin", "level_end"}, {"NextLevelLose", "level_end"}, {"Home", "main_screen"}, {"Level5", "global"}};
    // The scenes are empty, so their name alone can decide the source. Level5 stands for a scene
    // without a source of its own and falls back to global.
    for (auto [scene, source] : cases) {
        ASSERT_TRUE(LoadText(scene, std::string("{\"scene\":\"") + scene + "\",\"objects\":[]}"));
        game::UiAnalytics::ShopOpened();
        EXPECT_EQ(AnalyticsRecorder::Last("c_shop_open")->Text("source"), source) << scene;
    }
    game::UiAnalytics::Consent("open", "");
    EXPECT_EQ(AnalyticsRecorder::Last("c_consent")->Text("region"), "global");
    // The leading underscore is dropped, while the one between country and state stays.
    game::UiAnalytics::Consent("allow", "_US_Ca");
    EXPECT_EQ(AnalyticsRecorder::Last("c_consent")->Text("region"), "US_Ca");
    game::UiAnalytics::Settings("sound", false);
    EXPECT_EQ(AnalyticsRecorder::Last("c_settings")->Text("status"), "off");
    // A string literal converts to bool more readily than to std::string, so this also guards that
    // text arrives as the status itself and is not turned into an on or off value.
    game::UiAnalytics::Settings("language", "clicked");
    EXPECT_EQ(AnalyticsRecorder::Last("c_settings")->Text("status"), "clicked");
    game::UiAnalytics::CrossPromo("show", "endgame", "");
    EXPECT_EQ(AnalyticsRecorder::Last("cross_promo")->ParameterNames(), (std::vector<std::string>{"action", "placement", "level"}));
}

}  // namespace
