#include "engine/audio/AudioLog.h"
#include "game/levels/Level221/Level221.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level221Test : public test::OneLevelTest<Level221> {
protected:
    Level221Test() : OneLevelTest("Level221") {}
    void WaitForTheBat() { ASSERT_TRUE(Until([&] { return level_->introPlayed(); }, 6)); }
    void StandUnderTheBat() {
        const engine::Vector3 bat = Obj("bat")->transform()->position();
        const engine::Vector3 at = Obj("liora")->transform()->position();
        test::DragTo(Obj("liora"), test::ScreenPointOf(Obj("liora")) + engine::Vector2{bat.x - at.x, 0}, 20);
        Frames(10);
    }
};

TEST_F(Level221Test, Level221IsWonByCatchingTheShotBottle) {
    auto* level = Start();
    // Kenzo's button is off while the bat flies in.
    test::Tap(Obj("kenzo"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("arrow"), 0);
    WaitForTheBat();
    EXPECT_FALSE(Shown("bottle"));
    EXPECT_TRUE(Shown("bat/grabbedBottle"));
    EXPECT_TRUE(Shown("kenzo/kenzosCrossbow"));
    StandUnderTheBat();
    test::Tap(Obj("kenzo"));
    ASSERT_TRUE(Until([&] { return level->batShot(); }, 1));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 3));
    EXPECT_TRUE(Shown("bottle"));
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_EQ(engine::AudioLog::CountPlayed("yes"), 1);
    ExpectCleanLog();
}

// The bottle breaks on the floor; the break ends the level at once, so Liora reaching the
// pieces in the next second catches nothing.
TEST_F(Level221Test, Level221IsLostByABottleThatReachesTheFloor) {
    auto* level = Start();
    WaitForTheBat();
    test::Tap(Obj("kenzo"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 4));
    EXPECT_TRUE(Shown("brokenBottle"));
    DropOn(Obj("liora"), Obj("brokenBottle"));
    EXPECT_FALSE(Shown("bottle"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("release"), 0);
    EXPECT_TRUE(LoseScreenWithin(3));
}

// A second tap within the second after a shot fires nothing, and after the hit Kenzo is off.
TEST_F(Level221Test, Level221sKenzoShootsOnceASecondAndNotAfterTheHit) {
    auto* level = Start();
    WaitForTheBat();
    test::Tap(Obj("kenzo"));
    test::Tap(Obj("kenzo"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("arrow"), 1);
    Seconds(0.6);
    EXPECT_TRUE(level->batShot());
    EXPECT_EQ(engine::AudioLog::CountPlayed("ok_vurma"), 1);
    Seconds(0.6);
    test::Tap(Obj("kenzo"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("arrow"), 1);
}

// The help waits for the bat's flight, stands Liora under it and shoots.
TEST_F(Level221Test, Level221sHelpWaitsForTheOpeningAndCatches) {
    auto* level = Start();
    EXPECT_TRUE(HelpAnswers(*level, 8));
    EXPECT_TRUE(level->introPlayed());
    EXPECT_TRUE(WinScreenWithin(5));
}

}  // namespace
