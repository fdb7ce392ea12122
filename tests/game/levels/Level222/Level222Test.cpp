#include "engine/audio/AudioLog.h"
#include "game/levels/Level222/Level222.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level222Test : public test::OneLevelTest<Level222> {
protected:
    Level222Test() : OneLevelTest("Level222") {}
    // The bottle moves up the hierarchy while it is carried, so it is held rather than looked up.
    engine::GameObject* Bottle() {
        if (!bottle_) bottle_ = engine::Ref<engine::GameObject>(Obj("shelf/slot/bottle"));
        return bottle_.tryGet();
    }
    engine::Ref<engine::GameObject> bottle_;
    // Waits until the bottle takes drags again, back on its shelf.
    void UntilHome() {
        ASSERT_TRUE(Until([&] { return Bottle() && Bottle()->GetComponent<DraggableItem>()->enabled(); }, 8));
        Seconds(1.1);
        ASSERT_NE(Bottle(), nullptr);
    }
};

TEST_F(Level222Test, Level222IsWonByPouringFillingAndHandingOverTheBottle) {
    auto* level = Start();
    test::Tap(Bottle()->transform()->Find("bottleCap")->gameObject());
    ASSERT_TRUE(level->bottleOpened());
    DropOn(Bottle(), Obj("canteen"));
    Seconds(0.5);
    EXPECT_FALSE(level->bottleEmpty());
    UntilHome();
    ASSERT_TRUE(level->bottleEmpty());
    DropOn(Bottle(), Obj("sea"));
    ASSERT_TRUE(level->bottleFilled());
    UntilHome();
    DropOn(Bottle(), Obj("kenzo"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("kenzo/kenzoHoldingArm"));
    EXPECT_FALSE(Shown("kenzo/kenzoNormalArm"));
    // Kenzo turns round by his x alone: he stays upright.
    Seconds(3.1);
    const engine::Vector3 scale = Obj("kenzo")->transform()->localScale();
    EXPECT_NEAR(scale.x, -1, 1e-3f);
    EXPECT_NEAR(scale.y, 1, 1e-3f);
    EXPECT_NEAR(scale.z, 1, 1e-3f);
    EXPECT_TRUE(Level222Bat::follow);
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Out of order nothing happens, and each release brings the bottle back to its shelf place.
TEST_F(Level222Test, Level222sStepsOutOfOrderDoNothing) {
    auto* level = Start();
    const int index = Bottle()->transform()->GetSiblingIndex();
    DropOn(Bottle(), Obj("canteen"));  // still corked
    DropOn(Bottle(), Obj("sea"));      // not empty
    DropOn(Bottle(), Obj("kenzo"));    // no sea water
    Seconds(1.2);
    EXPECT_FALSE(level->bottleEmpty());
    EXPECT_FALSE(level->bottleFilled());
    EXPECT_FALSE(level->IsOver());
    ASSERT_NE(Bottle(), nullptr);
    EXPECT_EQ(Bottle()->transform()->GetSiblingIndex(), index);
    test::Tap(Bottle()->transform()->Find("bottleCap")->gameObject());
    test::Tap(Bottle()->transform()->Find("bottleCap")->gameObject());
    EXPECT_EQ(engine::AudioLog::CountPlayed("bottle_open"), 1);
}

// Seven wing sounds from the start; from the hand-over on they do not stop.
TEST_F(Level222Test, Level222sBatSoundLoopsAfterTheHandOver) {
    auto* level = Start();
    Seconds(0.6 * 7 + 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("top_donme"), 7);
    EXPECT_TRUE(HelpAnswers(*level, 25));
    ASSERT_TRUE(level->IsOver());
    const int before = engine::AudioLog::CountPlayed("top_donme");
    Seconds(0.6 * 9);
    EXPECT_GE(engine::AudioLog::CountPlayed("top_donme") - before, 8);
}

// The help skips what is done: with the potion already out it goes to the sea.
TEST_F(Level222Test, Level222sHelpAfterThePouringFillsAndHandsOver) {
    auto* level = Start();
    test::Tap(Bottle()->transform()->Find("bottleCap")->gameObject());
    DropOn(Bottle(), Obj("canteen"));
    UntilHome();
    const int pops = engine::AudioLog::CountPlayed("bottle_open");
    EXPECT_TRUE(HelpAnswers(*level, 15));
    EXPECT_EQ(engine::AudioLog::CountPlayed("bottle_open"), pops);
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
