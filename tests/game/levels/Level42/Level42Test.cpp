/*
 * Follows a key, a caged bird and a man across two screens, by hand and then by help. The key lies
 * on the right screen and the cage on the left, so the player crosses over, returns, and crosses
 * again with the bird. Arriving on the right means different things: the first time it shows the
 * man's bubble, with the bird on the shoulder it starts the finale. Both tests also check that the
 * bird pet gets unlocked.
 */
#include "game/levels/Level42/Level42.h"
#include "game/meta/PetUnlocks.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

using Pet = PlayerData::PetType;

class Level42Test : public test::LevelPlayTest {
protected:
    Level42* Start() {
        level_ = Open<Level42>("Level42");
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 8));
        return level_;
    }
    float SceneX() { return Obj("scene")->rectTransform()->anchoredPosition().x; }
    bool Help(double seconds = 8) { return HelpAnswers(*level_, seconds); }
    Level42* level_ = nullptr;
};

TEST_F(Level42Test, Level42IsWonByFreeingTheBirdAndCarryingItToTheMan) {
    // The unlock check near the end would prove nothing if the bird were unlocked from the start.
    ASSERT_FALSE(PetUnlocks::IsUnlocked(Pet::bird));
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowleft"); }, 3));
    EXPECT_TRUE(Shown("text3"));  // the first arrival: the man's bubble, no finale
    test::Tap(Obj("scene/key"));
    ASSERT_TRUE(level->keyD->gameObject()->activeInHierarchy());
    test::Tap(Obj("arrowleft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    test::DragTo(level->keyD->gameObject(), Obj("scene/Stand"));  // not the cage: nothing
    Seconds(0.5);
    EXPECT_FALSE(Shown("bird"));

    test::DragTo(level->keyD->gameObject(), Obj("scene/birdLocked"));
    EXPECT_TRUE(Shown("scene/cageOpen"));
    EXPECT_TRUE(Shown("bird"));
    // The way right stays closed while the bird flies to the shoulder; the arrow is tapped only
    // after isBirdOnShoulder is set.
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_TRUE(level->keyD->gameObject()->activeSelf());  // the key stays in the bar
    ASSERT_TRUE(Until([&] { return level->isBirdOnShoulder; }, 3));
    EXPECT_EQ(level->bird->anchoredPosition(), Obj("birdTarget1")->rectTransform()->anchoredPosition());

    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return level->over; }, 2));
    EXPECT_FALSE(Shown("arrowleft"));
    bool unlockedBeforeTheWin = false;
    // Polling stops at the first look that finds the level ending, so the unlock is sampled at
    // that moment. Asking after the wait for the win screen would also accept a later unlock.
    ASSERT_TRUE(Until([&] {
        if (level->IsEnding()) unlockedBeforeTheWin = PetUnlocks::IsUnlocked(Pet::bird);
        return level->IsEnding();
    }, 4));
    EXPECT_TRUE(unlockedBeforeTheWin);
    EXPECT_TRUE(Shown("scene/guy/guyFace2"));
    // The bird now hangs under the man.
    EXPECT_EQ(level->bird->parent(), Obj("scene/guy")->transform());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Key (moving right), cage (moving left), finale (moving right); then false. The bird bobs on
// and counts its steps; the right arrow after the end moves nothing.
TEST_F(Level42Test, Level42sHelpTakesThreeCallsAcrossTheScreens) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_FALSE(Shown("scene/key"));
    EXPECT_TRUE(Help());
    EXPECT_FLOAT_EQ(SceneX(), 0);
    EXPECT_TRUE(level->isBirdOnShoulder);
    EXPECT_FALSE(level->keyD->enabled());
    EXPECT_TRUE(Help());
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(PetUnlocks::IsUnlocked(Pet::bird));
    EXPECT_FALSE(Help());
    Seconds(0.95);
    EXPECT_EQ(level->bounceCount(), 3);
    // Invokes the press event directly, so the handler itself has to refuse the move, whether or
    // not the arrow can be tapped.
    level->arrowRight->onPress.Invoke();
    Frames(5);
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
