#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioLog.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Level11/Level11.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The plane's lanes lie 350 apart at anchored x -258; the last cloud has passed below x -900.
constexpr float kLaneHeight = 350, kPlaneX = -258, kPassedX = -900;

// Half the width of a cloud and of the plane, as the scene draws them.
constexpr float kCloudHalf = 110;
constexpr float kPlaneHalf = 110;

class Level11Test : public test::LevelPlayTest {
protected:
    // With the audio manager of the start-up scene, so that sounds reach the audio log.
    Level11* Start(bool withAudio = false) {
        if (withAudio) {
            EXPECT_TRUE(LoadText("Audio", R"({ "scene": "Audio", "objects": [
                { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        }
        level_ = Open<Level11>("Level11");
        engine::AudioLog::Clear();
        return level_;
    }
    engine::RectTransform* Rect(const std::string& path) { return Obj(path)->rectTransform(); }
    float CloudX(int n) { return Rect("Clouds/cloud" + std::to_string(n))->anchoredPosition().x; }
    void SwipeUp() { test::Swipe(Obj("plane"), engine::Vector2(0, 220)); }
    void SwipeDown() { test::Swipe(Obj("plane"), engine::Vector2(0, -220)); }

    // Plays as a player would: looks at the nearest column of clouds that has not yet passed
    // the plane and, while no cloud is beside the plane, swipes toward that column's free lane.
    void Fly(double maxSeconds) {
        const float planeLeft = kPlaneX - kPlaneHalf, planeRight = kPlaneX + kPlaneHalf;
        for (double t = 0; t < maxSeconds && !level_->IsOver(); t += 1.0 / 20) {
            float nearest = 1e9f;
            for (const auto& cloud : level_->clouds) {
                float x = cloud->anchoredPosition().x;
                if (x + kCloudHalf > planeLeft) nearest = std::min(nearest, x);
            }
            if (nearest < 1e9f && nearest - kCloudHalf > planeRight) {
                std::set<int> blocked;
                for (const auto& cloud : level_->clouds)
                    if (std::abs(cloud->anchoredPosition().x - nearest) < 1)
                        blocked.insert(static_cast<int>(std::lround(cloud->anchoredPosition().y / kLaneHeight)));
                int target = level_->planePos;
                for (int step : {0, 1, -1, 2, -2})
                    if (int lane = level_->planePos + step; lane >= -1 && lane <= 1 && !blocked.count(lane)) {
                        target = lane;
                        break;
                    }
                if (target > level_->planePos) SwipeUp();
                if (target < level_->planePos) SwipeDown();
            }
            Seconds(1.0 / 20);
        }
    }
    Level11* level_ = nullptr;
};

TEST_F(Level11Test, Level11IsWonByDodgingEveryCloud) {
    auto* level = Start();
    EXPECT_TRUE(engine::Tweens::IsTweening("bg"));
    EXPECT_TRUE(level->loop->isPlaying());
    Fly(40);
    EXPECT_FALSE(level->HasLost());
    EXPECT_LT(CloudX(15), kPassedX);
    EXPECT_FALSE(Shown("plane/plane2"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level11Test, Level11IsLostBySwipingIntoACloud) {
    auto* level = Start(true);
    SwipeUp();  // out of the first cloud's lane
    // The second column blocks the middle and bottom lanes; swiping down into it crashes.
    ASSERT_TRUE(Until([&] { return CloudX(2) < kPlaneX; }, 10));
    EXPECT_FALSE(level->IsOver());
    SwipeDown();
    EXPECT_TRUE(level->IsOver());
    EXPECT_EQ(engine::AudioLog::CountPlayed("lightning"), 1);
    EXPECT_FALSE(level->loop->isPlaying());
    EXPECT_FALSE(engine::Tweens::IsTweening("bg"));
    const float stopped = CloudX(1);
    Seconds(0.6);  // the flicker: 400 ms of real time
    EXPECT_TRUE(Shown("plane/plane2"));
    EXPECT_EQ(CloudX(1), stopped);  // the stream stops with the crash
    SwipeUp();
    EXPECT_EQ(level->planePos, 0);
    EXPECT_TRUE(LoseScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("lightning"), 1);
}

TEST_F(Level11Test, Level11sSwipesStopAtTheOuterLanesWithoutASound) {
    auto* level = Start(true);
    SwipeUp();
    EXPECT_EQ(level->planePos, 1);
    EXPECT_EQ(Rect("plane")->anchoredPosition(), engine::Vector2(kPlaneX, 350));
    SwipeUp();  // already in the top lane
    EXPECT_EQ(level->planePos, 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("move"), 1);
    for (int k = 0; k < 3; ++k) SwipeDown();
    EXPECT_EQ(level->planePos, -1);
    EXPECT_EQ(Rect("plane")->anchoredPosition(), engine::Vector2(kPlaneX, -350));
    EXPECT_EQ(engine::AudioLog::CountPlayed("move"), 3);
}

// Only clouds crash the plane, and only while the level runs.
TEST_F(Level11Test, Level11IgnoresOtherContactsAndCloudsAfterTheWin) {
    auto* level = Start();
    engine::RectTransform* border = level->clouds[0].get();
    border->gameObject()->setName("border");  // a thing in the plane's lane that is no cloud
    ASSERT_TRUE(Until([&] { return border->anchoredPosition().x < kPlaneX - 300; }, 10));
    EXPECT_FALSE(level->IsOver());

    Rect("Clouds/cloud15")->setAnchoredPosition(engine::Vector2(kPassedX + 1, 350));
    Frames(3);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(level->IsEnding());
    Rect("Clouds/cloud2")->setAnchoredPosition(engine::Vector2(kPlaneX, 0));
    Seconds(0.5);
    EXPECT_FALSE(Shown("plane/plane2"));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
}

TEST_F(Level11Test, Level11sHelpOpensTheWinScreenOnce) {
    auto* level = Start();
    engine::Task<bool> first = level->GetHelp();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    engine::Task<bool> second = level->GetHelp();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(WinScreenWithin(0.5));
}

TEST_F(Level11Test, Level11sHelpDuringTheCrashAnswersFalseAndTheLossFollows) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 6));  // the first cloud meets the plane
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace
