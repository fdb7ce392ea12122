#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/Level54/Level54.h"
#include "game/meta/PetUnlocks.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level54Test : public test::OneLevelTest<Level54> {
protected:
    Level54Test() : OneLevelTest("Level54") {}
    // Once her opening text has ended and the arrow shows.
    Level54* Start() {
        OneLevelTest::Start();
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
        return level_;
    }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 15));
        return task.IsCompleted() && task.Result();
    }
};

// The wheel from the right screen; a tap on its place before it is fitted does nothing, a drop
// elsewhere neither; fitted and turned, the flow frees the frog, whose pet is hers before the win.
TEST_F(Level54Test, Level54IsWonByFittingAndTurningTheWheel) {
    auto* level = Start();
    EXPECT_TRUE(engine::Tweens::IsTweening(std::string_view("asd")));
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 3));
    test::Tap(Obj("scene/wheel"));
    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    test::Tap(Obj("scene/wheelSnapped"));
    EXPECT_FALSE(Shown("scene/blood2"));

    engine::GameObject* wheel = level->wheelD->gameObject();
    test::DragTo(wheel, Obj("scene/Reeds"));
    Seconds(1);
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_FALSE(level->wheelSnapped->interactable);
    test::DragTo(wheel, Obj("scene/wheelSnapped"));
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_TRUE(level->wheelSnapped->interactable);
    test::Tap(Obj("scene/wheelSnapped"));
    EXPECT_TRUE(Shown("scene/blood2"));
    EXPECT_FALSE(engine::Tweens::IsTweening(std::string_view("asd")));
    EXPECT_FALSE(Help());  // the flow has started: no step left
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 8));
    EXPECT_TRUE(PetUnlocks::IsUnlocked(PetUnlocks::PetType::frog));
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

TEST_F(Level54Test, Level54sHelpTakesFitsAndTurnsTheWheel) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_TRUE(level->wheelD->gameObject()->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_FALSE(level->isOnRight);
    EXPECT_TRUE(level->wheelSnapped->interactable);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(PetUnlocks::IsUnlocked(PetUnlocks::PetType::frog));
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
