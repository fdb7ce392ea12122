#include "game/levels/Level26/Level26.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level26Test : public test::LevelPlayTest {
protected:
    Level26* Start() { return level_ = Open<Level26>("Level26"); }
    // Items move into the bar's slots, so they are reached through the level's fields.
    static engine::GameObject* O(const engine::Ref<TriggerEmitter>& item) { return item->gameObject(); }
    static bool InBar(const engine::Ref<TriggerEmitter>& item) {
        const engine::GameObject* go = item->gameObject();
        return go->activeInHierarchy() && go->transform()->parent()->gameObject()->name().rfind("Slot", 0) == 0;
    }
    engine::Vector2 Anchored(const std::string& path) { return Obj(path)->rectTransform()->anchoredPosition(); }
    bool Help(double seconds = 10) {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    // A dragged item slides back into its slot before the next drag.
    void Drag(const engine::Ref<TriggerEmitter>& item, const engine::GameObject* onto) {
        test::DragTo(O(item), onto);
        Seconds(1.1);
    }
    Level26* level_ = nullptr;
};

TEST_F(Level26Test, Level26IsWonByTyingTheRopeHookingItOnTheBeamAndSwingingAcross) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
    test::Tap(Obj("scene/rope1"));
    test::Tap(Obj("scene/rope2"));
    test::Tap(Obj("scene/hook"));
    EXPECT_TRUE(InBar(level->rope1D) && InBar(level->rope2D) && InBar(level->hookD));
    Drag(level->hookD, O(level->rope1D));  // the hook takes only the whole rope
    EXPECT_TRUE(InBar(level->hookD) && InBar(level->rope1D));
    Drag(level->rope1D, O(level->rope2D));
    EXPECT_TRUE(level->merged1);
    EXPECT_TRUE(InBar(level->rope2Pieces));
    EXPECT_FALSE(O(level->rope1D)->activeSelf() || O(level->rope2D)->activeSelf());
    Drag(level->hookD, O(level->rope2Pieces));
    EXPECT_FALSE(level->merged3);

    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight);
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 6));  // after the pan and the first-visit line
    test::Tap(Obj("scene/rope3"));
    // The two-piece rope carries no handler of its own: the single rope reports the contact.
    Drag(level->rope2Pieces, O(level->rope3D));
    EXPECT_TRUE(level->merged2);
    EXPECT_TRUE(InBar(level->rope3Pieces));
    Drag(level->hookD, O(level->rope3Pieces));
    EXPECT_TRUE(level->merged3);
    EXPECT_TRUE(InBar(level->finalItem));
    Drag(level->finalItem, Obj("scene/Chasm"));  // anywhere but the hold: nothing
    EXPECT_FALSE(level->IsOver());

    test::DragTo(O(level->finalItem), Obj("scene/trig"));
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(Shown("arrowLeft") || Shown("arrowRight"));
    EXPECT_FALSE(Shown("scene/trig"));
    EXPECT_TRUE(Shown("scene/finalSnapped"));
    EXPECT_FALSE(O(level->finalItem)->activeSelf());
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    // Landed on the far side, then a step on as she starts walking away.
    EXPECT_NEAR(Anchored("liora").x, Anchored("liora2").x + 100, 10);
    EXPECT_NEAR(Anchored("liora").y, Anchored("liora2").y, 1);
    Seconds(1.9);
    EXPECT_NEAR(Obj("scene/finalSnapped")->transform()->localEulerAngles().z, 0, 0.01);  // the rope has settled
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// From the start: four pick-ups, three merges, then the pan with the first-visit line and the
// escape; a call during the escape, and any later one, has nothing to play.
TEST_F(Level26Test, Level26sHelpPlaysEightStepsFromTheStart) {
    auto* level = Start();
    for (const auto& item : {level->rope1D, level->rope2D, level->rope3D, level->hookD}) {
        EXPECT_TRUE(Help());
        EXPECT_TRUE(InBar(item));
    }
    EXPECT_FALSE(Shown("scene/rope3") || Shown("scene/hook"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(level->rope2Pieces));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(level->rope3Pieces));
    EXPECT_FALSE(O(level->rope3D)->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(InBar(level->finalItem));
    EXPECT_TRUE(level->merged1 && level->merged2 && level->merged3);

    engine::Task<bool> escape = level->GetHelp();
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 6));
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(level->firstRight);
    engine::Task<bool> during = level->GetHelp();
    ASSERT_TRUE(during.IsCompleted());
    EXPECT_FALSE(during.Result());
    ASSERT_TRUE(Until([&] { return escape.IsCompleted(); }, 6));
    EXPECT_TRUE(escape.Result());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    EXPECT_FALSE(Shown("arrowLeft") || Shown("arrowRight"));
}

// The rope hung while the first-visit line still types, after the player's pan or the help's:
// the pan's end must not bring the left arrow back (the screens could pan away under the
// swinging Liora), and the help that made the pan must not start the escape a second time.
TEST_F(Level26Test, Level26sEscapeDuringTheFirstVisitsLineRunsOnceAndKeepsTheArrowsHidden) {
    for (bool helpPans : {false, true}) {
        SCOPED_TRACE(helpPans ? "the help pans" : "the player pans");
        auto* level = Start();
        ASSERT_TRUE(Until([&] { return level->isOpeningOver(); }, 10));
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(Help());
        engine::Task<bool> help;
        if (helpPans) help = level->GetHelp();
        else test::Tap(Obj("arrowRight"));
        Seconds(1.05);
        ASSERT_TRUE(level->text2->isPlaying());
        test::DragTo(O(level->finalItem), Obj("scene/trig"));
        ASSERT_TRUE(level->IsOver());
        ASSERT_TRUE(Until([&] { return !level->text2->isPlaying(); }, 4));
        Frames(2);
        EXPECT_FALSE(Shown("arrowLeft") || Shown("arrowRight"));
        if (helpPans) {
            ASSERT_TRUE(help.IsCompleted());
            EXPECT_TRUE(help.Result());
        }
        ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
        Seconds(1);
        EXPECT_NEAR(Anchored("liora").y, Anchored("liora2").y, 1);  // walking away, not back on the rope
        EXPECT_GT(Anchored("liora").x, Anchored("liora2").x + 100);
        EXPECT_TRUE(WinScreenWithin(4));
    }
}

}  // namespace
