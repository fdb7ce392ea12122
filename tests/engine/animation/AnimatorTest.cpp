/*
 * Checks the Animator and its controllers: states, transitions, clip events, curves, state
 * behaviours and the faults reported for bad JSON. Most tests build a scene around one object from
 * a controller written as JSON, let a set number of frames or seconds pass, then compare the
 * current state with what was recorded. Clip events and state behaviours write to globals, which
 * are cleared before each test loads its scene. Loading already runs the first step of 1/60 s, so
 * events at time 0 have fired when it returns, and later times lie one frame ahead of the seconds
 * asked for.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/io/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// What clip events reached, kept outside the object so that it survives the object.
struct Received {
    int hits = 0;
    std::vector<int> notes;
};
Received received;

class AnimEventReceiver : public Behaviour {
public:
    void Hit() { ++received.hits; }
    void Note(int value) { received.notes.push_back(value); }
    // Destroys the object while its own animator is still handing out events, so the animator has
    // to notice that it is gone before it calls the next one.
    void Vanish() { DestroyImmediate(gameObject()); }
    static void Describe(TypeBuilder<AnimEventReceiver>& t) {
        // The strings are the names that events in the JSON call. A method left out here cannot be
        // reached by a clip, and a renamed string must be changed in the controllers too.
        t.Method("Hit", &AnimEventReceiver::Hit).Method("Note", &AnimEventReceiver::Note).Method("Vanish", &AnimEventReceiver::Vanish);
    }
};
ENGINE_REGISTER_COMPONENT(AnimEventReceiver);

std::vector<std::string> trace;

// Writes each enter and exit in the order they happen, as in "enter A:a" for tag A on state a. The
// tag comes from the behaviour's JSON and the state name from the animator.
struct TraceBehaviour : StateMachineBehaviour {
    std::string tag;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { trace.push_back("enter " + tag + ":" + info.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { trace.push_back("exit " + tag + ":" + info.name); }
    static void Describe(TypeBuilder<TraceBehaviour>& t) { t.Field("tag", &TraceBehaviour::tag); }
};
ENGINE_REGISTER_STATE_BEHAVIOUR(TraceBehaviour);

// One object "hero" with the receiver and an animator driven by `controller` (JSON or a name).
std::string HeroScene(const std::string& controller, const std::string& animatorKeys = "",
                      const std::string& children = "[]") {
    // The pieces are pasted in as raw JSON. A controller given by name needs its own quotes,
    // `animatorKeys` must be empty or end with a comma because another key follows it, and
    // `children` must be a whole array.
    return R"({ "scene": "Anim", "objects": [ { "name": "hero", "children": )" + children +
           R"(, "components": [ { "type": "AnimEventReceiver" }, { "type": "Animator", )" + animatorKeys +
           R"( "runtimeAnimatorController": )" + controller + " } ] } ] }";
}

// A door that loops in closed until the trigger, plays opening for 1 s with a Hit at 0.5 s, and
// goes on to open at its end. No transition leaves open, so a trigger set there has nothing to
// take it.
const char* kDoor = R"({
  "parameters": [ { "name": "open", "type": "trigger" } ],
  "states": [
    { "name": "closed", "clip": "door_closed", "length": 1, "loop": true },
    { "name": "opening", "clip": "door_open", "length": 1, "events": [ { "time": 0.5, "function": "Hit" } ] },
    { "name": "open", "clip": "door_idle_open", "length": 1, "loop": true } ],
  "transitions": [
    { "from": "closed", "to": "opening", "conditions": [ { "parameter": "open", "mode": "trigger" } ] },
    { "from": "opening", "to": "open", "hasExitTime": true } ] })";

class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared before the test loads its scene, not after: entering the default state can
        // already call Hit or write to the trace.
        received = {};
        trace.clear();
    }
    Animator* Hero() { return Get<Animator>("hero"); }
    AnimatorStateInfo State() { return Hero()->GetCurrentAnimatorStateInfo(0); }
};

TEST_F(AnimatorTest, ClipEventAtHalfASecondCallsTheOperationOnce) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [ { "name": "swing", "clip": "swing", "length": 1,
        "events": [ { "time": 0.5, "function": "Hit" } ] } ] })")));
    // 0.45 s stops short of the event at 0.5 s, and the next 0.1 s crosses it. The 2 s after that
    // would cross it again if the clip looped.
    Seconds(0.45);
    EXPECT_EQ(received.hits, 0);
    Seconds(0.1);
    EXPECT_EQ(received.hits, 1);
    Seconds(2);
    EXPECT_EQ(received.hits, 1);
    // A clip that does not loop holds its end while its normalized time keeps counting.
    EXPECT_GT(State().normalizedTime, 2.0f);
    ExpectCleanLog();
}

// One way of passing time over a 1 s clip with Hit at 0 and Note at 0.5 s, with the total calls
// expected, the Hit on entry included.
struct CrossingCase {
    bool loop;
    float timeScale;  // one frame of 1/60 s becomes timeScale / 60 s of game time
    int frames;
    int hits;
    int notes;
    friend void PrintTo(const CrossingCase& c, std::ostream* os) {
        *os << (c.loop ? "looping" : "once") << ", time scale " << c.timeScale << ", " << c.frames << " frames: " << c.hits
            << " hits, " << c.notes << " notes";
    }
};

class AnimatorCrossingTest : public AnimatorTest, public ::testing::WithParamInterface<CrossingCase> {};

std::string CrossingName(const ::testing::TestParamInfo<CrossingCase>& i) {
    // Picked by position, so the names must stay in the order of the cases in the suite below, and
    // a new case needs a name here as well.
    const char* names[] = {"OnceInOneLongFrame", "LoopingInOneLongFrame", "LoopingInShortFrames", "LoopingPaused"};
    return names[i.index];
}

// With a loop, one frame at scale 150 runs from 0.017 s to 2.517 s. It crosses 1 and 2 for two
// more hits after the one on entry, and 0.5, 1.5 and 2.5 for three notes. Without a loop the same
// frame gives one note and no further hit. So a long frame must deliver every crossing, not just
// the last.
TEST_P(AnimatorCrossingTest, EventsFireOnceEachTimeTheirTimeIsCrossed) {
    const CrossingCase c = GetParam();
    std::string controller = std::string(R"({ "states": [ { "name": "spin", "clip": "spin", "length": 1, "loop": )") +
                             (c.loop ? "true" : "false") +
                             R"(, "events": [ { "time": 0, "function": "Hit" }, { "time": 0.5, "function": "Note", "arg": 7 } ] } ] })";
    ASSERT_TRUE(LoadText("Anim", HeroScene(controller)));
    EXPECT_EQ(received.hits, 1) << "the event at 0 fires on entry";
    // Set only after loading, so the entry step runs at normal speed in every case. That is why
    // even the paused case has one hit.
    Time::setTimeScale(c.timeScale);
    Frames(c.frames);
    EXPECT_EQ(received.hits, c.hits);
    // Compares with a list of that many sevens, which checks both how often Note was called and
    // that the event's argument reached it.
    EXPECT_EQ(received.notes, std::vector<int>(static_cast<size_t>(c.notes), 7));
}

// From 1/60 s: one frame at scale 150 reaches 2.517 s; 180 frames at scale 1 reach 3.017 s.
INSTANTIATE_TEST_SUITE_P(Deltas, AnimatorCrossingTest,
                         ::testing::Values(CrossingCase{false, 150, 1, 1, 1}, CrossingCase{true, 150, 1, 3, 3},
                                           CrossingCase{true, 1, 180, 4, 3}, CrossingCase{true, 0, 30, 1, 0}),
                         CrossingName);

TEST_F(AnimatorTest, TriggerStartsItsTransitionAndIsConsumed) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(kDoor)));
    Frames(30);
    EXPECT_TRUE(State().IsName("closed"));
    Hero()->SetTrigger("open");
    // A trigger reads as a bool that stays true until a transition takes it, which happens in the
    // next frame's update and not in SetTrigger itself.
    EXPECT_TRUE(Hero()->GetBool("open"));
    Frames(1);
    EXPECT_TRUE(State().IsName("opening"));
    EXPECT_FALSE(Hero()->GetBool("open"));
    // Opening lasts 1 s, so 1.05 s carries it past its exit time, and past its Hit at 0.5 s on the
    // way.
    Seconds(1.05);
    EXPECT_TRUE(State().IsName("open")) << "the exit time leads on";
    EXPECT_EQ(received.hits, 1);
    // A trigger no transition takes stays set.
    Hero()->SetTrigger("open");
    Frames(5);
    EXPECT_TRUE(Hero()->GetBool("open"));
    Hero()->SetTrigger("missing");
    EXPECT_TRUE(logs().Contains("parameter 'missing' does not exist"));
}

TEST_F(AnimatorTest, EnablingADisabledAnimatorPlaysTheDefaultStateFromTheStart) {
    // The default state is listed second on purpose: an animator that simply took the first state
    // would start in other and fail here.
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "defaultState": "intro", "states": [
        { "name": "other", "clip": "other", "length": 1, "loop": true },
        { "name": "intro", "clip": "intro", "length": 2, "events": [ { "time": 0, "function": "Hit" } ] } ] })",
                                           R"("enabled": false,)")));
    Frames(10);
    EXPECT_EQ(received.hits, 0);
    EXPECT_TRUE(State().IsName("intro")) << "what it would start with";
    Hero()->setEnabled(true);
    EXPECT_TRUE(State().IsName("intro"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0);
    Frames(1);
    EXPECT_EQ(received.hits, 1);

    // Leaves the default state, so that switching off and on again shows the animator forgetting
    // where it was rather than resuming other.
    Hero()->Play("other");
    Frames(5);
    EXPECT_TRUE(State().IsName("other"));
    Hero()->setEnabled(false);
    Frames(5);
    Hero()->setEnabled(true);
    Frames(1);
    EXPECT_TRUE(State().IsName("intro"));
    // One frame of 1/60 s in a clip of 2 s is 1/120 of its length. The event at 0 fires a second
    // time because the state is entered anew.
    EXPECT_NEAR(State().normalizedTime, 1 / 120.0, 1e-4);
    EXPECT_EQ(received.hits, 2);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheTimeScaleIsZero) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [ { "name": "pulse", "clip": "pulse", "length": 1,
        "events": [ { "time": 0.5, "function": "Hit" } ] } ] })", R"("updateMode": "UnscaledTime", "speed": 2,)")));
    Time::setTimeScale(0);
    // At speed 2, 0.25 s of unscaled time moves the state 0.5 s on, enough to reach the event. A
    // clock that followed the time scale would stand still.
    Seconds(0.25);
    EXPECT_EQ(received.hits, 1);
}

TEST_F(AnimatorTest, StateBehavioursAreToldOnEnterAndExit) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [
        { "name": "a", "clip": "a", "length": 0.5, "behaviours": [ { "type": "TraceBehaviour", "tag": "A" } ] },
        { "name": "b", "clip": "b", "length": 1, "loop": true, "behaviours": [ { "type": "TraceBehaviour", "tag": "B" } ] } ],
      "transitions": [ { "from": "a", "to": "b", "hasExitTime": true } ] })")));
    EXPECT_EQ(trace, (std::vector<std::string>{"enter A:a"}));
    Seconds(0.5);
    // A transition without a duration leaves the old state before it enters the new one. A
    // cross-fade does it the other way round.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter A:a", "exit A:a", "enter B:b"}));
    Hero()->Play("a", 0, 0);
    // One frame is enough for the change and too short for a, 0.5 s long, to run out again, so
    // exactly two entries are added to the three.
    Frames(1);
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace[3], "exit B:b");
    EXPECT_EQ(trace[4], "enter A:a");
}

// Each state holds x with a single key, 0 on the left and 100 on the right, so the position shows
// the weight of the fade directly. Until the fade ends, left remains the current state and right
// is the next one.
TEST_F(AnimatorTest, CrossFadeBlendsCurvesAndEntersBeforeItLeaves) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({
      "parameters": [ { "name": "go", "type": "trigger" } ],
      "states": [
        { "name": "left", "clip": "left", "length": 1, "loop": true, "behaviours": [ { "type": "TraceBehaviour", "tag": "L" } ],
          "curves": [ { "property": "localPosition", "keys": [ [0, [0, 0]] ] } ] },
        { "name": "right", "clip": "right", "length": 1, "loop": true, "behaviours": [ { "type": "TraceBehaviour", "tag": "R" } ],
          "curves": [ { "property": "localPosition", "keys": [ [0, [100, 0]] ] } ] } ],
      "transitions": [ { "from": "left", "to": "right", "duration": 0.5,
                         "conditions": [ { "parameter": "go", "mode": "trigger" } ] } ] })")));
    Hero()->SetTrigger("go");
    Frames(1);
    EXPECT_TRUE(Hero()->IsInTransition(0));
    EXPECT_TRUE(State().IsName("left"));
    EXPECT_TRUE(Hero()->GetNextAnimatorStateInfo(0).IsName("right"));
    Frames(14);  // 0.25 s into the fade
    EXPECT_NEAR(Find("hero")->transform()->localPosition().x, 50, 0.5);
    // The fade takes 0.5 s, or 30 frames. 1 + 14 + 16 = 31 frames are just past its end.
    Frames(16);
    EXPECT_FALSE(Hero()->IsInTransition(0));
    EXPECT_TRUE(State().IsName("right"));
    EXPECT_NEAR(Find("hero")->transform()->localPosition().x, 100, 1e-3);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter L:left", "enter R:right", "exit L:left"}));
}

TEST_F(AnimatorTest, CurvesDriveChildrenByPath) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [ { "name": "wave", "clip": "wave", "length": 1, "curves": [
        { "path": "arm", "property": "localPosition", "keys": [ [0, [0, 0]], [1, [100, 50]] ] },
        { "path": "arm", "property": "localEulerAngles.z", "keys": [ [0, 0], [1, 90] ] },
        { "path": "flag", "property": "active", "keys": [ [0, false], [0.5, true] ] } ] } ] })",
                                           "", R"([ { "name": "arm" }, { "name": "flag", "active": false } ])")));
    Transform* arm = Find("hero/arm")->transform();
    GameObject* flag = Find("hero")->transform()->Find("flag")->gameObject();
    Seconds(0.25);
    // Expected values are worked out from the animator's own time, since the step made while
    // loading puts it a little beyond 0.25.
    float t = State().normalizedTime;
    EXPECT_NEAR(arm->localPosition().x, 100 * t, 1e-3);
    EXPECT_NEAR(arm->localPosition().y, 50 * t, 1e-3);
    EXPECT_NEAR(arm->localEulerAngles().z, 90 * t, 1e-2);
    // A bool curve does not blend: it keeps false until the key at 0.5 s, then turns the object
    // on.
    EXPECT_FALSE(flag->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(flag->activeSelf());
    Seconds(1);
    EXPECT_NEAR(arm->localPosition().x, 100, 1e-3) << "held at the end";
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateUnlessToldWhereToStart) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [
        { "name": "walk", "clip": "walk_cycle", "length": 1, "loop": true },
        { "name": "run", "clip": "run_cycle", "length": 0.5, "loop": true, "speed": 2 } ] })")));
    Seconds(0.5);
    float before = State().normalizedTime;
    Hero()->Play("walk");
    Frames(1);
    // Playing the current state without a start time lets it run on, so only one frame is added.
    // With an explicit time of 0, as below, it starts over and stands at one frame.
    EXPECT_NEAR(State().normalizedTime, before + 1 / 60.0, 1e-4);
    Hero()->Play("walk", 0, 0);
    Frames(1);
    EXPECT_NEAR(State().normalizedTime, 1 / 60.0, 1e-4);
    Hero()->Play("run", -1, 0.5f);
    EXPECT_TRUE(State().IsName("run"));
    // The state reports its length as played: a clip of 0.5 s at speed 2 takes 0.25 s. The clip
    // itself, found further down, still says 0.5.
    EXPECT_FLOAT_EQ(State().length, 0.25f);
    Hero()->Play("fly");
    EXPECT_TRUE(logs().Contains("state \"fly\" could not be found"));
    EXPECT_TRUE(Hero()->HasState(0, "run"));
    EXPECT_FALSE(Hero()->HasState(0, "fly"));
    ASSERT_EQ(Hero()->animationClips().size(), 2u);
    ASSERT_NE(Hero()->FindAnimation("run_cycle"), nullptr);
    EXPECT_FLOAT_EQ(Hero()->FindAnimation("run_cycle")->length, 0.5f);
    // Clips are looked up by clip name, not by state name: run is the state and run_cycle its
    // clip.
    EXPECT_EQ(Hero()->FindAnimation("run"), nullptr);
}

TEST_F(AnimatorTest, AReceiverThatDestroysItsObjectEndsTheUpdate) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "states": [ { "name": "s", "clip": "s", "length": 1,
        "events": [ { "time": 0, "function": "Vanish" }, { "time": 0, "function": "Hit" } ] } ] })")));
    // Both events lie at time 0 and fire while the scene loads. Vanish comes first, so Hit must
    // not be delivered to the destroyed object.
    EXPECT_EQ(GameObject::Find("hero"), nullptr);
    EXPECT_EQ(received.hits, 0);
    // Later frames check that nothing goes on updating the animator that was destroyed in the
    // middle of its update.
    Frames(3);
    ExpectCleanLog();
}

TEST_F(AnimatorTest, NegativeSpeedParameterPlaysBackwards) {
    ASSERT_TRUE(LoadText("Anim", HeroScene(R"({ "parameters": [ { "name": "direction", "type": "float", "default": 1 } ],
      "states": [ { "name": "reel", "clip": "reel", "length": 1, "loop": true, "speedParameter": "direction",
                    "events": [ { "time": 0.25, "function": "Hit" } ] } ] })")));
    Seconds(0.5);
    EXPECT_EQ(received.hits, 1);
    // The clip stands at about 0.517 s. Half a second backwards crosses the event at 0.25 s again
    // and ends near 0.017, which the tolerance of 0.02 below allows for, without wrapping round
    // the loop.
    Hero()->SetFloat("direction", -1);
    Seconds(0.5);
    EXPECT_EQ(received.hits, 2) << "crossed again on the way back";
    EXPECT_NEAR(State().normalizedTime, 0, 0.02);
    EXPECT_FLOAT_EQ(State().speedMultiplier, -1);
}

TEST_F(AnimatorTest, SharedControllerIsOneObjectWithParametersPerAnimator) {
    // Registered before the scene is loaded, because the load looks the name up and fails when
    // there is no such controller.
    AnimatorController::RegisterText("SharedDoor", kDoor);
    ASSERT_TRUE(LoadText("Anim", R"({ "scene": "Anim", "objects": [
        { "name": "a", "components": [ { "type": "Animator", "runtimeAnimatorController": "SharedDoor" } ] },
        { "name": "b", "components": [ { "type": "Animator", "runtimeAnimatorController": "SharedDoor" } ] } ] })"));
    Animator* a = Get<Animator>("a");
    Animator* b = Get<Animator>("b");
    EXPECT_EQ(a->runtimeAnimatorController(), b->runtimeAnimatorController());
    a->SetTrigger("open");
    // Both animators hold the same controller object, so if parameters or the current state were
    // kept in it, b would open along with a.
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("opening"));
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("closed"));
    // A copy starts afresh: its own parameters, the default state.
    auto* copy = Instantiate(a->gameObject())->GetComponent<Animator>();
    Frames(1);
    EXPECT_EQ(copy->runtimeAnimatorController(), a->runtimeAnimatorController());
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("closed"));

    // An unknown controller name fails the load of the whole scene, not just of the one component.
    EXPECT_FALSE(LoadText("Missing", R"({ "scene": "Missing", "objects": [
        { "name": "c", "components": [ { "type": "Animator", "runtimeAnimatorController": "NoSuchController" } ] } ] })"));
    EXPECT_TRUE(logs().Contains("no animator controller \"NoSuchController\""));
}

// A controller that must be refused, and a piece of the message that must tell why. Only that
// piece is compared, so the rest of the wording may change.
struct BadController {
    const char* json;
    const char* message;
};

TEST_F(AnimatorTest, MalformedControllersNameTheFault) {
    // Each case has one fault, and the expected piece often says where it lies, as in
    // transitions[0].to. The misspelt "lenght" is deliberate: unknown keys are refused, not
    // ignored. In the clip case two states give the clip c lengths 1 and 2, and the later one is
    // refused.
    const BadController cases[] = {
        {R"({ "states": [] })", "needs \"states\""},
        {R"({ "states": [ { "name": "a" } ], "transitions": [ { "from": "a", "to": "x", "hasExitTime": true } ] })",
         "transitions[0].to\": no state \"x\""},
        {R"({ "states": [ { "name": "a" } ], "transitions": [ { "from": "Any", "to": "a",
            "conditions": [ { "parameter": "p", "mode": "if" } ] } ] })", "no parameter \"p\""},
        {R"({ "parameters": [ { "name": "f", "type": "float" } ], "states": [ { "name": "a" } ], "transitions": [
            { "from": "a", "to": "a", "conditions": [ { "parameter": "f", "mode": "equals", "threshold": 1 } ] } ] })",
         "does not apply"},
        {R"({ "states": [ { "name": "a" } ], "transitions": [ { "from": "a", "to": "a" } ] })",
         "needs conditions, an exit time, or both"},
        {R"({ "states": [ { "name": "a", "clip": "c", "length": 1, "events": [ { "time": 2, "function": "F" } ] } ] })",
         "beyond the clip's length"},
        {R"({ "states": [ { "name": "a", "lenght": 1 } ] })", "states[0]\": unknown key \"lenght\""},
        {R"({ "states": [ { "name": "a", "behaviours": [ { "type": "Nope" } ] } ] })", "unknown state behaviour type \"Nope\""},
        {R"({ "states": [ { "name": "a", "length": 1, "curves": [ { "property": "glow", "keys": [ [0, 1] ] } ] } ] })",
         "unknown animated property \"glow\""},
        {R"({ "states": [ { "name": "a", "clip": "c", "length": 1 }, { "name": "b", "clip": "c", "length": 2 } ] })",
         "defined by an earlier state"},
        {R"({ "states": [ { "name": "a" } ], "defaultState": "z" })", "no state \"z\""},
        {R"({ "states": [ )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        try {
            // Has to throw. Reaching the next line means the bad JSON was accepted, which is told
            // with its text, and the remaining cases still run.
            AnimatorController::FromJson("T", c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, EverySharedControllerFileReads) {
    std::filesystem::path dir = Assets::Root() / "animators";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no shared controllers yet";
    // Looks at the files directly in the folder, not in folders below it. Other extensions are
    // passed over, and LoadShared gets the name without its extension. One file that fails does
    // not keep the others from being read.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        EXPECT_NO_THROW(AnimatorController::LoadShared(name)) << name;
    }
}

}  // namespace
