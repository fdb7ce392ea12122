#include "engine/animation/Animator.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/Level60/Level60.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level60Test : public test::OneLevelTest<Level60> {
protected:
    Level60Test() : OneLevelTest("Level60") {}
    // Once her opening text has ended and the arrow shows.
    Level60* Start() {
        OneLevelTest::Start();
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 10));
        return level_;
    }
    engine::GameObject* Item(engine::Ref<TriggerEmitter> Level60::*item) { return (level_->*item)->gameObject(); }
    // The help from the start up to the wand in the bar: six calls.
    void HelpUpToTheWand() {
        for (int i = 0; i < 6; ++i) answers_.push_back(Help());
    }
    bool Help() {
        engine::Task<bool> task = level_->GetHelp();
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, 15));
        return task.IsCompleted() && task.Result();
    }
    bool Falling() { return LioraAnim::instance()->anim->GetCurrentAnimatorStateInfo(0).IsName("fall"); }
    std::vector<bool> answers_;
};

// Pieces into the bar, merged, the ladder set (a tap on the hole before does nothing), the
// climb, the wand, the walk; the wand dragged onto the fireball on its way wins.
TEST_F(Level60Test, Level60IsWonByClimbingForTheWandAndMeetingTheFireball) {
    auto* level = Start();
    test::Tap(Obj("scene/holeL"));
    EXPECT_TRUE(level->holeL->interactable);
    test::Tap(Obj("scene/piece1"));
    test::Tap(Obj("scene/piece2"));
    test::DragTo(Item(&Level60::piece1D), Item(&Level60::piece2D));
    ASSERT_TRUE(Item(&Level60::piece3D)->activeSelf());
    EXPECT_FALSE(Item(&Level60::piece1D)->activeSelf());
    test::DragTo(Item(&Level60::piece3D), Obj("scene/LeftScreen"));  // anywhere but the hole: back to the bar
    Seconds(1);
    EXPECT_FALSE(Shown("scene/ladder"));
    test::DragTo(Item(&Level60::piece3D), Obj("scene/trigLadder"));
    EXPECT_TRUE(Shown("scene/ladder"));
    test::Tap(Obj("scene/holeL"));
    EXPECT_FALSE(level->holeL->interactable);
    ASSERT_TRUE(Until([&] { return Shown("text2"); }, 6));
    Seconds(3);
    test::Tap(Obj("scene/wand"));
    ASSERT_TRUE(Shown("arrowLeft"));
    EXPECT_NEAR(Item(&Level60::wandD)->transform()->localScale().x, 0.55f, 1e-4);

    test::Tap(Obj("arrowLeft"));
    ASSERT_TRUE(Until([&] { return static_cast<bool>(level->fb); }, 2));
    Seconds(1.5);  // grown, and on its way
    ASSERT_TRUE(level->fb);
    auto hand = test::Press(Item(&Level60::wandD));
    EXPECT_NEAR(Item(&Level60::wandD)->transform()->localScale().x, 1, 1e-4);
    for (int i = 1; i <= 10 && !level->over; ++i) test::MoveTo(hand, test::ScreenPointOf(level->fb->gameObject()));
    test::Release(hand);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(level->IsRescued());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

// The right arrow: after the 1 s walk the fireball grows for 1 s and flies for 1 s.
TEST_F(Level60Test, Level60IsLostByTheRightArrow) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->over);
    Seconds(2.8);
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 0.5));
    EXPECT_TRUE(Falling());
    EXPECT_TRUE(LoseScreenWithin(5));
}

// From the start: true, true, true, false, false, false, true, and won.
TEST_F(Level60Test, Level60sHelpAnswersTTTFFFTAndWins) {
    auto* level = Start();
    HelpUpToTheWand();
    answers_.push_back(Help());
    EXPECT_EQ(answers_, (std::vector<bool>{true, true, true, false, false, false, true}));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(5));
}

// A help within a second of the left arrow, before the walk has made its fireball: it waits
// for that fireball, takes it out and wins; the walk then neither flies it nor drops her.
TEST_F(Level60Test, Level60AHelpRightAfterTheLeftArrowTakesOverTheWalk) {
    auto* level = Start();
    HelpUpToTheWand();
    test::Tap(Obj("arrowLeft"));
    EXPECT_FALSE(level->arrowLeft->interactable);
    Seconds(0.3);
    ASSERT_FALSE(level->fb);
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->IsRescued());
    EXPECT_FALSE(level->fb);
    Seconds(1);
    EXPECT_FALSE(Shown("scene/fireball(Clone)"));
    EXPECT_FALSE(Falling());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(6));
}

}  // namespace
