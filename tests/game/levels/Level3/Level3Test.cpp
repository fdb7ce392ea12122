/*
 * Plays Level3, Level3_nonInv and Level3_new with taps, drags and tilts, and checks that each
 * reaches the right end screen. Each form has a win by play, a loss and a win by the skip. The
 * fixture's helpers read the ending animator and look up objects under Canvas, and one of them
 * brings Level3 to the point where its win and its loss part. Results that take time are read only
 * after Frames, Seconds or Until has let the level run on.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level3/Level3.h"
#include "game/levels/Level3/Level3_new.h"
#include "game/levels/Level3/Level3_nonInv.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The three forms of level 3 from their scene files, played as a player would.
class Level3Test : public test::LevelPlayTest {
protected:
    // A disabled animator gives an empty name, so a test that expects "win" or "lose" also proves
    // that the animator on Level has been switched on.
    std::string EndingState() {
        auto* animator = Obj("Level")->GetComponent<engine::Animator>();
        return animator->enabled() ? animator->GetCurrentAnimatorStateInfo(0).name : "";
    }
    // The path is relative to Canvas: "Items/trap" is looked up as "Canvas/Items/trap". Failing to
    // find the object is the whole test, so a misspelt path also reads as not active.
    bool Active(const std::string& path) { return engine::GameObject::Find("Canvas/" + path) != nullptr; }

    // Level3 up to the trapped cake lying in the bar, the right half shown.
    Level3* InventoryLevelPanned() {
        // The helper returns a pointer, so it can't use the ASSERT macros, which need a void
        // function. A failed EXPECT here is recorded, but the remaining steps and the calling test
        // still run.
        auto* level = Open<Level3>("Level3");
        EXPECT_TRUE(Until([&] { return level->isTextMainOver(); }, 10));
        test::Tap(Obj("bg/trap"));  // before the cake: not yet interactable
        EXPECT_FALSE(level->isTrapTaken());
        test::Tap(Obj("bg/cake"));
        Frames(2);
        test::Tap(Obj("bg/trap"));
        Frames(2);
        EXPECT_TRUE(level->isCakeTaken() && level->isTrapTaken());
        test::DragBy(Obj("InventoryBar/Slot0/cakeItem"), {0, 400});  // into the room: nothing
        EXPECT_FALSE(level->isTrapAcakeCombined());
        Seconds(0.5);
        // The trap goes from the second slot onto the cake in the first. The joined item then lies
        // in Slot0 as trappedCakeItem, which is where the tests that call this helper pick it up.
        test::DragTo(Obj("InventoryBar/Slot1/trapItem"), Obj("InventoryBar/Slot0/cakeItem"));
        EXPECT_TRUE(level->isTrapAcakeCombined());
        EXPECT_TRUE(Active("fingerArrow"));
        Seconds(1.1);
        test::Tap(Obj("arrowRight"));
        Seconds(1.2);
        EXPECT_TRUE(level->isRightPage());
        EXPECT_TRUE(Active("arrowLeft"));
        return level;
    }
};

TEST_F(Level3Test, Level3IsWonByTakingCombiningAndPlacingTheTrappedCakeThenKnocking) {
    auto* level = InventoryLevelPanned();
    test::DragTo(Obj("InventoryBar/Slot0/trappedCakeItem"), Obj("bg/trapSnapped"));
    EXPECT_TRUE(level->isTrap2Dragged());
    EXPECT_TRUE(Obj("bg/trapSnapped")->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Active("fingerDoor"));
    test::Tap(Obj("bg/door"));
    EXPECT_TRUE(level->isDoorKnocked());
    // The ending state is read 1.6 s after the knock, while the end screen gets up to 10 s more to
    // appear.
    Seconds(1.6);
    EXPECT_EQ(EndingState(), "win");
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 10));
    ExpectCleanLog();
}

TEST_F(Level3Test, Level3KnockedBeforeTheCakeIsPlacedIsLostAndALateDropChangesNothing) {
    auto* level = InventoryLevelPanned();
    test::Tap(Obj("bg/door"));
    Frames(2);
    // This is the same drag that places the cake in the winning test. Only the knock before it
    // differs, so the refusal comes from the order of the two actions.
    test::DragTo(Obj("InventoryBar/Slot0/trappedCakeItem"), Obj("bg/trapSnapped"));
    EXPECT_FALSE(level->isTrap2Dragged());
    Seconds(1.6);
    EXPECT_EQ(EndingState(), "lose");
    engine::Task<bool> help = level->GetHelp();
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 1));
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(ScreenWithin("NextLevelLose", 10));
}

TEST_F(Level3Test, Level3IsWonByTheSkipPlayingItsSteps) {
    auto* level = Open<Level3>("Level3");
    Skip();  // during the intro: the first step waits for it
    // The 30 s have to cover the rest of the intro as well as all the steps up to the knock.
    EXPECT_TRUE(Until([&] { return level->isDoorKnocked(); }, 30));
    EXPECT_TRUE(level->isTrap2Dragged());
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 12));
    // The win screen alone would not show how the level was won. This check tells a win through
    // the played steps from one that the skip had to force.
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Level3Test, Level3NonInvIsWonByDroppingTheTrapIntoTheCakeThenKnocking) {
    auto* level = Open<Level3_nonInv>("Level3_nonInv");
    test::Tap(Obj("door"));  // during the intro: not yet listened to
    EXPECT_FALSE(level->isDoorKnocked());
    Seconds(5);
    // The statue is the wrong item for the cake: the level must not count it, and it must still be
    // a child of Items after the drop.
    test::DragTo(Obj("Items/statueL"), Obj("cake"));
    EXPECT_FALSE(level->isTrapWithinCake());
    EXPECT_EQ(Obj("Items/statueL")->transform()->parent(), Obj("Items")->transform());
    test::DragTo(Obj("Items/trap"), Obj("cake"));
    EXPECT_TRUE(level->isTrapWithinCake());
    Seconds(1.2);
    EXPECT_FALSE(Active("Items/trap"));
    EXPECT_EQ(Obj("trappedCake")->transform()->localScale(), engine::Vector3(1, 1, 1));
    test::Tap(Obj("door"));
    EXPECT_TRUE(level->isDoorKnocked());
    Seconds(0.8);
    EXPECT_EQ(EndingState(), "win");
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 10));
    ExpectCleanLog();
}

TEST_F(Level3Test, Level3NonInvKnockedWithoutTheTrapIsLostAndHelpThenAnswersFalse) {
    auto* level = Open<Level3_nonInv>("Level3_nonInv");
    Seconds(5);
    // Taken before the knock and compared after the help call, so that a help step that moved the
    // trap in a lost level would show up.
    engine::Vector3 trapAt = Obj("Items/trap")->transform()->position();
    test::Tap(Obj("door"));
    Seconds(0.8);
    EXPECT_EQ(EndingState(), "lose");
    engine::Task<bool> help = level->GetHelp();
    Frames(2);
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_EQ(Obj("Items/trap")->transform()->position(), trapAt);
    EXPECT_TRUE(ScreenWithin("NextLevelLose", 10));
}

TEST_F(Level3Test, Level3NonInvIsWonByTheSkip) {
    auto* level = Open<Level3_nonInv>("Level3_nonInv");
    Seconds(5);
    Skip();
    EXPECT_TRUE(Until([&] { return level->isDoorKnocked(); }, 5));
    EXPECT_TRUE(level->isTrapWithinCake());
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 10));
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Level3Test, Level3NewIsWonByTiltingTheDeviceToTheRight) {
    auto* level = Open<Level3_new>("Level3_new");
    // The x part decides: 0.4 and -0.8 leave the barrel standing and 0.8 rolls it. The limit thus
    // lies above 0.4 and no higher than 0.8, and the sign matters as well as the size.
    test::Tilt({0.4f, 0, -0.9f});  // not far enough
    Frames(3);
    test::Tilt({-0.8f, 0, -0.6f});  // the wrong way
    Frames(3);
    EXPECT_FALSE(level->barrelRolled());
    test::Tilt({0.8f, 0, -0.6f});
    Frames(2);
    EXPECT_TRUE(level->barrelRolled());
    EXPECT_FALSE(Active("barrelLid"));
    EXPECT_TRUE(Until([&] { return Obj("thug1")->GetComponent<engine::Animator>()->enabled() &&
                                   Obj("thug2")->GetComponent<engine::Animator>()->enabled(); }, 2.5));
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 6));
    ExpectCleanLog();
}

TEST_F(Level3Test, Level3NewIsLostByPrisingTheLidAndTheLeverFallsFree) {
    auto* level = Open<Level3_new>("Level3_new");
    engine::GameObject* lever = Obj("Lever");
    test::DragTo(lever, Obj("barrelLid"));
    EXPECT_TRUE(level->lidOpened());
    Seconds(1);
    auto* body = lever->GetComponent<engine::Rigidbody2D>();
    // Once the body is no longer kinematic, physics can pull the lever down. The check below wants
    // a fall of more than 20 units in half a second: from y = 100 it must end below 80.
    EXPECT_FALSE(body->isKinematic());
    float y = lever->transform()->position().y;
    // At 0.9 the tilt is stronger than the 0.8 that rolls the barrel in the winning test, so it is
    // the opened lid that stops the roll and not too small a tilt.
    test::Tilt({0.9f, 0, -0.4f});  // too late to roll
    Seconds(0.5);
    EXPECT_FALSE(level->barrelRolled());
    EXPECT_LT(lever->transform()->position().y, y - 20);
    EXPECT_TRUE(Until([&] { return Active("thug1Shooting"); }, 1));
    EXPECT_FALSE(Active("thug1"));
    EXPECT_TRUE(ScreenWithin("NextLevelLose", 6));
}

TEST_F(Level3Test, Level3NewIsWonByTheSkipAndShowsItsTiltHintOnlyWhenIdle) {
    auto* level = Open<Level3_new>("Level3_new");
    Seconds(7.2);
    // The hint must be up before the skip, or its absence after the roll would prove nothing.
    EXPECT_TRUE(Active("tutorial"));
    Skip();
    EXPECT_TRUE(Until([&] { return level->barrelRolled(); }, 2));
    Frames(1);
    EXPECT_FALSE(Active("tutorial"));
    EXPECT_TRUE(ScreenWithin("NextLevelWin", 6));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace
