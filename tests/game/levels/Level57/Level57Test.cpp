#include "engine/ui/Image.h"
#include "game/levels/Level57/Level57.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level57Test : public test::OneLevelTest<Level57> {
protected:
    Level57Test() : OneLevelTest("Level57") {}
    bool NailSet() { return level_->nail2->enabled(); }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 15));
        return task.IsCompleted() && task.Result();
    }
};

// Nail from the left screen, hammer from the right; a hammer on the wall before the nail is set
// does nothing, the nail set, the hammer on it cracks the wall and she runs out.
TEST_F(Level57Test, Level57IsWonByNailingAndHammeringTheWall) {
    auto* level = Start();
    test::Tap(Obj("scene/nail"));
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("text1"); }, 3));  // the first arrival speaks
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 8));
    test::Tap(Obj("scene/hammer"));
    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    EXPECT_FALSE(level->isOnRight);

    engine::GameObject* hammer = level->hammerD->gameObject();
    engine::GameObject* nail = level->nailD->gameObject();
    test::DragTo(hammer, Obj("scene/nail2"));
    Seconds(1);
    EXPECT_FALSE(level->over);
    test::DragTo(nail, Obj("liora"));  // beside its place: back to the bar
    Seconds(1);
    EXPECT_FALSE(NailSet());
    test::DragTo(nail, Obj("scene/nail2"));
    EXPECT_TRUE(NailSet());
    EXPECT_FALSE(nail->activeSelf());
    test::DragTo(hammer, Obj("scene/nail2"));
    EXPECT_TRUE(level->over);
    ASSERT_TRUE(Until([&] { return Shown("scene/rocks"); }, 8));
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(Shown("scene/fire"));
    EXPECT_FLOAT_EQ(level->crack2->fillAmount(), 1);
    EXPECT_TRUE(WinScreenWithin(8));
    ExpectCleanLog();
}

// Four steps (nail, hammer, nail set, strike); a fifth answers false. text1 only on the first
// visit to the right screen.
TEST_F(Level57Test, Level57sHelpTakesFourStepsThenAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->nailD->gameObject()->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(level->firstRight);
    level->text1->gameObject()->SetActive(false);
    EXPECT_TRUE(level->hammerD->gameObject()->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_FALSE(level->isOnRight);
    EXPECT_TRUE(NailSet());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(Help());
    EXPECT_FALSE(Shown("text1"));  // the second arrival on the right says nothing
    EXPECT_TRUE(WinScreenWithin(8));
}

}  // namespace
