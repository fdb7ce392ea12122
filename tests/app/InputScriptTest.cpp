/*
 * Checks the small text language that plays input on the engine, first as parsed commands, then by
 * its effects. The parse tests need no scene: they feed text to Parse and compare the commands,
 * the defaults filled in and the error messages. The run tests load a small canvas, play scripts
 * on it with Run, and count clicks, touches and frames. A point given as numbers is checked
 * against the screen while parsing, but an object's path is looked up only when its command runs,
 * so the two kinds of error come at different stages.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

using app::InputCommand;
using app::InputScript;
using app::InputScriptError;
using Kind = InputCommand::Kind;

namespace {

TEST(InputScriptParseTest, ReadsEveryCommandWithPointsAsNumbersOrPaths) {
    auto script = InputScript::Parse(R"(# a comment line
wait 0.5
press 540 960      # a finger down
move 600 900
release
drag 100 100 500 500 30
drag Canvas/rock "Canvas/the target"
tap Canvas/play
frames 3
KEY escape
back
key F12
key back
tilt 0.6 -0.8 0
shake
turn LandscapeLeft
settle
settle 5
restart
restart 8
)");
    const auto& c = script.commands();
    // An assert, not an expect: the indexes below would run past the end of a shorter list.
    ASSERT_EQ(c.size(), 19u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Press);
    EXPECT_EQ(c[1].from.at, engine::Vector2(540, 960));
    // An empty path is what tells a point given as numbers from one that names an object.
    EXPECT_TRUE(c[1].from.path.empty());
    EXPECT_EQ(c[3].kind, Kind::Release);
    EXPECT_EQ(c[4].to.at, engine::Vector2(500, 500));
    EXPECT_EQ(c[4].frames, 30);
    EXPECT_EQ(c[5].from.path, "Canvas/rock");
    EXPECT_EQ(c[5].to.path, "Canvas/the target");
    EXPECT_EQ(c[5].frames, 10) << "the default drag length";
    EXPECT_EQ(c[6].kind, Kind::Tap);
    EXPECT_EQ(c[7].frames, 3);
    EXPECT_EQ(c[8].key, engine::KeyCode::Escape) << "commands and key names in any case";
    EXPECT_EQ(c[9].key, engine::KeyCode::Escape);
    EXPECT_EQ(c[10].key, engine::KeyCode::F12);
    EXPECT_EQ(c[11].key, engine::KeyCode::Escape) << "the phone's back key by its name";
    EXPECT_EQ(c[12].acceleration, engine::Vector3(0.6f, -0.8f, 0));
    // A bare shake takes 10 frames, the same default as a drag.
    EXPECT_EQ(c[13].frames, 10);
    EXPECT_EQ(c[14].orientation, engine::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(c[15].kind, Kind::Settle);
    EXPECT_DOUBLE_EQ(c[15].seconds, 30) << "the default wall-clock limit";
    EXPECT_DOUBLE_EQ(c[16].seconds, 5);
    EXPECT_EQ(c[17].kind, Kind::Restart);
    EXPECT_DOUBLE_EQ(c[17].seconds, 60) << "the default simulated limit";
    EXPECT_DOUBLE_EQ(c[18].seconds, 8);
    // A script with only blank lines and comments is valid and empty, not an error.
    EXPECT_TRUE(InputScript::Parse("\n  # nothing\n\n").commands().empty());
}

TEST(InputScriptParseTest, ReadsTheGesturesAndWaitsOfWalkthroughs) {
    auto script = InputScript::Parse(R"(drag Canvas/block by -250 0 6
hold 540 960 1.5
pinch Canvas/branch 100 600 20
shake 12 2.5
until NextLevelWin 20
until NextLevelLose
)");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_TRUE(c[0].by);
    // With "by", the end point holds an offset from the start, not a place on the screen. That is
    // why -250 passes here, while a tap at a negative coordinate is refused.
    EXPECT_EQ(c[0].to.at, engine::Vector2(-250, 0));
    EXPECT_EQ(c[0].frames, 6);
    EXPECT_EQ(c[1].kind, Kind::Hold);
    EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
    EXPECT_EQ(c[2].kind, Kind::Pinch);
    EXPECT_EQ(c[2].from.path, "Canvas/branch");
    EXPECT_FLOAT_EQ(c[2].fromDistance, 100);
    EXPECT_FLOAT_EQ(c[2].toDistance, 600);
    EXPECT_EQ(c[2].frames, 20);
    EXPECT_FLOAT_EQ(c[2].angle, 0) << "the fingers side by side";
    EXPECT_EQ(c[3].frames, 12);
    EXPECT_FLOAT_EQ(c[3].strength, 2.5f);
    EXPECT_EQ(c[4].scene, "NextLevelWin");
    EXPECT_DOUBLE_EQ(c[4].seconds, 20);
    EXPECT_DOUBLE_EQ(c[5].seconds, 60) << "the default limit";
}

TEST(InputScriptParseTest, ReadsTheExpectations) {
    using What = app::Expectation::What;
    auto script = InputScript::Parse(R"(expect shown Canvas/leaf
EXPECT Hidden "Canvas/the door"
expect sprite Canvas/girl girl_happy
expect state Canvas/girl/face uzgun
expect text Canvas/sign "the end"
expect sound refuse
expect nosound drink
expect at Canvas/cup start
expect at Canvas/cup Canvas/girl within 12.5
expect away Canvas/cup 1200 -40 beyond 300
expect scene Level12
expect playing
expect lost
)");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 13u);
    // One entry for each script line, in order; At stands twice because the script tries it both
    // with "start" and with another object.
    const What whats[] = {What::Shown, What::Hidden, What::Sprite, What::State, What::Text, What::Sound, What::NoSound,
                          What::At,    What::At,     What::Away,   What::Scene, What::Playing, What::Lost};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, Kind::Expect);
        EXPECT_EQ(c[i].expect.what, whats[i]) << "line " << c[i].line;
    }
    EXPECT_EQ(c[1].expect.path, "Canvas/the door");
    EXPECT_EQ(c[2].expect.name, "girl_happy");
    EXPECT_EQ(c[4].expect.name, "the end");
    EXPECT_EQ(c[5].expect.name, "refuse");
    // "start" is kept as a flag of the point, so it is not mistaken for the path of an object with
    // that name.
    EXPECT_TRUE(c[7].expect.point.start);
    EXPECT_FLOAT_EQ(c[7].expect.distance, 40) << "the default distance";
    EXPECT_EQ(c[8].expect.point.path, "Canvas/girl");
    EXPECT_FLOAT_EQ(c[8].expect.distance, 12.5f);
    EXPECT_EQ(c[9].expect.point.at, engine::Vector2(1200, -40)) << "a place to compare with may lie off the screen";
    EXPECT_FLOAT_EQ(c[9].expect.distance, 300);
    EXPECT_EQ(c[10].expect.name, "Level12");
    EXPECT_TRUE(script.ExpectsLoss());
    // The last step of input is the tap, so the cut leaves just "expect lost" before it.
    EXPECT_EQ(InputScript::Parse("expect lost\ntap 1 1\nexpect shown Canvas/a").BeforeLastStep().commands().size(), 1u)
        << "the expectations after the last step go with it";
}

// The last step of input goes with everything after it; a press ... release is one step.
TEST(InputScriptParseTest, CutsBeforeTheLastStepOfInput) {
    struct Case {
        const char* script;
        size_t kept;
    };
    // In the first case the drag is the last input, so the tap and the first wait stay: 2. In the
    // second the cut goes back from the release to its press, past the move and the frames, and
    // leaves the tap: 1. In the third a tilt counts as input as well, so one wait stays. The last
    // has no input at all and gives an empty script, not the whole one.
    const Case cases[] = {
        {"tap 1 1\nwait 2\ndrag 1 1 5 5\nwait 1\nuntil NextLevelWin 9", 2},
        {"tap 1 1\npress 2 2\nmove 3 3\nframes 4\nrelease\nuntil NextLevelWin", 1},
        {"wait 1\ntilt 0.5 -0.8 0\nwait 3", 1},
        {"wait 1\nframes 2", 0},  // nothing to cut before
    };
    for (const Case& c : cases) {
        auto cut = InputScript::Parse(c.script).BeforeLastStep();
        EXPECT_EQ(cut.commands().size(), c.kept) << c.script;
    }
}

TEST(InputScriptParseTest, RefusesWhatItCannotReadNamingTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command \"jump\""},
        {"wait\n", "line 1: wait expects seconds"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "seconds must be between 0 and 3600"},
        {"wait nan", "is not a number"},
        {"\npress 10", "line 2: press expects y"},
        {"press 1 2 3", "unexpected \"3\" after press"},
        {"move 1 2", "move needs a finger down"},
        {"release", "release needs a finger down"},
        {"press 1 2\npress 3 4", "line 2: press needs no finger down"},
        {"press 1 2\ntap 3 4", "line 2: tap needs no finger down"},
        {"release finger 2", "release needs finger 2 down"},
        {"press 1 2 finger 2\npress 3 4 finger 2", "line 2: press needs finger 2 not down"},
        {"press 1 2 finger 3", "finger must be between 1 and 2"},
        {"press 1 2 finger", "press expects finger"},
        {"drag 1 2 3 4 0", "frames must be between 1 and 10000"},
        {"drag 1 2 3 4 2.5", "frames must be a whole number"},
        {"frames 0", "frames must be between 1 and"},
        {"tap \"Canvas/rock", "a quote is not closed"},
        {"key Hyper", "unknown key \"Hyper\""},
        {"key F13", "unknown key \"F13\""},
        {"turn Sideways", "unknown orientation \"Sideways\""},
        {"tilt 0 -1", "tilt expects z"},
        {"tilt 0 99 0", "y must be between -16 and 16"},
        {"tap 540 -10", "line 1: 540 -10 is off the 1080 x 1920 screen"},
        {"drag 10 10 1081 10", "is off the 1080 x 1920 screen"},
        {"offscreen on\noffscreen off\npress 2000 10", "line 3: 2000 10 is off"},
        {"offscreen maybe", "offscreen expects on or off"},
        {"settle soon", "line 1: "},
        {"pinch 540 960 100", "pinch expects the distance to"},
        {"pinch 540 960 -5 100", "the distance from must be between 0 and 4000"},
        {"pinch 540 960 100 100 4 400", "degrees must be between -360 and 360"},
        {"hold 540 960", "hold expects seconds"},
        {"press 1 2\nhold 3 4 1", "line 2: hold needs no finger down"},
        {"until", "until expects a scene name"},
        {"drag 1 2 by 3", "drag expects dy"},
        {"shake 10 99", "g must be between 0 and 16"},
        {"expect", "expect expects what to expect"},
        {"expect glowing Canvas/a", "line 1: unknown expectation \"glowing\""},
        {"expect shown", "expect expects an object's path"},
        {"expect shown Canvas/a Canvas/b", "unexpected \"Canvas/b\" after expect"},
        {"expect sprite Canvas/a", "expect expects a sprite name"},
        {"expect sound", "expect expects a clip name"},
        {"expect at Canvas/a", "expect expects a point"},
        {"expect at Canvas/a 10", "expect expects y"},
        {"expect at Canvas/a start beyond 5", "unexpected \"beyond\" after expect"},
        {"expect away Canvas/a start beyond -1", "the distance must be between 0 and 10000"},
        {"expect playing now", "unexpected \"now\" after expect"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.script);
            // Reached only if Parse did not throw. It records the failure and goes on, so one
            // wrongly accepted script does not hide the remaining cases.
            ADD_FAILURE() << c.script << ": no error";
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.script << " -> " << e.what();
        }
    }
}

class InputScriptRunTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Rects are measured from the middle of the 1080 x 1920 canvas, at 540 960, with y
        // upwards. The button's centre is therefore at 540 1560, and the slider spans x 340 to 740
        // at y 1260. Scripts in the tests below use these screen numbers, so moving an object here
        // means changing them too. The slider finds its fill and handle by path, so those must
        // match the children's names.
        ASSERT_TRUE(LoadText("Input", R"({ "scene": "Input", "objects": [
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "play button", "rect": [0, 600, 300, 120], "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "volume", "rect": [0, 300, 400, 40], "components": [ { "type": "Image" }, { "type": "Slider", "fillRect": "Canvas/volume/fill",
                "handleRect": "Canvas/volume/area/handle" } ], "children": [
              { "name": "fill", "stretch": true, "components": [ { "type": "Image" } ] },
              { "name": "area", "stretch": true, "children": [
                { "name": "handle", "size": [40, 40], "components": [ { "type": "Image" } ] } ] } ] } ] } ] })"));
        // Each test gets a new fixture with its own scene, so the count starts at 0 and a button
        // moved by one test is back in place for the next.
        Get<engine::Button>("Canvas/play button")->onClick.AddListener([this] { ++clicks; });
    }
    int clicks = 0;
};

TEST_F(InputScriptRunTest, PlaysTapsDragsAndDeviceMotionOnTheEngine) {
    int frame = engine().time().frameCount;
    InputScript::Parse(R"(tap "Canvas/play button"
drag 440 1260 640 1260 4
tilt 0.7 -0.7 0
turn LandscapeRight
wait 0.5)").Run();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Get<engine::Slider>("Canvas/volume")->value(), 0.75f, 1e-4) << "x 340..740: from a quarter to three quarters";
    EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(0.7f, -0.7f, 0));
    EXPECT_EQ(engine::Input::deviceOrientation(), engine::DeviceOrientation::LandscapeRight);
    // The terms follow the script: the tap takes 2 frames, a drag of 4 takes 4 + 2, tilt and turn
    // take one each, and half a second is 30 frames at 60 a second. A change in any command's
    // length shows up here.
    EXPECT_EQ(engine().time().frameCount - frame, 2 + 6 + 1 + 1 + 30);

    auto held = InputScript::Parse("press 540 1560\nframes 2");
    held.Run();
    EXPECT_EQ(engine::Input::touchCount(), 1) << "a script may end with the finger still down";
}

// A second finger is held while the first one presses, moves and lifts: both touch at once.
TEST_F(InputScriptRunTest, HoldsASecondFingerBesideTheFirst) {
    InputScript script = InputScript::Parse("press 100 100 finger 2\npress 540 1560\nmove 600 1500\nrelease\nframes 1");
    // Scripts count fingers from 1, commands from 0, so "finger 2" is stored as 1.
    EXPECT_EQ(script.commands()[0].finger, 1);
    int most = 0;
    // The callback is Run's stop check, used here as a probe: it looks at the touches before each
    // command and returns false, so the script plays to its end. Both fingers are down when it is
    // called before the move and before the release.
    script.Run([&] {
        most = std::max(most, engine::Input::touchCount());
        return false;
    });
    EXPECT_EQ(most, 2) << "both fingers touch at once";
    EXPECT_EQ(engine::Input::touchCount(), 1) << "the second finger stays down once the first is lifted";
}

// A control slid off the screen to hide takes no presses: a script refuses to aim at it, and
// a point off the screen, when asked for, reaches nothing.
TEST_F(InputScriptRunTest, ControlsOffTheScreenTakeNoInput) {
    // The centre drops to y 960 - 1500 = -540, which puts the whole button below the screen's
    // lower edge.
    Find("Canvas/play button")->rectTransform()->setAnchoredPosition({0, -1500});
    try {
        // Parsing accepts this, since a path says nothing about where the object is; the refusal
        // comes from running it.
        InputScript::Parse("tap \"Canvas/play button\"").Run();
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("line 1: \"Canvas/play button\" is off the screen"), std::string::npos) << e.what();
    }
    // With the check switched off, the tap by path, the tap on the button's centre and the drag
    // ending there are all played, yet none may click it.
    InputScript::Parse("offscreen on\ntap \"Canvas/play button\"\ntap 540 -540\ndrag 540 100 540 -540").Run();
    EXPECT_EQ(clicks, 0);
    Find("Canvas/play button")->rectTransform()->setAnchoredPosition({0, -900});
    // The centre is now at y 60 and the button is 120 high, so a tap at y 90 lands on it.
    InputScript::Parse("tap 540 90").Run();
    EXPECT_EQ(clicks, 1) << "the part still on the screen takes presses";
}

// A spread and a held finger, each over the frames it takes; an until runs to its scene or
// fails with its line.
TEST_F(InputScriptRunTest, PlaysPinchesHoldsAndWaitsForAScene) {
    engine::SceneManager::RegisterSceneText("Next", R"({ "objects": [] })");
    int frame = engine().time().frameCount;
    InputScript::Parse("pinch 540 960 100 500 4\nhold 100 100 0.5").Run();
    // The pinch of 4 frames takes 6, and the hold of half a second takes 30 + 1.
    EXPECT_EQ(engine().time().frameCount - frame, 6 + 31) << "a pinch of n frames takes n + 2, a hold its seconds and one";
    try {
        InputScript::Parse("wait 0.1\nuntil Next 0.5").Run();
        FAIL() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("line 2: \"Next\" did not come within 0.5 s"), std::string::npos) << e.what();
    }
    engine::SceneManager::LoadScene("Next");
    // Run returns how many commands were played. The until ends with "Next" active, so the stop is
    // true before the wait, which is left out: 1.
    EXPECT_EQ(InputScript::Parse("until Next 1\nwait 0.1").Run([] { return engine::SceneManager::GetActiveScene().name() == "Next"; }), 1)
        << "the stop is checked before each command";
}

// Two fingers held still along a slanted line press two controls that lie on it at once, one
// finger each; side by side they miss both.
TEST_F(InputScriptRunTest, PlaysTwoFingersAlongASlantedLine) {
    // The buttons are 100 wide and high, with centres at 390 760 and 690 1160, so each lies 250
    // from the middle of the screen, in opposite directions.
    ASSERT_TRUE(LoadText("Pair", R"({ "scene": "Pair", "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "low", "rect": [-150, -200, 100, 100], "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "high", "rect": [150, 200, 100, 100], "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] })"));
    int low = 0, high = 0;
    Get<engine::Button>("Canvas/low")->onClick.AddListener([&] { ++low; });
    Get<engine::Button>("Canvas/high")->onClick.AddListener([&] { ++high; });
    // Both distances are 500, so the fingers stay 250 to either side of the middle without moving.
    // Side by side they touch 290 960 and 790 960, outside both buttons.
    InputScript::Parse("pinch 540 960 500 500 2").Run();
    EXPECT_EQ(low + high, 0);
    // The cosine of 53.13 degrees is 0.6 and the sine 0.8, so the fingers sit 150 across and 200
    // up or down from the middle, on the two centres. As they hold still, each press and release
    // falls on the same button and makes a click.
    InputScript::Parse("pinch 540 960 500 500 2 53.13").Run();
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
}

TEST_F(InputScriptRunTest, AMissingObjectStopsTheScriptWithItsLine) {
    try {
        InputScript::Parse("wait 0.1\ntap Canvas/nothing").Run();
        FAIL() << "no error";
    } catch (const InputScriptError& e) {
        // The whole message is compared here, not a part of it, so any change of its wording fails
        // the test.
        EXPECT_STREQ(e.what(), "line 2: no active object \"Canvas/nothing\"");
    }
}

}  // namespace
