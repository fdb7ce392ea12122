/*
 * Plays the car level in its scene and checks the win, the crash, the stop at the outer lanes and
 * the answer of the help. Each test calls Start first, because the other helpers work on the level
 * it stores. Swipes go in through the scene's swiper, and the outcome is read from the level's
 * counters, its lists of cars per lane and the log of played sounds.
 */
#include "game/families/action/CarChaseScript.h"

#include <vector>

#include "engine/time/Time.h"
#include "game/families/action/ActionPlay.h"

using namespace game;

namespace {

class CarChaseScriptTest : public test::ActionPlayTest {
protected:
    CarChaseScript* Start(uint64_t seed = 7) {
        level_ = Play<CarChaseScript>("CarChase1", seed);
        return level_;
    }
    float PlayerY() { return level_->carDovir->anchoredPosition().y; }
    // The sign of step gives the direction: 1 drags 200 to the right and raises the lane by one,
    // -1 drags as far to the left.
    void SwipeLanes(int step) { test::Swipe(Obj("swiper"), {step * 200.0f, 0}, 3); }
    // Waits for the first car and answers its lane.
    int FirstCarLane() {
        // A failed EXPECT does not end the helper, so after a timeout the lanes are still searched
        // and -1 tells that all are empty.
        EXPECT_TRUE(Until([&] { return level_->spawned() == 1; }, 3));
        for (int lane = 0; lane < CarChaseScript::LaneCount; ++lane)
            if (!level_->cars(lane).empty()) return lane;
        return -1;
    }
    CarChaseScript* level_ = nullptr;
};

TEST_F(CarChaseScriptTest, CarChaseIsWonBySwipingAsideForEachOfEightCars) {
    for (uint64_t seed : {7u, 21u}) {
        SCOPED_TRACE(seed);
        Start(seed);
        std::vector<double> spawnTimes;
        // The callback adds at most one time per call, when the spawn count has outgrown the list,
        // so entry 0 belongs to the first car.
        int swipes = DriveCarChase(level_, [&] {
            if (level_->spawned() > static_cast<int>(spawnTimes.size())) spawnTimes.push_back(engine::Time::timeAsDouble());
        });
        EXPECT_FALSE(level_->HasCrashed());
        EXPECT_GT(swipes, 0);
        EXPECT_EQ(level_->spawned(), 8);
        EXPECT_EQ(level_->passed(), 8);
        for (int lane = 0; lane < CarChaseScript::LaneCount; ++lane) EXPECT_TRUE(level_->cars(lane).empty());
        ASSERT_EQ(spawnTimes.size(), 8u);
        for (size_t i = 1; i < spawnTimes.size(); ++i) {
            // Neighbouring cars come 1 to 2 s apart. The upper bound has more slack because a
            // spawn is noticed only when the callback next runs.
            EXPECT_GE(spawnTimes[i] - spawnTimes[i - 1], 1 - 1e-3);
            EXPECT_LE(spawnTimes[i] - spawnTimes[i - 1], 2 + 0.05);
        }
        // Compared with this round's swipes alone, so the second seed passes only if the log
        // starts empty again.
        EXPECT_EQ(engine::AudioLog::CountPlayed("car_swipe"), swipes);
        ExpectWinRaisesTheRun(1);
        ExpectCleanLog();
    }
}

TEST_F(CarChaseScriptTest, CarChaseIsLostByACarInTheSameLaneAndRestarts) {
    Start();
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 40));  // no swipe: a car comes down lane 1
    const double lostAt = engine::Time::timeAsDouble();
    EXPECT_TRUE(level_->HasCrashed());
    EXPECT_EQ(engine::AudioLog::CountPlayed("car_crash"), 1);
    EXPECT_FALSE(level_->roadLinesAnim->enabled());
    int spawned = level_->spawned();
    SwipeLanes(1);  // after the crash: nothing
    EXPECT_EQ(level_->curCarPos(), 1);
    Seconds(1);
    EXPECT_EQ(level_->spawned(), spawned);
    ExpectRestartAfterLoss(level_, lostAt);
}

TEST_F(CarChaseScriptTest, SwipesStopAtTheOuterLanesAndOnlyTheOwnLaneCrashes) {
    Start();
    SwipeLanes(1);
    SwipeLanes(1);  // beyond lane 2: nothing, no sound
    EXPECT_EQ(level_->curCarPos(), 2);
    EXPECT_EQ(level_->carDovir->anchoredPosition(), level_->carPoses[2]->anchoredPosition());
    EXPECT_EQ(engine::AudioLog::CountPlayed("car_swipe"), 1);
    // Only two of these three swipes move the car, from 2 to 1 to 0, so the sound count goes from
    // 1 to 3.
    SwipeLanes(-1);
    SwipeLanes(-1);
    SwipeLanes(-1);
    EXPECT_EQ(level_->curCarPos(), 0);
    EXPECT_EQ(engine::AudioLog::CountPlayed("car_swipe"), 3);

    // A car level with the player's car in the next lane is harmless...
    int lane = FirstCarLane();
    // Takes a lane beside the car's, so that one swipe can cross over later: lane 0 gives 1, lane
    // 1 gives 0, lane 2 gives 1.
    int player = lane == 0 ? 1 : lane - 1;
    while (level_->curCarPos() != player) SwipeLanes(player > level_->curCarPos() ? 1 : -1);
    // Sets the car 60 above the player's height but in its own lane, so that only the difference
    // in lanes keeps it from crashing.
    level_->cars(lane)[0]->setAnchoredPosition({level_->carStartPoses[lane]->anchoredPosition().x, PlayerY() + 60});
    Frames(10);
    EXPECT_FALSE(level_->IsOver());
    // ...until the player swipes into its lane: the crash comes on the next frame.
    SwipeLanes(lane > player ? 1 : -1);
    EXPECT_TRUE(level_->HasCrashed());
}

TEST_F(CarChaseScriptTest, HelpWinsAtOnceAndAnswersFalse) {
    Start();
    engine::Task<bool> help = level_->GetHelp();
    // No frame runs between the call and this check, so the help must finish within the call; the
    // result is read only after that.
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(level_->IsEnding());
    ExpectWinRaisesTheRun(1);
}

}  // namespace
