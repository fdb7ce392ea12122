/*
 * Plays the level twice, once with taps and drags and once through its help. The first test
 * crosses from the left screen to the right, checks that wrong drop targets change nothing, and
 * then follows the chain of crowbar, chest, knife and sail to the win screen. The second starts on
 * the right screen, so the help has to move the view itself. Both go through Start, which stores
 * the level that Copy and Help read, so it must run first.
 */
#include "game/levels/Level39/Level39.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level39Test : public test::LevelPlayTest {
protected:
    Level39* Start() {
        level_ = Open<Level39>("Level39");
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 5));
        return level_;
    }
    // Reaches the draggable copies through the level's own fields instead of a scene path. An
    // unknown name gives null, which the callers dereference unchecked.
    engine::GameObject* Copy(const std::string& name) {
        if (name == "crowbarD") return level_->crowbarD->gameObject();
        if (name == "knifeD") return level_->knifeD->gameObject();
        return nullptr;
    }
    float SceneX() { return Obj("scene")->rectTransform()->anchoredPosition().x; }
    bool Help(double seconds = 8) { return HelpAnswers(*level_, seconds); }
    Level39* level_ = nullptr;
};

TEST_F(Level39Test, Level39IsWonByPryingTheChestAndCuttingTheSails) {
    auto* level = Start();
    test::Tap(Obj("scene/crowbar"));
    ASSERT_TRUE(Copy("crowbarD")->activeInHierarchy());
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 3));
    test::DragBy(Copy("crowbarD"), {-150, 500});  // not the chest: nothing
    Seconds(0.5);
    EXPECT_FALSE(level->usedCrowbar);
    EXPECT_TRUE(Copy("crowbarD")->activeSelf());

    test::DragTo(Copy("crowbarD"), Obj("scene/box"));
    EXPECT_FALSE(Copy("crowbarD")->activeSelf());
    EXPECT_TRUE(Shown("scene/crowbarPrying"));
    ASSERT_TRUE(Until([&] { return level->usedCrowbar; }, 4));
    EXPECT_TRUE(Shown("scene/box2"));
    EXPECT_FALSE(Shown("scene/crowbarPrying"));
    // The knife takes time to travel from the chest to its target, and the exact comparison below
    // holds only once it has arrived.
    Seconds(1.6);
    EXPECT_EQ(Obj("scene/knife")->rectTransform()->anchoredPosition(),
              Obj("scene/knifeTarget")->rectTransform()->anchoredPosition());
    test::Tap(Obj("scene/knife"));
    ASSERT_TRUE(Copy("knifeD")->activeInHierarchy());
    // The opened chest is a wrong target for the knife. The half second lets a delayed reaction
    // show up too.
    test::DragTo(Copy("knifeD"), Obj("scene/box2"));
    Seconds(0.5);
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Copy("knifeD"), Obj("scene/sail"));
    EXPECT_TRUE(Shown("scene/sail2"));
    EXPECT_FALSE(level->knifeD->enabled());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Crowbar, prying, knife, sails; a fifth call answers false. The crowbar's step first moves
// the view back to the left screen, the next one to the right again.
TEST_F(Level39Test, Level39sHelpMovesToEachStepsScreen) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 3));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(level->isOnRight);
    EXPECT_FLOAT_EQ(SceneX(), 0);
    EXPECT_FALSE(Shown("scene/crowbar"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    // Neighbouring screens lie 1000 units apart, so the scene sits at x 0 for the left one and at
    // -1000 for the right.
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_TRUE(level->usedCrowbar);
    EXPECT_TRUE(Shown("scene/knife"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Copy("knifeD")->activeSelf());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Shown("scene/sail2"));
    EXPECT_FALSE(Help());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
