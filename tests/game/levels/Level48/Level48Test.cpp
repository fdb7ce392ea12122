#include "game/levels/Level48/Level48.h"
#include "game/meta/PetUnlocks.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level48Test : public test::OneLevelTest<Level48> {
protected:
    Level48Test() : OneLevelTest("Level48") {}
    // Once her opening text has ended and the arrow shows.
    Level48* Start() {
        OneLevelTest::Start();
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
        return level_;
    }
    engine::GameObject* Wrench() { return level_->wrenchD->gameObject(); }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 15));
        return task.IsCompleted() && task.Result();
    }
};

// Wrench on both bolts (the lid opens only after the second), the key out of the lid and onto
// the cage door: the dog jumps to her, its pet is hers before the win.
TEST_F(Level48Test, Level48IsWonByUnboltingTheLidAndUnlockingTheCage) {
    auto* level = Start();
    test::Tap(Obj("scene/wrench"));
    EXPECT_TRUE(level->tookWrench);
    test::DragTo(Wrench(), Obj("scene/door1"));  // not a bolt: nothing
    Seconds(1);
    EXPECT_TRUE(Wrench()->activeSelf());
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("text2"); }, 3));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 10));

    test::DragTo(Wrench(), Obj("scene/boltL"));
    EXPECT_TRUE(level->removedLeftBolt);
    ASSERT_TRUE(Until([&] { return Wrench()->activeSelf(); }, 6));
    EXPECT_FALSE(Shown("scene/boltL"));
    EXPECT_TRUE(Shown("scene/lid"));
    test::DragTo(Wrench(), Obj("scene/boltR"));
    ASSERT_TRUE(Until([&] { return Wrench()->activeSelf(); }, 6));
    EXPECT_TRUE(Shown("scene/lid2"));
    Seconds(1.2);
    test::Tap(Obj("scene/key"));
    EXPECT_TRUE(level->tookKey);
    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    EXPECT_FALSE(Shown("text2"));

    test::DragTo(level->keyD->gameObject(), Obj("scene/door1"));
    EXPECT_TRUE(level->unlockedCage);
    EXPECT_TRUE(Shown("scene/door2"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 6));
    EXPECT_TRUE(PetUnlocks::IsUnlocked(PetUnlocks::PetType::dog));
    EXPECT_TRUE(Shown("dogS"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Five steps in solution order (text2 once, on the help's first arrival), then false.
TEST_F(Level48Test, Level48sHelpPlaysFiveStepsThenAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->tookWrench);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->removedLeftBolt);
    EXPECT_FALSE(level->firstRight);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->removedRightBolt);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->tookKey);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->unlockedCage);
    EXPECT_TRUE(PetUnlocks::IsUnlocked(PetUnlocks::PetType::dog));
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
