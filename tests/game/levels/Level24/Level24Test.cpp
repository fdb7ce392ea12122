#include "engine/animation/Animator.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/Level24/Level24.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level24Test : public test::LevelPlayTest {
protected:
    Level24* Start() { return level_ = Open<Level24>("Level24"); }
    // Items move into the bar's slots, so they are reached through the level's fields.
    engine::GameObject* Unlit() { return level_->torchDraggable->gameObject(); }
    engine::GameObject* Burning() { return level_->torchDraggable2->gameObject(); }
    static bool InBar(const engine::GameObject* item) {
        return item->activeInHierarchy() && item->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    bool MummyBurns() { return Obj("scene/mummy")->GetComponent<engine::Animator>()->enabled(); }
    engine::Vector2 Anchored(const std::string& path) { return Obj(path)->rectTransform()->anchoredPosition(); }
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    Level24* level_ = nullptr;
};

TEST_F(Level24Test, Level24IsWonByLightingTheTorchAndBurningTheMummy) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
    test::Tap(Obj("scene/torch"));
    EXPECT_FALSE(Shown("scene/torch"));
    EXPECT_TRUE(InBar(Unlit()));

    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight);
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 6));  // after the mummy came out
    EXPECT_EQ(Anchored("scene/mummy"), Anchored("scene/mummyTarget"));
    EXPECT_EQ(Anchored("scene/coffin"), Anchored("scene/coffinTarget"));
    test::DragTo(Unlit(), Obj("scene/mummy"));  // an unlit torch scares nobody
    EXPECT_FALSE(level->IsOver());

    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 2));
    EXPECT_EQ(Anchored("scene").x, 0);
    test::DragTo(Unlit(), Obj("scene/fire"));
    EXPECT_FALSE(Unlit()->activeSelf());
    EXPECT_TRUE(InBar(Burning()));
    Seconds(1.2);  // the torch slides back into the bar
    test::DragTo(Burning(), Obj("scene/fire"));  // the lit torch at the fire: nothing more
    EXPECT_TRUE(InBar(Burning()));

    // The second visit only pans: the arrow is back after the pan, the coffin scene stays done.
    test::Tap(Obj("arrowRight"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("arrowLeft"));
    EXPECT_EQ(Anchored("scene/mummy"), Anchored("scene/mummyTarget"));
    test::DragTo(Burning(), Obj("scene/mummy"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(MummyBurns());
    EXPECT_TRUE(Shown("scene/fires"));
    EXPECT_FALSE(Shown("arrowLeft"));
    EXPECT_TRUE(InBar(Burning()));
    // A second touch is not reported: the burning torch's emitter is off.
    EXPECT_FALSE(level->torchDraggable2->enabled());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// Help from the very start, during the opening: take, light, then go right with the coffin
// scene and burn. The opening ending meanwhile must not bring the right arrow back onto the
// right screen, and nothing is left for a fourth call.
TEST_F(Level24Test, Level24sHelpPlaysThreeStepsFromTheStartAndKeepsTheArrowsHidden) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("scene/torch"));
    EXPECT_TRUE(InBar(Unlit()));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Unlit()->activeSelf());
    EXPECT_TRUE(InBar(Burning()));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(level->firstRight);
    EXPECT_EQ(Anchored("scene/mummy"), Anchored("scene/mummyTarget"));
    EXPECT_TRUE(MummyBurns());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    Frames(10);
    EXPECT_FALSE(Shown("arrowRight"));
    EXPECT_FALSE(Shown("arrowLeft"));
}

// The player burns the mummy while the help's pan and coffin scene still run; the help then
// finds the mummy burning and neither cries it out again nor brings the left arrow back.
TEST_F(Level24Test, Level24BurnsTheMummyOnceWhenThePlayerBurnsItDuringTheHelpsPan) {
    auto* level = Start();
    auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto cries = [audio] {
        int n = 0;
        for (const auto& source : audio->inUseSources())
            if (source && source->isPlaying() && source->clip().name() == "mummy_cry") ++n;
        return n;
    };
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Help());
    engine::Task<bool> help = level->GetHelp();
    Seconds(1.1);
    ASSERT_FALSE(help.IsCompleted());  // the mummy is still climbing out
    test::DragTo(Burning(), Obj("scene/mummy"));
    ASSERT_TRUE(level->IsOver());
    EXPECT_EQ(cries(), 1);
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 5));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(cries(), 0);
    EXPECT_FALSE(Shown("arrowLeft") || Shown("arrowRight"));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
