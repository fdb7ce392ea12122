/*
 * Flies the plane through rows of falling clouds and checks winning, losing, skipping, help and
 * the swipe hint. Each test opens the level through Start, which also sets the level pointer that
 * the steering helpers use, and those that need steering then wait in Fly, because swipes during
 * the opening are ignored. Steering goes through real swipes, and results are read back from the
 * level, the scene objects and the sound log.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/ui/RawImageAnimator.h"
#include "game/levels/Level18/Level18.h"
#include "game/services/TutorialConsent.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level18Test : public test::LevelPlayTest {
protected:
    Level18* Start() {
        EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        // Cleared before the level opens, so the counts cover only what is played from its opening
        // on.
        engine::AudioLog::Clear();
        level_ = Open<Level18>("Level18");
        return level_;
    }
    // A failed assertion here leaves only this helper; the calling test runs on.
    void Fly() { ASSERT_TRUE(Until([&] { return level_->isFlying(); }, 10)); }
    float PlaneX() { return Obj("plane")->rectTransform()->anchoredPosition().x; }
    float CloudY(int n) { return Obj("cloud" + std::to_string(n))->rectTransform()->anchoredPosition().y; }
    void SwipePlane(float dx) { test::Swipe(Obj("plane"), {dx, 0}); }
    // Swipes until the plane is in `lane`.
    void SteerTo(int lane) {
        while (level_->planePos() != lane && !level_->IsOver()) {
            int before = level_->planePos();
            SwipePlane(lane > before ? 200.f : -200.f);
            // A swipe that changes nothing ends the loop here; otherwise it would spin forever,
            // for instance on a plane that no longer answers.
            ASSERT_NE(level_->planePos(), before);
        }
    }
    Level18* level_ = nullptr;
};

// The scene's rows of clouds, bottom up (by their first cloud), and the free lane of each.
struct Row {
    int firstCloud;
    int freeLane;
};
// Lanes run from -1 on the left to 1 on the right. First clouds step by two, and the last row has
// cloud 15 alone.
const std::vector<Row> kRows = {{1, 0}, {3, 0}, {5, -1}, {7, 1}, {9, 0}, {11, -1}, {13, 1}, {15, 1}};

TEST_F(Level18Test, Level18IsWonByDodgingEveryRowOfClouds) {
    Start();
    Fly();
    for (size_t k = 0; k < kRows.size(); ++k) {
        // Change lanes once the row before has passed below the plane.
        if (k > 0) {
            // For k = 2 this waits until cloud 3 is below -510, then steers from lane 0 to -1;
            // changing earlier could hit the row still passing.
            int passed = kRows[k - 1].firstCloud;
            ASSERT_TRUE(Until([&] { return CloudY(passed) < -510; }, 8)) << "row " << k;
        }
        SteerTo(kRows[k].freeLane);
        ASSERT_FALSE(level_->IsOver()) << "hit before row " << k + 1;
    }
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 10));
    // The level is over after a hit as well, so this tells the win apart.
    EXPECT_FALSE(level_->HasLost());
    EXPECT_LT(CloudY(15), Level18::PassedY);
    EXPECT_EQ(engine::AudioLog::CountPlayed("cloud_fall"), 15);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level18Test, Level18IsLostBySteeringIntoACloudAndTheHitFreezesTheScene) {
    Start();
    SwipePlane(200);  // during the opening: nothing
    EXPECT_EQ(level_->planePos(), 0);
    Fly();
    ASSERT_TRUE(engine::Tweens::IsTweening(Level18::BgTweenId));
    SwipePlane(200);
    SwipePlane(200);  // already in the last lane
    EXPECT_EQ(level_->planePos(), 1);
    // Lane 1 lies one lane width right of the centre, so the ignored second swipe must not add
    // another.
    EXPECT_FLOAT_EQ(PlaneX(), Level18::LaneWidth);
    EXPECT_FLOAT_EQ(Obj("plane")->rectTransform()->anchoredPosition().y, Level18::PlaneY);

    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 10));  // the first row's right cloud
    EXPECT_TRUE(level_->hasEnded());
    EXPECT_FLOAT_EQ(LioraAnim::instance()->anim->speed(), 0);
    for (const auto& bg : level_->bgs) EXPECT_FALSE(bg->enabled());
    EXPECT_FALSE(engine::Tweens::IsTweening(Level18::BgTweenId));
    // Taken after the hit, so any cloud still falling would show as a difference half a second
    // later.
    float frozen = CloudY(1);
    SwipePlane(-200);  // after the end: nothing
    EXPECT_EQ(level_->planePos(), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(CloudY(1), frozen);
    EXPECT_TRUE(LoseScreenWithin(4));
}

TEST_F(Level18Test, Level18IsWonByTheSkip) {
    Start();
    Skip();  // during the opening
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Level18Test, Level18sHelpOpensTheWinScreenOnceEvenDuringTheOpening) {
    Start();
    ASSERT_FALSE(level_->isFlying());
    engine::Task<bool> first = level_->GetHelp();
    // The help answers within the call itself, with no frame run in between; only the first call
    // reports true.
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    engine::Task<bool> second = level_->GetHelp();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(WinScreenWithin(1));
}

TEST_F(Level18Test, Level18sHelpAfterAHitAnswersFalse) {
    Start();
    Fly();
    // The first row is free in lane 0 only, so staying in lane -1 leads to a hit.
    SwipePlane(-200);
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 10));
    engine::Task<bool> help = level_->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(4));
}

TEST_F(Level18Test, Level18ShowsTheSwipeFingerNineSecondsIntoTheFlightUntilTheFirstSwipe) {
    Start();
    Fly();
    // Staying in lane 0 is safe meanwhile, as the first two rows are free there. The two waits
    // bracket the hint between 8.8 and 9.2 s.
    Seconds(8.8);
    EXPECT_FALSE(Shown("fingerSwipe"));
    ASSERT_TRUE(Until([&] { return Shown("fingerSwipe"); }, 0.4));
    SwipePlane(-200);  // into the free lane of the third row
    EXPECT_FALSE(Shown("fingerSwipe"));
    EXPECT_TRUE(level_->isSwiped());
    Seconds(1);
    EXPECT_FALSE(level_->IsOver());
}

TEST_F(Level18Test, Level18ShowsNoFingerWithTutorialsOffOrAfterASwipe) {
    for (bool tutorials : {false, true}) {
        // Set before the level opens. With tutorials off no swipe is made, so the setting alone
        // must hold the finger back; with them on, the swipes must.
        engine::PlayerPrefs::SetInt(std::string(TutorialConsent::TutorialKey), tutorials ? 1 : 0);
        Start();
        Fly();
        if (tutorials) {  // there and back before the first row comes
            SwipePlane(-200);
            SwipePlane(200);
        }
        Seconds(9.3);
        EXPECT_FALSE(Shown("fingerSwipe")) << "tutorials " << tutorials;
    }
}

}  // namespace
