#include "engine/audio/AudioLog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/levels/Level218/Level218.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level218Test : public test::OneLevelTest<Level218> {
protected:
    Level218Test() : OneLevelTest("Level218") {}
    void CoverTheEyes() {
        DropOn(Obj("hat"), Obj("statue"));
        ASSERT_TRUE(level_->eyesClosed());
    }
};

TEST_F(Level218Test, Level218IsWonByCoveringTheEyesBeforeFillingTheBottle) {
    auto* level = Start();
    CoverTheEyes();
    EXPECT_TRUE(Shown("statue/hatOnStatue"));
    EXPECT_FALSE(Shown("hat"));
    EXPECT_FALSE(Obj("statue")->GetComponent<TriggerEmitter>()->enabled());
    const engine::Vector3 home = Obj("fles")->transform()->position();
    DropOn(Obj("fles"), Obj("zwembad"));
    EXPECT_FALSE(level->IsOver());  // the fill and the hop home come first
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 3));
    EXPECT_NEAR((Obj("fles")->transform()->position() - home).magnitude(), 0, 1);
    EXPECT_FALSE(Shown("kenzo/body/kenzoFace"));
    EXPECT_TRUE(Shown("kenzo/body/kenzoFaceHappy"));
    EXPECT_FALSE(Shown("statue/laser"));
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_EQ(engine::AudioLog::CountPlayed("belirme"), 1);
    ExpectCleanLog();
}

TEST_F(Level218Test, Level218IsLostByABottleDippedWhileTheStatueSees) {
    auto* level = Start();
    DropOn(Obj("fles"), Obj("zwembad"));
    EXPECT_TRUE(level->IsOver());  // at once, as the laser starts
    EXPECT_FALSE(Shown("fles"));
    EXPECT_TRUE(Shown("statue/laser"));
    // Once over, the hat no longer reaches the statue.
    DropOn(Obj("hat"), Obj("statue"));
    EXPECT_FALSE(level->eyesClosed());
    EXPECT_TRUE(LoseScreenWithin(3));
    EXPECT_EQ(engine::AudioLog::CountPlayed("yildirim"), 1);
}

// Each thing counts only at its own place.
TEST_F(Level218Test, Level218sHatInThePoolAndBottleOnTheStatueDoNothing) {
    auto* level = Start();
    DropOn(Obj("hat"), Obj("zwembad"));
    DropOn(Obj("fles"), Obj("statue"));
    Seconds(1.5);
    EXPECT_FALSE(level->IsOver());
    EXPECT_FALSE(level->eyesClosed());
    EXPECT_TRUE(Shown("fles"));
    EXPECT_TRUE(Shown("hat"));
}

// The help aims the hat at the middle of the statue's collider in the world, which lies off
// the statue's centre, and covers the eyes before it fills the bottle.
TEST_F(Level218Test, Level218sHelpCarriesTheHatOntoTheStatuesCollider) {
    auto* level = Start();
    const engine::Vector2 middle = Obj("statue")->GetComponent<engine::BoxCollider2D>()->bounds().center();
    EXPECT_NEAR(level->HatTarget().x, middle.x, 0.01f);
    EXPECT_NEAR(level->HatTarget().y, middle.y, 0.01f);
    EXPECT_GT(middle.y - Obj("statue")->transform()->position().y, 1);
    EXPECT_TRUE(HelpAnswers(*level, 6));
    EXPECT_TRUE(level->eyesClosed());
    EXPECT_TRUE(WinScreenWithin(4));
}

// With the hat already on, the help only carries the bottle.
TEST_F(Level218Test, Level218sHelpAfterTheHatOnlyFillsTheBottle) {
    auto* level = Start();
    CoverTheEyes();
    const int pickups = engine::AudioLog::CountPlayed("pick_up");
    EXPECT_TRUE(HelpAnswers(*level, 2.5));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pick_up"), pickups);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
