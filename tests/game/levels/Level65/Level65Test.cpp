/*
 * Plays a level of two rooms, where a shirt is fetched from under a lid on the right and given to
 * a dog on the left, once by hand and twice with the help. The arrows pan between the rooms, and
 * each pan or lid movement gets slightly more time than it needs before the next step. The shirt
 * exists twice: as a picture in the room and as the draggable item that appears once it is taken.
 */
#include "game/levels/Level65/Level65.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level65Test : public test::LevelPlayTest {
protected:
    Level65* Start() {
        level_ = Open<Level65>("Level65");
        Frames(2);
        return level_;
    }
    // Reached through the level's field, because the path bg/RightRoom/shirt names the picture in
    // the room and not this item.
    engine::GameObject* ShirtItem() { return level_->shirtDraggable->gameObject(); }
    // Runs frames until the task completes. Running out of time fails the test and returns false
    // without reading the unfinished task's result.
    bool Help(double seconds = 6) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level65* level_ = nullptr;
};

TEST_F(Level65Test, Level65IsWonByGivingTheDogTheShirtFromUnderTheLid) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    EXPECT_TRUE(level->isOnRight);
    EXPECT_TRUE(Shown("arrowLeft"));
    test::Tap(Obj("bg/RightRoom/shirt"));  // under the lid: the lid takes the tap
    EXPECT_FALSE(ShirtItem()->activeSelf());
    // The key raises the lid, and after 2.1 s the same tap on the shirt that did nothing before
    // takes it.
    test::Tap(Obj("bg/RightRoom/secretKey"));
    Seconds(2.1);
    test::Tap(Obj("bg/RightRoom/shirt"));
    EXPECT_FALSE(Shown("bg/RightRoom/shirt"));
    ASSERT_TRUE(ShirtItem()->activeInHierarchy());

    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    EXPECT_FALSE(level->isOnRight);
    test::DragTo(ShirtItem(), Obj("liora"));  // anywhere but the dog: nothing
    Seconds(1.1);
    EXPECT_TRUE(ShirtItem()->activeSelf());
    test::DragTo(ShirtItem(), Obj("bg/LeftRoom/dog"));
    EXPECT_TRUE(Shown("bg/LeftRoom/dogSniffing"));
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_FALSE(ShirtItem()->activeSelf());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// From the start the help takes two calls: fetch the shirt, then give it to the dog.
TEST_F(Level65Test, Level65sHelpFetchesTheShirtThenGivesItToTheDog) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_TRUE(ShirtItem()->activeInHierarchy());
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Help());
    EXPECT_FALSE(level->isOnRight);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
}

// With the key already turned, the help only takes the shirt: the lid rises once.
TEST_F(Level65Test, Level65sHelpWithTheKeyTurnedOnlyTakesTheShirt) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    const float lidY = Obj("bg/RightRoom/lid")->transform()->position().y;
    test::Tap(Obj("bg/RightRoom/secretKey"));
    Seconds(2.1);
    EXPECT_NEAR(Obj("bg/RightRoom/lid")->transform()->position().y, lidY + 300, 0.5);
    // One second is enough, as neither the pan nor the lid is left to do.
    EXPECT_TRUE(Help(1));
    EXPECT_TRUE(ShirtItem()->activeInHierarchy());
    // As long a wait as the first rise was given: a second rise would show as lidY + 600 instead
    // of lidY + 300.
    Seconds(2.1);
    EXPECT_NEAR(Obj("bg/RightRoom/lid")->transform()->position().y, lidY + 300, 0.5);
    EXPECT_FALSE(level->IsEnding());
}

}  // namespace
