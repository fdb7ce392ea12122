// The expectations of the input scripts, each met and not met on a small scene: the message
// of one that fails names the file, the line, what was expected and what was there.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/InputScript.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace {

using app::InputScript;
using app::InputScriptError;

// Runs short input scripts against one small scene and compares the whole error message, where an
// empty string means that the script passed. SetUp loads the scene and Wire gives its buttons
// their effects: a sound and a move, the lose screen, or a reload. Scripts of one test run on the
// same live scene, so a tap in one leaves its mark on the next, and the order of the checks within
// a test matters.
class ScriptExpectationsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lose button loads this scene by name, so it has to be registered; no script looks at
        // its content, and an empty one will do.
        engine::SceneManager::RegisterSceneText("NextLevelLose", R"({ "objects": [] })");
        // Each hidden object has a reason of its own: gone is inactive, ghost has alpha 00, off
        // has its graphic disabled, flat has a scale of 0 in x, and veil is a canvas group with
        // alpha 0. The children of gone and veil have nothing wrong themselves and are hidden
        // through their parent.
        ASSERT_TRUE(LoadText("Expect", R"({ "scene": "Expect", "objects": [
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "box", "rect": [0, 600, 200, 200], "components": [ { "type": "Image", "sprite": "faces/girl_happy.png" },
                { "type": "Button" }, { "type": "AudioSource", "clip": { "name": "pop", "length": 0.5 } } ] },
            { "name": "gone", "active": false, "rect": [0, 0, 100, 100], "components": [ { "type": "Image" } ], "children": [
              { "name": "child", "rect": [0, 0, 50, 50], "components": [ { "type": "Image" } ] } ] },
            { "name": "ghost", "rect": [0, -200, 100, 100], "components": [ { "type": "Image", "color": "#ffffff00" } ] },
            { "name": "off", "rect": [0, -400, 100, 100], "components": [ { "type": "Image", "enabled": false } ] },
            { "name": "flat", "rect": [0, -500, 100, 100], "scale": [0, 1, 1], "components": [ { "type": "Image" } ] },
            { "name": "veil", "rect": [0, -600, 100, 100], "components": [ { "type": "CanvasGroup", "alpha": 0 } ], "children": [
              { "name": "inner", "rect": [0, 0, 50, 50], "components": [ { "type": "Image" } ] } ] },
            { "name": "label", "rect": [0, -800, 400, 100], "components": [ { "type": "Text", "text": "Hello there" } ] },
            { "name": "face", "rect": [300, -800, 100, 100], "components": [ { "type": "Image" },
                { "type": "Animator", "runtimeAnimatorController": "LioraFace" } ] },
            { "name": "lose", "rect": [-300, 200, 150, 150], "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "again", "rect": [300, 200, 150, 150], "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] })"));
        Wire();
        Frames(2);
    }
    // The box says pop and moves 300 pixels to the right when tapped, and back at the next
    // tap; lose opens the lose screen, again loads the scene again.
    void Wire() {
        Get<engine::Button>("Canvas/box")->onClick.AddListener([this] {
            Get<engine::AudioSource>("Canvas/box")->Play();
            engine::RectTransform* rt = Find("Canvas/box")->rectTransform();
            // The position is read at the time of the tap, so taps alternate: x 0 becomes 300,
            // then 300 is above 0 and goes back to 0. The y of 600 stays.
            rt->setAnchoredPosition({rt->anchoredPosition().x > 0 ? 0.0f : 300.0f, rt->anchoredPosition().y});
        });
        Get<engine::Button>("Canvas/lose")->onClick.AddListener([] { engine::SceneManager::LoadScene("NextLevelLose"); });
        Get<engine::Button>("Canvas/again")->onClick.AddListener([] { engine::SceneManager::LoadScene("Expect"); });
    }
    // The error of running `script`, or empty when it passes.
    static std::string Fails(const std::string& script) {
        // Parse is inside the try as well, so a script that is refused before it runs gives its
        // message the same way. An exception of another type passes through and fails the test.
        try {
            InputScript::Parse(script).Run();
        } catch (const InputScriptError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(ScriptExpectationsTest, ShownAndHiddenAsTheRendererDrawsIt) {
    // The last line names an object that does not exist: it counts as hidden here, while the same
    // path fails `expect shown` in the table below.
    EXPECT_EQ(Fails("expect shown Canvas/box\nexpect shown Canvas/label\nexpect hidden Canvas/gone\nexpect hidden Canvas/gone/child\n"
                    "expect hidden Canvas/ghost\nexpect hidden Canvas/off\nexpect hidden Canvas/flat\nexpect hidden Canvas/veil/inner\n"
                    "expect hidden Canvas/nothing"),
              "");
    struct Case {
        const char* script;
        const char* error;
    };
    // The first script has its expectation on the second line, which shows that the number in the
    // message counts script lines and not expectations.
    const Case cases[] = {
        {"wait 0.1\nexpect hidden Canvas/box", "line 2: expected Canvas/box hidden, but it is shown"},
        {"expect shown Canvas/gone", "line 1: expected Canvas/gone shown, but it is inactive"},
        {"expect shown Canvas/gone/child", "line 1: expected Canvas/gone/child shown, but it is inactive (a parent of it is)"},
        {"expect shown Canvas/ghost", "line 1: expected Canvas/ghost shown, but it is fully transparent"},
        {"expect shown Canvas/off", "line 1: expected Canvas/off shown, but its graphic is disabled"},
        {"expect shown Canvas/flat", "line 1: expected Canvas/flat shown, but it is scaled to nothing"},
        {"expect shown Canvas/veil/inner", "line 1: expected Canvas/veil/inner shown, but a canvas group makes it fully transparent"},
        {"expect shown Canvas/nothing", "line 1: expected Canvas/nothing shown, but it is not there"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fails(c.script), c.error) << c.script;
}

TEST_F(ScriptExpectationsTest, SpriteStateTextAndScene) {
    // A sprite may be named by its bare file name or by its full path, and a text matches by a
    // part of it: "Hello th" is enough for "Hello there".
    EXPECT_EQ(Fails("expect sprite Canvas/box girl_happy\nexpect sprite Canvas/box faces/girl_happy.png\nexpect state Canvas/face normal\n"
                    "expect text Canvas/label \"Hello th\"\nexpect scene Expect"),
              "");
    // No frame runs between this call and the next script, so the expectation has to see the new
    // state at once.
    Find("Canvas/face")->GetComponent<engine::Animator>()->Play("uzgun");
    EXPECT_EQ(Fails("expect state Canvas/face uzgun"), "") << "a state just sent to";
    // The message gives the sprite's full path even though the script asked by the short name.
    EXPECT_EQ(Fails("expect sprite Canvas/box girl_sad"), "line 1: expected Canvas/box to show the sprite girl_sad, but it shows faces/girl_happy.png");
    EXPECT_EQ(Fails("expect sprite Canvas/label girl"), "line 1: expected Canvas/label to show the sprite girl, but it has no Image or SpriteRenderer");
    // The animator stays in uzgun over the wait, so the state sent to above is still the one
    // reported.
    EXPECT_EQ(Fails("wait 0.1\nexpect state Canvas/face normal"), "line 2: expected Canvas/face in the animator state normal, but it is in uzgun");
    EXPECT_EQ(Fails("expect state Canvas/box normal"), "line 1: expected Canvas/box in the animator state normal, but it has no Animator");
    EXPECT_EQ(Fails("expect text Canvas/label Bye"), "line 1: expected Canvas/label to show a text with \"Bye\", but it shows \"Hello there\"");
    EXPECT_EQ(Fails("expect scene Home"), "line 1: expected the scene Home, but the scene is Expect");
}

// Consecutive expectations look at one span of sounds: since the group before them.
TEST_F(ScriptExpectationsTest, SoundsSinceThePreviousGroup) {
    EXPECT_EQ(Fails("expect nosound pop\ntap Canvas/box\nexpect sound pop\nexpect nosound drink\nexpect sound pop\nwait 0.1\nexpect nosound pop"), "");
    // No group comes before this one, so the span reaches back to the start of the script and the
    // message says so.
    EXPECT_EQ(Fails("tap Canvas/box\nexpect nosound pop"), "line 2: expected the sound pop not played since the start, but the clips started were pop");
    EXPECT_EQ(Fails("tap Canvas/box\nexpect sound pop\nwait 0.1\nexpect sound pop"),
              "line 4: expected the sound pop after line 2, but no clip was started");
}

// `since load` hears what came before the script, from the mark of the level's load on: the
// sounds of its opening.
TEST_F(ScriptExpectationsTest, SinceLoadHearsTheOpeningBeforeTheScript) {
    // The mark must be taken before Play: the sounds that count are those logged after this
    // number.
    const uint64_t load = engine::AudioLog::LastNumber();
    Get<engine::AudioSource>("Canvas/box")->Play();
    Frames(1);
    // The return type is spelled out because the two returns, a C string and empty braces, give
    // the compiler no common type to deduce.
    auto run = [load](const std::string& script) -> std::string {
        try {
            InputScript::Parse(script).Run([] { return false; }, load);
        } catch (const InputScriptError& e) {
            return e.what();
        }
        return {};
    };
    // Both lines hold at once: the pop came after the load mark but before the script, so only the
    // line with `since load` hears it.
    EXPECT_EQ(run("expect sound pop since load\nexpect nosound pop"), "");
    EXPECT_EQ(run("expect nosound pop since load"), "line 1: expected the sound pop not played since the level's load, but the clips started were pop");
    // A word other than `load` after `since` is an error with its line number, not an expectation
    // that quietly passes.
    EXPECT_EQ(run("expect sound pop since later"), "line 1: expect sound CLIP since expects load");
}

TEST_F(ScriptExpectationsTest, AtAndAwayFromPointsObjectsAndTheStart) {
    // The box's rect offset of 0, 600 lies at 540 1560 on the screen, so the canvas centre is at
    // 540 960. The tap adds 300 to x, just beyond 299, and gives 840 1560. The again button, at
    // offset 300, 200, is at 840 1160, which is 400 pixels away and inside 401.
    EXPECT_EQ(Fails("expect at Canvas/box start within 0\nexpect at Canvas/box 540 1560 within 1\ntap Canvas/box\n"
                    "expect away Canvas/box start beyond 299\nexpect at Canvas/box 840 1560 within 1\nexpect at Canvas/box Canvas/again within 401"),
              "");
    // Without `within` the limit is 40 pixels. The script above left the box at x 840, so this tap
    // brings it back to 540; its start is where this script found it, 300 pixels away.
    EXPECT_EQ(Fails("tap Canvas/box\nexpect at Canvas/box start"),
              "line 2: expected Canvas/box within 40 pixels of where it began, but it is at 540 1560, 300 pixels away");
    // `away` has the same default of 40 pixels, and a distance of 0 does not exceed it.
    EXPECT_EQ(Fails("expect away Canvas/box 540 1560"), "line 1: expected Canvas/box beyond 40 pixels of 540 1560, but it is at 540 1560, 0 pixels away");
    // `start` needs a position from when the script began, so an object absent at that time has
    // its own message, apart from the one for a missing target below.
    EXPECT_EQ(Fails("expect at Canvas/late start"), "line 1: expected Canvas/late within 40 pixels of where it began, but it was not there when the script began");
    EXPECT_EQ(Fails("expect at Canvas/box Canvas/nothing"), "line 1: expected Canvas/box within 40 pixels of Canvas/nothing, but Canvas/nothing is not there");
}

// A loss as the lose screen loading or the level loading itself again.
TEST_F(ScriptExpectationsTest, PlayingUntilALossComes) {
    EXPECT_EQ(Fails("expect playing\nexpect lost"), "line 2: expected a loss, but no win and no loss has come");
    EXPECT_EQ(Fails("tap Canvas/again\nwait 0.1\nexpect lost\nexpect scene Expect\nexpect playing"),
              "line 5: expected the level still playing (no win and no loss), but a loss has come");
    // The reload made new buttons without the listeners added in SetUp, so they need wiring again
    // before lose can be tapped.
    Wire();
    EXPECT_EQ(Fails("tap Canvas/lose\nwait 0.1\nexpect lost\nexpect scene NextLevelLose"), "");
}

TEST_F(ScriptExpectationsTest, WonOnceTheWinComes) {
    // SetUp registers only the lose screen; the win screen is needed by this test alone.
    engine::SceneManager::RegisterSceneText("NextLevelWin", R"({ "objects": [] })");
    // This listener joins the one from Wire, so a tap on the box still plays pop and moves it as
    // well as loading the win screen.
    Get<engine::Button>("Canvas/box")->onClick.AddListener([] { engine::SceneManager::LoadScene("NextLevelWin"); });
    EXPECT_EQ(Fails("expect won"), "line 1: expected a win, but no win and no loss has come");
    EXPECT_EQ(Fails("tap Canvas/box\nwait 0.1\nexpect won"), "");
}

// A script loaded from a file names it; the table's runs and `puzzle screenshot --input` show
// that message.
TEST_F(ScriptExpectationsTest, ALoadedScriptNamesItsFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ScriptExpectationsTest.walk";
    std::ofstream(file) << "wait 0.1\n# the box\nexpect hidden Canvas/box\n";
    InputScript script = InputScript::Load(file);
    // The file can go before the run, because Load has read the script in full.
    std::filesystem::remove(file);
    try {
        script.Run();
        FAIL() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_STREQ(e.what(), "ScriptExpectationsTest.walk line 3: expected Canvas/box hidden, but it is shown");
    }
    EXPECT_FALSE(script.ExpectsLoss());
    // This script is only parsed: ExpectsLoss answers from the script's text, before any run.
    EXPECT_TRUE(InputScript::Parse("wait 1\nexpect lost").ExpectsLoss());
}

}  // namespace
