#include "engine/audio/AudioLog.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/Level135/Level135.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level135Test : public test::OneLevelTest<Level135> {
protected:
    Level135Test() : OneLevelTest("Level135") {}
    // Taps Vesna until the minion is gone.
    void ShootDown(const char* minion) {
        ASSERT_TRUE(Until([&] { return Shown(minion); }, 5)) << minion;
        ASSERT_TRUE(Until([&] {
            if (Shown(minion)) test::Tap(Obj("vesna"));
            return !Shown(minion);
        }, 4)) << minion;
    }
};

// Both small minions shot down, the big one felled by the cannon out of the swiped box: Dorvin
// reaches the rope.
TEST_F(Level135Test, Level135IsWonByShootingTheSmallMinionsAndFiringTheCannon) {
    Start();
    ShootDown("gate0/minion");
    ShootDown("gate1/minion");
    ASSERT_TRUE(Until([] { return Shown("minionBig"); }, 5));
    test::Swipe(Obj("cannonLid"), {-300, 0});
    ASSERT_TRUE(Until([] { return !Shown("cannonBall") && Shown("explosionFX"); }, 3));
    Seconds(1);
    EXPECT_TRUE(Shown("minionBig"));
    EXPECT_NEAR(Obj("minionBig")->transform()->eulerAngles().z, 80, 0.5);
    EXPECT_TRUE(WinScreenWithin(10));
    ExpectCleanLog();
}

// Left alone, the first minion reaches Dorvin.
TEST_F(Level135Test, Level135IsLostWhenAMinionTouchesDorvin) {
    Start();
    EXPECT_TRUE(LoseScreenWithin(12));
}

// A tap while a bullet flies fires nothing; a bullet that reaches the big minion bounces off as a
// free body, Vesna may shoot again, and the big minion walks on.
TEST_F(Level135Test, OneBulletAtATimeAndItBouncesOffTheBigMinion) {
    auto* level = Start();
    engine::AudioLog::Clear();
    test::Tap(Obj("vesna"));
    test::Tap(Obj("vesna"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol"), 1);
    ASSERT_TRUE(Until([] { return !Shown("gate0/minion"); }, 3));
    ShootDown("gate1/minion");
    ASSERT_TRUE(Until([] { return Shown("minionBig"); }, 5));
    test::Tap(Obj("vesna"));
    engine::Ref<engine::GameObject> shot = level->b;
    ASSERT_TRUE(shot);
    const float startY = Obj("minionBig")->transform()->position().y;
    ASSERT_TRUE(Until([&] { return !level->b; }, 3));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    Seconds(0.5);
    EXPECT_LT(Obj("minionBig")->transform()->position().y, startY - 50);
    test::Tap(Obj("vesna"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("pistol"), 4);
}

// The first minion shot down before the second shows: the help waits for the second instead of
// passing it by, and still wins.
TEST_F(Level135Test, TheHelpAfterAnEarlyFirstShotWaitsForTheSecondMinion) {
    Start();
    test::Tap(Obj("vesna"));
    ASSERT_TRUE(Until([] { return !Shown("gate0/minion"); }, 3));
    ASSERT_FALSE(Shown("gate1/minion"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(15));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
