/*
 * Plays Level37 across its two screens: the sling and the stone are picked up, merged into a
 * loaded sling and shot at the lamp. Picked items live on as draggable copies, which the tests
 * reach through the level's own fields. Some contacts are made by real drags and others by
 * invoking the trigger event directly, which lets a test choose exactly which collider arrives.
 */
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level37/Level37.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level37Test : public test::LevelPlayTest {
protected:
    // Start must come first in a test, since Copy and both help functions go through level_, which
    // is null until then. Waiting for the right arrow makes sure that it can be tapped.
    Level37* Start() {
        level_ = Open<Level37>("Level37");
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 5));
        return level_;
    }
    // An unknown name gives null, and the tests use the result unchecked, so a new copy needs its
    // own line here.
    engine::GameObject* Copy(const std::string& name) {
        if (name == "slingD") return level_->slingD->gameObject();
        if (name == "bulletD") return level_->bulletD->gameObject();
        if (name == "sling2D") return level_->sling2D->gameObject();
        return nullptr;
    }
    // Hands back the running task, for a test that must act before the help has finished. Help
    // below gives only the answer.
    engine::Task<bool> HelpTask() { return level_->GetHelp(); }
    bool Help(double seconds = 10) { return HelpAnswers(*level_, seconds); }
    Level37* level_ = nullptr;
};

TEST_F(Level37Test, Level37IsWonByShootingTheLampWithTheLoadedSling) {
    auto* level = Start();
    test::Tap(Obj("scene/sling"));
    ASSERT_TRUE(Copy("slingD")->activeInHierarchy());
    test::Tap(Obj("arrowRight"));
    EXPECT_FALSE(Shown("text1"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 12));
    EXPECT_TRUE(Shown("text3"));
    test::Tap(Obj("scene/bullet"));
    ASSERT_TRUE(Copy("bulletD")->activeInHierarchy());

    test::DragTo(Copy("slingD"), Obj("scene/lamp"));  // the empty sling does nothing to the lamp
    Seconds(0.5);
    EXPECT_FALSE(level->over);
    // The merge switches off both copies and brings up the loaded sling, the only one of the three
    // that works on the lamp.
    test::DragTo(Copy("bulletD"), Copy("slingD"));
    Frames(2);
    EXPECT_FALSE(Copy("slingD")->activeSelf());
    EXPECT_FALSE(Copy("bulletD")->activeSelf());
    ASSERT_TRUE(Copy("sling2D")->activeInHierarchy());

    DropOn(Copy("sling2D"), Obj("scene/lamp"));
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("liora"));
    Seconds(3.6);
    EXPECT_FALSE(Shown("liora2/stone"));
    EXPECT_TRUE(Shown("scene/guyDown0"));
    EXPECT_FALSE(Shown("scene/guy0"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The merge takes the stone copy only; the loaded sling takes the lamp only. Going left hides
// the men's bubbles while they are still typed, and the laugh is not played again.
TEST_F(Level37Test, Level37IgnoresOtherContactsAndHidesTheBubblesGoingLeft) {
    auto* level = Start();
    // Pressing through the events brings out both copies while the level is still on the left
    // screen, so the first move right is yet to come when the bubbles are tested.
    level->sling->onPress.Invoke();
    level->bullet->onPress.Invoke();
    auto* lampCollider = Obj("scene/lamp")->GetComponent<engine::Collider2D>();
    level->slingD->OnTriggerEnter2d.Invoke(lampCollider);
    EXPECT_TRUE(Copy("slingD")->activeSelf());
    level->slingD->OnTriggerEnter2d.Invoke(Copy("bulletD")->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(Copy("sling2D")->activeSelf());
    // The man gets a collider of his own here, to have something other than the lamp to touch the
    // loaded sling with.
    auto* guy = Obj("scene/guy0")->AddComponent<engine::BoxCollider2D>();
    level->sling2D->OnTriggerEnter2d.Invoke(guy);
    EXPECT_FALSE(level->over);

    test::Tap(Obj("arrowRight"));
    ASSERT_TRUE(Until([&] { return level->text2->isPlaying(); }, 3));
    ASSERT_TRUE(Until([&] { return Shown("text3"); }, 6));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 6));
    test::Tap(Obj("arrowLeft"));
    EXPECT_FALSE(Shown("text2"));
    EXPECT_FALSE(Shown("text3"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    test::Tap(Obj("arrowRight"));
    // On this second visit the left arrow must be back after 1.1 s, where the first visit had to
    // wait for the bubbles.
    Seconds(1.1);
    EXPECT_FALSE(Shown("text2"));
    EXPECT_TRUE(Shown("arrowLeft"));
}

// Sling (after the move right), stone, merge, shot; during the shot a call answers false at
// once.
TEST_F(Level37Test, Level37sHelpPlaysFourStepsAndAnswersFalseDuringTheShot) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(Shown("scene/sling"));
    EXPECT_TRUE(Shown("scene/bullet"));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("scene/bullet"));
    EXPECT_TRUE(Help());
    EXPECT_TRUE(Copy("sling2D")->activeSelf());
    // The task is kept instead of awaited: one frame later the shot has begun and over is set, but
    // the answer is still to come. The second call falls into that gap, and its false must not
    // spoil the first call's true.
    engine::Task<bool> shot = HelpTask();
    Frames(1);
    ASSERT_TRUE(level->over);
    engine::Task<bool> during = HelpTask();
    ASSERT_TRUE(during.IsCompleted());
    EXPECT_FALSE(during.Result());
    ASSERT_TRUE(Until([&] { return shot.IsCompleted(); }, 6));
    EXPECT_TRUE(shot.Result());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
