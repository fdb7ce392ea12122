#include "engine/audio/AudioLog.h"
#include "game/families/wizard/Borrick_2.h"
#include "game/families/wizard/BorrickPlay.h"

using namespace game;

namespace {

class Borrick_2Test : public test::BorrickPlayTest {
protected:
    Borrick_2* Start() {
        return OpenStory<Borrick_2>("Borrick_2");
    }
    engine::Vector3 MouseAt() { return Obj("mouse")->transform()->position(); }
    // Drops the trap on the mouse and waits for the flee to end.
    void ScareTheMouse() {
        test::DragTo(Thing("trap"), Obj("mouse"), 4);
        Seconds(0.4);
    }
};

TEST_F(Borrick_2Test, IsWonByDroppingTheThreeThingsIntoTheWandTipInAnyOrder) {
    auto* level = Start();
    test::DragTo(Thing("fishBone"), Obj("wandTip"));
    EXPECT_TRUE(level->fishboneOK);
    EXPECT_FALSE(level->potionOK || level->ropeOK);
    // The thing is taken in: it shrinks to nothing at the tip and can no longer be picked up.
    Seconds(0.5);
    EXPECT_NEAR(Thing("fishBone")->transform()->localScale().x, 0, 1e-3);
    EXPECT_FALSE(Thing("fishBone")->GetComponent<DraggableItem>()->enabled());
    test::DragTo(Thing("potion"), Obj("wandTip"));
    EXPECT_FALSE(level->conjured());
    test::DragTo(Thing("rope"), Obj("wandTip"));
    EXPECT_TRUE(level->conjured());
    EXPECT_EQ(engine::AudioLog::CountPlayed("crystal"), 3);
    Seconds(1.7);
    EXPECT_EQ(engine::AudioLog::CountPlayed("poof"), 1);
    EXPECT_FALSE(Obj("catGlow")->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Once the three things are in, more contacts on the tip do not conjure again.
TEST_F(Borrick_2Test, ContactsOnTheWandTipAfterTheConjuringStartsDoNotRunItAgain) {
    auto* level = Start();
    for (const char* thing : {"potion", "rope", "fishBone"}) test::DragTo(Thing(thing), Obj("wandTip"));
    ASSERT_TRUE(level->conjured());
    Seconds(0.5);
    float glow = Obj("wandGlow")->transform()->localScale().x;
    test::DragTo(Thing("trap"), Obj("wandTip"), 3);
    test::DragTo(Thing("trap"), Obj("wandTip"), 3);
    EXPECT_NEAR(Obj("wandGlow")->transform()->localScale().x, glow, 1e-3) << "the glow did not start over";
    EXPECT_TRUE(WinScreenWithin(4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("poof"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("angry_cat"), 1);
}

TEST_F(Borrick_2Test, TheTrapScaresTheMouseToAnotherSpotUntilTheThreeThingsAreIn) {
    auto* level = Start();
    // With exactly two spots every flee goes to the other one.
    level->mouseFleePoints.resize(2);
    for (int expected : {1, 0, 1}) {
        ScareTheMouse();
        EXPECT_EQ(level->currentFleePointIndex, expected);
        engine::Vector3 spot = level->mouseFleePoints[static_cast<size_t>(expected)]->transform()->position();
        EXPECT_NEAR(MouseAt().x, spot.x, 1e-2);
        Seconds(0.6);  // the trap slides home; the mouse wanders again
    }
    EXPECT_TRUE(level->mouse->enabled());
    // It wanders about its new spot, within 5 % of the screen's width.
    Seconds(3);
    EXPECT_LE((MouseAt() - level->currentMouseFleePoint).magnitude(), 0.05f * 1080 + 1);
    for (const char* thing : {"potion", "rope", "fishBone"}) test::DragTo(Thing(thing), Obj("wandTip"));
    int index = level->currentFleePointIndex;
    test::DragTo(Thing("trap"), Obj("mouse"), 4);
    EXPECT_EQ(level->currentFleePointIndex, index) << "after the three things the trap does nothing";
    EXPECT_TRUE(level->mouse->enabled());
}

// The help moves only what the player has not fed yet.
TEST_F(Borrick_2Test, IsWonByTheSkipAfterThePlayerFedOneThing) {
    auto* level = Start();
    test::DragTo(Thing("rope"), Obj("wandTip"));
    ASSERT_TRUE(level->ropeOK);
    engine::Vector3 trapAt = Thing("trap")->transform()->position();
    Skip();
    EXPECT_TRUE(Until([&] { return level->potionOK && level->fishboneOK; }, 4));
    EXPECT_EQ(engine::AudioLog::CountPlayed("crystal"), 3);
    EXPECT_EQ(Thing("trap")->transform()->position(), trapAt);
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_FALSE(SkipForcedTheWin());
}

TEST_F(Borrick_2Test, IsWonByTheSkipFromAFreshScene) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(10));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

}  // namespace
