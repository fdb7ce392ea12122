/*
 * Checks the order in which the engine calls component hooks, routines, posted work, tasks and
 * tweens. Probe components append a line to one shared list when the engine calls them; a test
 * then loads or builds a scene, steps frames and compares the list with the expected sequence. The
 * list outlives a single test, so the fixture empties it in SetUp, and tests empty it again to
 * drop what their own preparation recorded. Where the whole list is compared, an extra call fails
 * the test just as a missing one does.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameEvents.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// File-wide because scene text, not the test, creates most probes, so they have no other way to
// hand results back.
std::vector<std::string> calls;

// The per-frame hooks list only their first call but count every one, so expected lists stay short
// however many frames run: after three frames Update is listed once and updateCount is 3.
class LifecycleProbe : public Behaviour {
public:
    std::string label = "probe";
    // Lets scene text set the label. It is set before Awake runs, which is why the tests expect
    // "a.Awake" and not "probe.Awake".
    static void Describe(TypeBuilder<LifecycleProbe>& t) { t.Field("label", &LifecycleProbe::label); }
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void FixedUpdate() override {
        // The comparison uses the value before the increment, so the call that finds 0 is listed
        // and later ones are only counted.
        if (fixedCount++ == 0) calls.push_back(label + ".FixedUpdate");
    }
    void Update() override {
        if (updateCount++ == 0) calls.push_back(label + ".Update");
    }
    void LateUpdate() override {
        if (lateCount++ == 0) calls.push_back(label + ".LateUpdate");
    }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    int fixedCount = 0, updateCount = 0, lateCount = 0;
};
ENGINE_REGISTER_COMPONENT(LifecycleProbe);

// Per-frame hooks declared by a base between Behaviour and the component's type, or by the type.
class UpdatesInBase : public Behaviour {
public:
    std::string label;
    void Update() override { calls.push_back(label + ".Update"); }
};
class UpdatesLateToo : public UpdatesInBase {
public:
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
};

// Notes each phase of the frame it takes part in: its hooks, a delayed call, and routines
// waiting for the fixed step, the next frame and the frame's end.
class PhaseProbe : public Behaviour {
public:
    // Invoke looks an operation up by this name; without the entry the delayed call below could
    // not be made.
    static void Describe(TypeBuilder<PhaseProbe>& t) { t.Method("Delayed", &PhaseProbe::Delayed); }
    // Start runs once, so there is one routine of each kind. Each waits before its first line, so
    // starting them records nothing by itself.
    void Start() override {
        StartCoroutine(AfterEachFixedStep());
        StartCoroutine(EachFrame());
        StartCoroutine(AtEachFrameEnd());
    }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
    void Delayed() { calls.push_back("delayed call"); }

private:
    static Routine AfterEachFixedStep() {
        // The loop never returns, so the routine lives until something outside ends it and records
        // one line for every wait that is over.
        for (;;) {
            co_await WaitForFixedUpdate{};
            calls.push_back("routine after the fixed step");
        }
    }
    static Routine EachFrame() {
        for (;;) {
            co_await NextFrame{};
            calls.push_back("routine");
        }
    }
    static Routine AtEachFrameEnd() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            calls.push_back("routine at the frame's end");
        }
    }
};
ENGINE_REGISTER_COMPONENT(PhaseProbe);

// The line is written only after the yield resumes, so it marks the place in the frame where task
// continuations run.
Task<> NoteAfterAYield() {
    co_await Yield();
    calls.push_back("task continuation");
}

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

// Awake and OnEnable are grouped by object, a before b. From Start on the list is grouped by
// phase: both objects finish one hook before either gets the next.
TEST_F(LifecycleTest, SceneObjectsGetTheCallsInEngineOrder) {
    ASSERT_TRUE(LoadText("Probe", R"({ "scene": "Probe", "objects": [
        { "name": "a", "components": [ { "type": "LifecycleProbe", "label": "a" } ] },
        { "name": "b", "components": [ { "type": "LifecycleProbe", "label": "b" } ] } ] })"));
    // Two frames make 0.033 s, enough for one physics step of 0.02 s. FixedUpdate stands last only
    // because the second frame's Update and LateUpdate are counted but no longer listed.
    Frames(2);
    // The first frame is 1/60 s long, shorter than a physics step: the first step comes in
    // the second frame.
    std::vector<std::string> expected = {"a.Awake",  "a.OnEnable", "b.Awake",      "b.OnEnable",
                                         "a.Start",  "b.Start",    "a.Update",     "b.Update",
                                         "a.LateUpdate", "b.LateUpdate", "a.FixedUpdate", "b.FixedUpdate"};
    EXPECT_EQ(calls, expected);

    calls.clear();
    Find("a")->SetActive(false);
    Destroy(Find("b"));
    // SetActive(false) disables within the call, while Destroy only marks b: its OnDisable and
    // OnDestroy appear once a frame has run.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable"}));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "b.OnDestroy"}));
    ExpectCleanLog();
}

TEST_F(LifecycleTest, AFrameRunsRoutinesPostedWorkTasksAndTweensInTheirPlacesAmongTheHooks) {
    ASSERT_TRUE(LoadText("Phases", R"({ "scene": "Phases", "objects": [
        { "name": "probe", "components": [ { "type": "PhaseProbe" } ] } ] })"));
    // On to a frame with a physics step in it (not every 1/60 s frame has one).
    auto stepInNextFrame = [this] {
        // True when the next 1/60 s takes the time past the next physics step. With fixedTime 0
        // and time 0.0167, the step at 0.02 lies before 0.0333 and the answer is yes. The 1e-6
        // margin refuses a step that falls exactly on the frame's end, such as 0.10 when time is
        // 0.0833, where rounding could decide either way.
        const TimeState& t = engine().time();
        return t.fixedTime + t.fixedDeltaTime <= t.time + 1.0 / 60 - 1e-6;
    };
    ASSERT_TRUE(Until(stepInNextFrame, 1));

    // One item of each kind is queued between frames, so that all of them fall due in the single
    // frame below. Even a delay of 0 waits for its place after Update.
    Get<PhaseProbe>("probe")->Invoke("Delayed", 0);
    MainThreadDispatcher::Post([] { calls.push_back("posted work"); });
    Task<> task = NoteAfterAYield();
    // Ten seconds long, so the tween is still running in the measured frame and reports exactly
    // one step there.
    Tweens::Value(0.0f, 1.0f, 10.0f, [](float) { calls.push_back("tween"); });
    auto notice = FrameEvents::beforeDraw().AddListener([] { calls.push_back("notice before drawing"); });
    // Emptied after the queueing, so that lines from the frames run by Until are gone and the list
    // holds one frame only.
    calls.clear();
    Frames(1);
    // Keeps the listener from writing to the list in later frames.
    FrameEvents::beforeDraw().RemoveListener(notice);

    EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "routine after the fixed step", "Update", "delayed call",
                                               "routine", "posted work", "task continuation", "tween", "LateUpdate",
                                               "notice before drawing", "routine at the frame's end"}));
    EXPECT_TRUE(task.IsCompleted());
    ExpectCleanLog();
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndComponentsCreatedInAFrameStartNextFrame) {
    ASSERT_TRUE(LoadText("Probe", R"({ "scene": "Probe", "objects": [
        { "name": "parent", "active": false, "children": [
            { "name": "child", "components": [ { "type": "LifecycleProbe", "label": "c" } ] } ] } ] })"));
    // The child is itself active, but under an inactive parent it does not even get Awake.
    EXPECT_TRUE(calls.empty());
    GameObject* parent = engine::GameObject::Find("parent");
    EXPECT_EQ(parent, nullptr) << "inactive objects are not found";
    // Find passes over inactive objects, so the parent is reached through the scene's list of
    // roots.
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    roots[0]->SetActive(true);
    // Activating the parent wakes the child within the call; only Start is left for the next
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Frames(1);
    // at() throws when Start is missing, where an index would read past the end.
    EXPECT_EQ(calls.at(2), "c.Start");

    calls.clear();
    auto* added = Find("parent")->AddComponent<LifecycleProbe>();
    added->label = "late";  // set after Awake, as a script would
    // AddComponent runs Awake and OnEnable before it returns, while the label still has its
    // default. The first two lines therefore say "probe" and the third "late".
    EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    Frames(1);
    EXPECT_EQ(calls.at(2), "late.Start");
}

TEST_F(LifecycleTest, ADisabledBehaviourGetsNoUpdatesButWakes) {
    ASSERT_TRUE(LoadText("Probe", R"({ "scene": "Probe", "objects": [
        { "name": "a", "components": [ { "type": "LifecycleProbe", "label": "a", "enabled": false } ] } ] })"));
    Frames(3);
    // Awake depends on the object being active, not on the component being enabled, so it is the
    // one call made in three frames.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    auto* p = Get<LifecycleProbe>("a");
    p->setEnabled(true);
    Frames(1);
    // The fourth frame runs from 0.05 s to 0.067 s and so holds the physics step at 0.06 s. With
    // another number of frames before it, FixedUpdate could be absent from this list.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TimeAdvancesOnTheSimulatedClockAndPhysicsStepsAtFiftyASecond) {
    ASSERT_TRUE(LoadText("Probe", R"({ "scene": "Probe", "objects": [
        { "name": "a", "components": [ { "type": "LifecycleProbe" } ] } ] })"));
    auto* p = Get<LifecycleProbe>("a");
    // Only differences from these counts are checked, so calls made earlier do not matter.
    int fixedBefore = p->fixedCount, updatesBefore = p->updateCount;
    Seconds(1.0);
    EXPECT_EQ(p->updateCount - updatesBefore, 60);
    // A second may begin or end between two steps, so one step more or less is accepted.
    EXPECT_NEAR(p->fixedCount - fixedBefore, 50, 1);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
    // A scale of 0 stops game time and with it the physics steps, while real time goes on through
    // both one-second runs.
    Time::setTimeScale(0);
    float t = Time::time();
    int fixed = p->fixedCount;
    Seconds(1.0);
    EXPECT_EQ(Time::time(), t);
    EXPECT_EQ(p->fixedCount, fixed);
    EXPECT_GT(Time::realtimeSinceStartup(), 2.0f);
}

TEST_F(LifecycleTest, FrameHooksOfTheTypeOrItsBasesRunInEnableOrderAcrossDisables) {
    GameObject* go = GameObject::Create("hooks");
    auto* a = go->AddComponent<UpdatesLateToo>();
    auto* b = go->AddComponent<UpdatesInBase>();
    auto* c = go->AddComponent<UpdatesLateToo>();
    a->label = "a", b->label = "b", c->label = "c";
    Frames(1);
    // All Updates come before any LateUpdate, and b, which has no LateUpdate, takes no part in the
    // second group.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));

    // A behaviour enabled again comes last; one disabled after that leaves the others in order.
    b->setEnabled(false);
    Frames(1);
    b->setEnabled(true);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "c.Update", "b.Update", "a.LateUpdate", "c.LateUpdate"}));
    // The Update order is now a, c, b, so c leaves from the middle; its neighbours must be neither
    // skipped nor swapped.
    c->setEnabled(false);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate"}));
}

}  // namespace
