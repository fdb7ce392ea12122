/*
 * Checks a puzzle in which gems put into a lamp colour its beam, the beam's colour decides which
 * parts of two pictures can be seen, and three buttons have to be set to the right shapes. The gem
 * in the lamp and the lamp's switch are separate states that together decide how the room looks,
 * so the tests change one while the other stays put. The rest covers taking a gem out again and
 * the skip, with the lamp on or already off.
 */
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "game/families/wizard/BorrickPlay.h"
#include "game/families/wizard/Borrick_6.h"

using namespace game;

namespace {

class Borrick_6Test : public test::BorrickPlayTest {
protected:
    Borrick_6* Start() { return level_ = OpenStory<Borrick_6>("Borrick_6"); }
    engine::Color Beam() { return level_->lightBeam->color(); }
    // Which of the black, red and blue parts show (both pictures alike).
    bool Parts(bool black, bool red, bool blue) {
        // Compares for equality, so a part that shows when it should be hidden fails as well.
        // Parts(false, false, true) holds only if both sides show blue and neither shows black or
        // red.
        bool ok = true;
        for (const char* side : {"left", "right"}) {
            std::string s(side);
            ok &= Shown(s + "Black") == black && Shown(s + "Red") == red && Shown(s + "Blue") == blue;
        }
        return ok;
    }
    void Press(int button, int times) {
        for (int i = 0; i < times; ++i) test::Tap(Obj("button" + std::to_string(button)));
    }
    Borrick_6* level_ = nullptr;
};

TEST_F(Borrick_6Test, IsWonBySettingTheButtonsToTheShapesTheColouredLightAndTheDarkShow) {
    auto* level = Start();
    EXPECT_EQ(Beam(), level->yellowBeamColor);
    EXPECT_TRUE(Parts(true, true, true) && Shown("yellowLamp"));
    // Taken before the first drag, as the place the red gem must return to once the blue one
    // pushes it out.
    engine::Vector3 redHome = Thing("redGem")->transform()->position();

    test::DragTo(Thing("redGem"), Obj("lampHole"));
    EXPECT_EQ(level->gemState, Borrick_6::GemState::Red);
    EXPECT_EQ(Beam(), level->redBeamColor);
    // Red light hides the red parts along with the black ones and leaves blue; the blue gem below
    // does the reverse.
    EXPECT_TRUE(Parts(false, false, true) && Shown("redLamp") && !Shown("yellowLamp"));
    EXPECT_TRUE(level->redLight);

    // The blue gem takes the red one's place; the red one goes home.
    test::DragTo(Thing("blueGem"), Obj("lampHole"));
    // Gives the red gem time to travel home before its position is compared.
    Seconds(0.6);
    EXPECT_EQ(level->gemState, Borrick_6::GemState::Blue);
    EXPECT_EQ(Beam(), level->blueBeamColor);
    EXPECT_TRUE(Parts(false, true, false) && Shown("blueLamp"));
    EXPECT_NEAR((Thing("redGem")->transform()->position() - redHome).magnitude(), 0, 1);
    EXPECT_TRUE(level->redGem->enabled());

    test::Tap(Obj("lampSwitch"));
    EXPECT_TRUE(level->lightsOff);
    EXPECT_TRUE(Shown("BgDark") && Shown("purpleText") && Shown("lampSwitch/switchOff"));
    EXPECT_TRUE(Parts(false, false, false));
    EXPECT_FALSE(Shown("Bg") || Shown("blueLamp") || Shown("lampSwitch/switchOn"));

    Press(0, 1);
    Press(1, 2);
    // The third button starts on a shape outside the list, which reads as -1, so its first press
    // goes to index 0 instead of one step on.
    EXPECT_EQ(level->ShapeOf(2), -1);
    Press(2, 1);
    EXPECT_EQ(level->ShapeOf(2), 0) << "a shape not in the list goes to the first";
    Press(2, 2);
    // The third button has had three presses by now and the puzzle is still open; the fourth
    // completes the setting and ends it at once.
    EXPECT_FALSE(level->IsEnding());
    Press(2, 1);
    EXPECT_TRUE(level->IsEnding());
    // One sound for each press: 1 + 2 + 1 + 2 + 1 = 7.
    EXPECT_EQ(engine::AudioLog::CountPlayed("button"), 7);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Tapping the gem in the lamp takes it out; it can be dragged again a second later.
TEST_F(Borrick_6Test, AGemTappedInTheLampComesOutAndTheBeamTurnsYellow) {
    auto* level = Start();
    test::DragTo(Thing("redGem"), Obj("lampHole"));
    Seconds(0.6);
    test::Tap(Thing("redGem"));
    EXPECT_EQ(level->gemState, Borrick_6::GemState::Empty);
    EXPECT_EQ(Beam(), level->yellowBeamColor);
    EXPECT_TRUE(Parts(true, true, true));
    // The gem's button goes off as soon as the gem leaves the lamp, while dragging comes back
    // later.
    EXPECT_FALSE(level->redGemButton->enabled());
    // The two waits lie on either side of the one second mark: dragging is still off 0.6 s after
    // the tap and on again at 1.2 s.
    Seconds(0.6);
    EXPECT_FALSE(level->redGem->enabled());
    Seconds(0.6);
    EXPECT_TRUE(level->redGem->enabled());
}

// In the dark a gem changes what sits in the lamp but not the room, until the switch.
TEST_F(Borrick_6Test, WithTheLampOffAGemChangesNothingUntilTheSwitchIsPressedAgain) {
    auto* level = Start();
    test::Tap(Obj("lampSwitch"));
    test::DragTo(Thing("redGem"), Obj("lampHole"));
    // The gem is registered at once even in the dark, while redLight stays false until the lamp is
    // lit.
    EXPECT_EQ(level->gemState, Borrick_6::GemState::Red);
    EXPECT_TRUE(Shown("BgDark") && Parts(false, false, false));
    EXPECT_FALSE(level->redLight);
    // Lighting the lamp applies the gem put in meanwhile, so the beam comes up red and not yellow.
    test::Tap(Obj("lampSwitch"));
    EXPECT_FALSE(level->lightsOff);
    EXPECT_EQ(Beam(), level->redBeamColor);
    EXPECT_TRUE(Parts(false, false, true) && Shown("lampSwitch/switchOn"));
}

TEST_F(Borrick_6Test, IsWonByTheSkipFromAFreshScene) {
    Start();
    Skip();
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
    // From a lit lamp the skip has to press the switch itself, exactly once.
    EXPECT_EQ(engine::AudioLog::CountPlayed("lamp_switch"), 1);
    ExpectCleanLog();
}

TEST_F(Borrick_6Test, TheSkipLeavesALampThatIsAlreadyOffAlone) {
    Start();
    test::Tap(Obj("lampSwitch"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(25));
    EXPECT_FALSE(SkipForcedTheWin());
    // The one sound is the player's own tap. A press by the skip would make it two and light the
    // room again.
    EXPECT_EQ(engine::AudioLog::CountPlayed("lamp_switch"), 1);
}

}  // namespace
