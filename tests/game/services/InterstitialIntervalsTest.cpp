/*
 * Checks how a reached level is turned into a number of seconds, first on the plain record and
 * then through the controller that applies it in a running scene. The record pairs a list of level
 * thresholds with a list of seconds and can be read from JSON. The controller test feeds the same
 * kind of JSON through the remote configuration, so the fetch has to complete before the
 * controller is created.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/InterstitialIntervalController.h"
#include "game/services/InterstitialIntervals.h"
#include "support/GameTest.h"

namespace {

using game::InterstitialIntervals;

TEST(InterstitialIntervalsTest, TheBandOfTheReachedLevelGivesTheSeconds) {
    struct Case {
        std::vector<int> levels, seconds;
        int reached;
        std::optional<int> expected;
    };
    // Thresholds are inclusive upper ends: with 10 and 30, level 10 still gets 60, level 11 gets
    // 90 and level 31 gets 120. Without thresholds the first entry serves every level. A seconds
    // list too short for the bands gives no value.
    const Case cases[] = {
        {{10, 30}, {60, 90, 120}, 1, 60},
        {{10, 30}, {60, 90, 120}, 10, 60},
        {{10, 30}, {60, 90, 120}, 11, 90},
        {{10, 30}, {60, 90, 120}, 30, 90},
        {{10, 30}, {60, 90, 120}, 31, 120},
        {{}, {45, 90}, 7, 45},
        {{5}, {40, 80, 160}, 5, 40},
        {{5}, {40, 80, 160}, 6, 160},      // above the last threshold: the last entry, whatever the length
        {{10, 30}, {60}, 20, std::nullopt},  // fewer seconds than bands
        {{}, {}, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        InterstitialIntervals r{c.levels, c.seconds};
        EXPECT_EQ(r.SecondsFor(c.reached), c.expected) << "reached " << c.reached << " of " << r.ToJson();
    }
}

TEST(InterstitialIntervalsTest, OnlyARecordIsRead) {
    auto r = InterstitialIntervals::FromJson(R"({"ChangingIntervalLevels":[10,30],"InterstitialIntervalsInSecond":[60,90,120]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ChangingIntervalLevels, (std::vector<int>{10, 30}));
    EXPECT_EQ(r->InterstitialIntervalsInSecond, (std::vector<int>{60, 90, 120}));
    // Refused are empty text, an array in place of an object, text that is not JSON, a string
    // where a list belongs, and a fraction, which is not rounded to a whole number.
    for (const char* bad : {"", "[]", "not json", R"({"ChangingIntervalLevels":"10"})", R"({"InterstitialIntervalsInSecond":[1.5]})"})
        EXPECT_FALSE(InterstitialIntervals::FromJson(bad)) << bad;
}

class InterstitialIntervalControllerTest : public test::GameTest {
protected:
    void TearDown() override {
        game::InterstitialIntervalController::ResetForTests();
        GameTest::TearDown();
    }
};

TEST_F(InterstitialIntervalControllerTest, FollowsTheFetchedBandsAndTheReachedLevel) {
    SetRemote("interstitial_intervals_android", std::string(R"({"ChangingIntervalLevels":[10,30],"InterstitialIntervalsInSecond":[60,90,120]})"));
    engine::GameObject::Create("Firebase")->AddComponent<game::FirebaseController>();
    CompleteFirstFetch();
    game::DataManager::playerData().SetLastReachedLevel(12);
    auto* controller = engine::GameObject::Create("Intervals")->AddComponent<game::InterstitialIntervalController>();
    Frames(1);
    EXPECT_EQ(controller->CurrentWaitingTime, game::InterstitialIntervalController::InitialWaitingTime);
    // Level 12 lies above 10 and not above 30, hence 90 once the initial waiting time has been
    // replaced.
    Seconds(2.1);  // recomputed 2 s after it was enabled
    EXPECT_EQ(controller->CurrentWaitingTime, 90);
    // No frame passes between this change and the checks, so the controller must react to the new
    // level at once and not wait for another timed recomputation. Level 31 is past the last
    // threshold, which gives 120.
    game::DataManager::playerData().SetLastReachedLevel(31);
    EXPECT_EQ(controller->CurrentWaitingTime, 120);
    EXPECT_EQ(controller->lastReachedLevel, 31);
}

}  // namespace
