// The scheduler with fake steps: each step's function succeeds, fails, throws, or never ends
// (or ends only when the test says so), and the order of starts is read from the log.
#include <gtest/gtest.h>

#include <map>

#include "engine/tasks/Task.h"
#include "kit/KitTest.h"
#include "kit/core/SDKInitConfig.h"
#include "kit/core/StartupAnnouncement.h"

namespace {

using kit::SdkInitializationState;
using kit::SDKInitConfig;
using kit::ZelvoThirdPartyInitiator;
using State = SdkInitializationState;

// How a fake step's function ends. Manual and Never run the same code and differ only in whether
// the test is expected to call Finish for that id.
enum class Shape { True, False, Throw, Never, Manual };

// Builds fake steps and drives the static scheduler with them. A step's function notes its id in
// started_ when the scheduler calls it, so that list is the true order of starts, while states and
// errors are read back from the scheduler by id.
class SchedulerTest : public test::KitTest {
protected:
    // A step whose function behaves as `shape`; Manual ones end when Finish(id) is called.
    std::shared_ptr<SDKInitConfig> MakeStep(const std::string& id, int priority, Shape shape,
                                            std::vector<std::string> hard = {}, std::vector<std::string> soft = {}) {
        // The id and shape are captured by value because the scheduler calls the function after
        // MakeStep has returned.
        auto fn = [this, id, shape]() -> engine::Task<bool> { return Body(id, shape); };
        auto step = std::make_shared<SDKInitConfig>(id, fn, priority, std::move(hard), std::move(soft));
        // A new step has a limit of 10000 ms. Setting 0 keeps time from cutting the fake steps,
        // and a test about limits sets its own with WithTimeout.
        step->SetTimeoutMs(0);
        return step;
    }

    // The id is taken by value because this is a coroutine: its frame can outlive the call, and a
    // reference parameter could dangle by the time it resumes.
    engine::Task<bool> Body(std::string id, Shape shape) {
        started_.push_back(id);
        switch (shape) {
            case Shape::True: co_return true;
            case Shape::False: co_return false;
            case Shape::Throw: throw std::runtime_error("boom in " + id);
            case Shape::Never:
            case Shape::Manual: {
                // The map creates the source on first use, so Body and Finish meet at the same one
                // whichever comes first. The step stays suspended here until Finish sets a result.
                engine::Task<bool> wait = manual_[id].task();
                co_return co_await wait;
            }
        }
        co_return false;
    }

    // Ends a waiting step and then runs one frame, so that the scheduler has taken in the result
    // and started whatever it released before the test checks anything.
    void Finish(const std::string& id, bool value = true) {
        manual_[id].TrySetResult(value);
        Frames(1);
    }

    // The id must belong to a step already given to Init: GetSdkResult returns null for an unknown
    // one, and the result is dereferenced unchecked.
    State StateOf(const std::string& id) { return ZelvoThirdPartyInitiator::GetSdkResult(id)->State; }
    std::string ErrorOf(const std::string& id) { return ZelvoThirdPartyInitiator::GetSdkResult(id)->ExceptionMessage(); }

    engine::Task<kit::InitializationResult> run_;
    std::vector<std::string> started_;
    std::map<std::string, engine::TaskCompletionSource<bool>> manual_;
};

TEST_F(SchedulerTest, EmptyRunWritesBothLinesAndRaisesTheEnd) {
    int ends = 0;
    ZelvoThirdPartyInitiator::OnAllSdksInitialized.Add([&](const kit::InitializationResult& r) {
        ++ends;
        EXPECT_TRUE(r.SdkResults.empty());
    });
    run_ = ZelvoThirdPartyInitiator::Init({});
    // With no steps the run is over by the time Init returns; no frame has to pass.
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(logs().Contains("ThirdPartyInitiator: Starting initialization of 0 SDKs"));
    EXPECT_TRUE(logs().Contains("ThirdPartyInitiator: Completed initialization in 0.00s. Success: 0, Failed: 0, Skipped: 0"));
}

TEST_F(SchedulerTest, HigherPriorityFirstAndSoftDependantsGoOnAfterAFailure) {
    // Given C, B, A: only A starts; when it ends C (90, soft) starts before B (80, hard).
    for (bool aSucceeds : {true, false}) {
        SCOPED_TRACE(aSucceeds);
        // Both rounds use the same ids. Without clearing, started_ would hold the first round's
        // starts, and A would find its source already completed and end at once instead of waiting
        // for Finish.
        started_.clear();
        manual_.clear();
        ZelvoThirdPartyInitiator::ResetForTests();
        run_ = ZelvoThirdPartyInitiator::Init({MakeStep("C", 90, Shape::Manual, {}, {"A"}),
                                               MakeStep("B", 80, Shape::True, {"A"}), MakeStep("A", 100, Shape::Manual)});
        EXPECT_EQ(started_, (std::vector<std::string>{"A"}));
        EXPECT_EQ(StateOf("B"), State::Pending);
        Finish("A", aSucceeds);
        if (aSucceeds) {
            EXPECT_EQ(started_, (std::vector<std::string>{"A", "C", "B"}));
            EXPECT_EQ(StateOf("B"), State::Completed);
        } else {
            // A's failure is enough to release C, whose dependency is soft, but not B, whose
            // dependency is hard. C is still running, so no verdict on B has been given yet.
            EXPECT_EQ(started_, (std::vector<std::string>{"A", "C"}));
            EXPECT_EQ(StateOf("B"), State::Pending) << "failed only once nothing else runs";
        }
        // In the failing round this leaves nothing running and B still unable to start, which is
        // when B is marked failed. In the succeeding round it just ends the last open step.
        Finish("C");
        ASSERT_TRUE(run_.IsCompletedSuccessfully());
        if (!aSucceeds) {
            EXPECT_EQ(StateOf("B"), State::Failed);
            EXPECT_EQ(ErrorOf("B"), "Circular dependency or missing dependency detected");
            EXPECT_TRUE(logs().Contains("Circular dependency or missing dependency detected for SDK: B", engine::LogType::Error));
            EXPECT_EQ(ErrorOf("A"), "SDK initialization returned false : A");
        }
    }
}

TEST_F(SchedulerTest, EqualPrioritiesKeepTheGivenOrderAndStartsAreLogged) {
    run_ = ZelvoThirdPartyInitiator::Init(
        {MakeStep("one", 5, Shape::True), MakeStep("two", 5, Shape::True), MakeStep("three", 6, Shape::True)});
    // "three" has priority 6 and goes first although it was given last; "one" and "two" tie at 5
    // and keep their places.
    EXPECT_EQ(started_, (std::vector<std::string>{"three", "one", "two"}));
    // The prefix "ThirdPartyInitiator: " is 21 characters long, so substr(21) leaves just the
    // message.
    std::vector<std::string> lines;
    for (const auto& e : logs().Entries())
        if (e.message.rfind("ThirdPartyInitiator: ", 0) == 0) lines.push_back(e.message.substr(21));
    // One line opens the run, each of the three steps writes a start and a success, and one line
    // closes it: 1 + 3 * 2 + 1 = 8.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Starting initialization of 3 SDKs");
    EXPECT_EQ(lines[1], "Starting initialization of three");
    EXPECT_EQ(lines[2], "Successfully initialized three");
    EXPECT_EQ(lines.back(), "Completed initialization in 0.00s. Success: 3, Failed: 0, Skipped: 0");
}

TEST_F(SchedulerTest, MissingOrCircularDependenciesFailOnceNothingRuns) {
    // None of the first four can start: "orphan" needs an id that was not given, "child" waits for
    // "orphan" to end, and "x" and "y" wait for each other. Even a soft dependency has to end
    // first, so "child" and "y" are stuck as well. "slow" depends on nothing and keeps the run
    // open.
    run_ = ZelvoThirdPartyInitiator::Init({MakeStep("orphan", 1, Shape::True, {"absent"}),
                                           MakeStep("child", 1, Shape::True, {}, {"orphan"}),
                                           MakeStep("x", 1, Shape::True, {"y"}), MakeStep("y", 1, Shape::True, {}, {"x"}),
                                           MakeStep("slow", 0, Shape::Manual)});
    EXPECT_EQ(StateOf("orphan"), State::Pending) << "something still runs";
    Finish("slow");
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    for (const char* id : {"orphan", "child", "x", "y"}) EXPECT_EQ(StateOf(id), State::Failed) << id;
    // The four are failed without their functions being called.
    EXPECT_TRUE(started_ == std::vector<std::string>{"slow"});
    EXPECT_EQ(run_.Result().FailedSdks(), (std::vector<std::string>{"orphan", "child", "x", "y"}));
}

TEST_F(SchedulerTest, SkippedStepsAreAnnouncedFirstAndSatisfyOnlySoftDependencies) {
    std::vector<std::string> announced;
    ZelvoThirdPartyInitiator::OnSdkInitialized.Add([&](const kit::SdkInitResult& r) { announced.push_back(r.SdkId); });
    auto skipped = MakeStep("off", 100, Shape::True);
    // A false condition means the step is skipped and its function is not called.
    skipped->WithCondition(false);
    run_ = ZelvoThirdPartyInitiator::Init(
        {MakeStep("soft", 1, Shape::True, {}, {"off"}), MakeStep("hard", 1, Shape::True, {"off"}), skipped});
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    // "off" is announced first although it stands last in the list. "hard" comes last, because it
    // is failed only after everything able to run has run.
    EXPECT_EQ(announced, (std::vector<std::string>{"off", "soft", "hard"}));
    EXPECT_EQ(StateOf("off"), State::Skipped);
    EXPECT_EQ(StateOf("soft"), State::Completed);
    // A skipped step counts as ended, which is enough for a soft dependency, but not as completed,
    // which a hard one needs.
    EXPECT_EQ(StateOf("hard"), State::Failed);
    EXPECT_EQ(run_.Result().SkippedSdks(), (std::vector<std::string>{"off"}));
}

TEST_F(SchedulerTest, PendingRightAfterInitAndASecondInitIsRefused) {
    run_ = ZelvoThirdPartyInitiator::Init({MakeStep("a", 1, Shape::Manual), MakeStep("b", 0, Shape::True, {"a"})});
    // The first step starts inside Init, so its state is already Initializing before a frame has
    // run.
    EXPECT_EQ(StateOf("a"), State::Initializing);
    EXPECT_EQ(StateOf("b"), State::Pending);
    EXPECT_EQ(ZelvoThirdPartyInitiator::GetSdkResult("nobody"), nullptr);
    // This points at the scheduler's own record of the step, not at a snapshot, which the last
    // check of the test relies on.
    auto early = ZelvoThirdPartyInitiator::GetSdkResult("b");

    auto second = ZelvoThirdPartyInitiator::Init({MakeStep("other", 1, Shape::True)});
    ASSERT_TRUE(second.IsFaulted());
    try {
        second.Result();
    } catch (const kit::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "ThirdPartyInitiator: Already initializing SDKs. Only one initialization sequence can run at a time.");
    }
    // The refused call leaves no record of its steps and does not disturb the run in progress.
    EXPECT_EQ(ZelvoThirdPartyInitiator::GetSdkResult("other"), nullptr);
    Finish("a");
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    EXPECT_EQ(early->State, State::Completed) << "a result held early sees the later state";
}

TEST_F(SchedulerTest, FailuresAreRecordedWithTheirCallbacks) {
    std::vector<std::string> failedWith;
    int completed = 0;
    auto falseStep = MakeStep("no", 1, Shape::False);
    auto throwing = MakeStep("boom", 1, Shape::Throw);
    auto ok = MakeStep("ok", 1, Shape::True);
    for (auto& s : {falseStep, throwing, ok})
        s->WithCallbacks([&] { ++completed; }, [&](std::exception_ptr e) { failedWith.push_back(kit::ExceptionMessage(e)); });
    auto badCallback = MakeStep("callback", 1, Shape::True);
    // The step's own function succeeds here; the exception comes from its success callback, and
    // that alone turns the step into a failed one.
    badCallback->WithCallbacks([] { throw std::runtime_error("callback broke"); }, {});
    run_ = ZelvoThirdPartyInitiator::Init({falseStep, throwing, ok, badCallback});
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    // Only "ok" reaches the counter: "no" and "boom" go to the failure callback, and "callback"
    // has a success callback of its own.
    EXPECT_EQ(completed, 1);
    // A function that returns false has no exception, so the scheduler makes up a message with the
    // step's id. A thrown one keeps its own text.
    EXPECT_EQ(failedWith, (std::vector<std::string>{"SDK initialization returned false : no", "boom in boom"}));
    EXPECT_EQ(StateOf("callback"), State::Failed);
    EXPECT_TRUE(logs().Contains("ThirdPartyInitiator: Failed to initialize boom: boom in boom", engine::LogType::Error));
}

TEST_F(SchedulerTest, TimeOutCutsANeverEndingStepAndReleasesItsSoftDependants) {
    auto never = MakeStep("never", 100, Shape::Never);
    never->WithTimeout(100);
    run_ = ZelvoThirdPartyInitiator::Init({never, MakeStep("after", 1, Shape::True, {}, {"never"})});
    // At 0.05 s the step is within its 100 ms limit; the next wait brings the total to 0.15 s,
    // past it.
    Seconds(0.05);
    EXPECT_EQ(StateOf("never"), State::Initializing);
    Seconds(0.1);
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    EXPECT_EQ(StateOf("never"), State::Failed);
    EXPECT_EQ(ErrorOf("never"), "SDK initialization timed out after 100ms : never");
    EXPECT_EQ(StateOf("after"), State::Completed);
    // The duration stops at the cut, near 0.1 s. The tolerance of 0.02 rules out the 0.15 s at
    // which the test looks.
    EXPECT_NEAR(ZelvoThirdPartyInitiator::GetSdkResult("never")->InitializationDuration, 0.1, 0.02);
    // The late end of the cut step changes nothing.
    Finish("never");
    EXPECT_EQ(StateOf("never"), State::Failed);
}

TEST_F(SchedulerTest, DelaysRunBeforeAndAfterAndTheStepIsCompletedDuringTheLatter) {
    auto delayed = MakeStep("delayed", 1, Shape::True);
    // The function is held back for 500 ms, and the step holds the run for another 1000 ms after
    // it has succeeded.
    delayed->WithDelays(500, 1000);
    run_ = ZelvoThirdPartyInitiator::Init({delayed, MakeStep("next", 0, Shape::True, {"delayed"})});
    Seconds(0.4);
    EXPECT_TRUE(started_.empty());
    Seconds(0.2);
    // At 0.6 s the function has run and the state is already Completed, yet the run stays open
    // because the second delay lasts until 1.5 s.
    EXPECT_EQ(StateOf("delayed"), State::Completed);
    EXPECT_FALSE(run_.IsCompleted());
    Seconds(1.0);
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    // Both delays count towards the step's duration: 0.5 s + 1.0 s, with a function that takes no
    // time itself.
    EXPECT_NEAR(run_.Result().SdkResults[0].InitializationDuration, 1.5, 0.05);
}

TEST_F(SchedulerTest, AThrowingEventHandlerFailsNeitherTheStepNorTheRun) {
    int later = 0;
    ZelvoThirdPartyInitiator::OnSdkInitialized.Add([](const kit::SdkInitResult&) { throw std::runtime_error("handler broke"); });
    // Added after the throwing handler, so it shows that one handler's exception does not keep the
    // event from reaching the next. It is called once for each of the two steps.
    ZelvoThirdPartyInitiator::OnSdkInitialized.Add([&](const kit::SdkInitResult&) { ++later; });
    ZelvoThirdPartyInitiator::OnAllSdksInitialized.Add([](const kit::InitializationResult&) { throw std::runtime_error("end broke"); });
    run_ = ZelvoThirdPartyInitiator::Init({MakeStep("a", 1, Shape::True), MakeStep("b", 0, Shape::True, {"a"})});
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    EXPECT_EQ(StateOf("b"), State::Completed);
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(logs().Contains("handler broke", engine::LogType::Error));
    EXPECT_TRUE(logs().Contains("end broke", engine::LogType::Error));
    // A throwing end handler must not leave the scheduler marked as busy, since Init refuses to
    // start while a run is open.
    EXPECT_FALSE(ZelvoThirdPartyInitiator::IsInitializing());
}

TEST_F(SchedulerTest, AnAnnouncedStepFailsOnItsFailureAnnouncement) {
    // Captured by reference in the step's function, so both events have to stay alive until the
    // step has ended.
    kit::KitEvent<> started;
    kit::KitEvent<const std::string&> failed;
    auto service = std::make_shared<SDKInitConfig>(
        "Service", [&] { return kit::StartupAnnouncement::Await(started, failed); }, 100);
    run_ = ZelvoThirdPartyInitiator::Init({service, MakeStep("Soft", 90, Shape::True, {}, {"Service"}),
                                           MakeStep("Hard", 80, Shape::True, {"Service"})});
    // Neither event has been raised during these frames, so the step is still waiting when the
    // failure arrives.
    Frames(3);
    failed.Invoke("Could not resolve dependencies");
    Frames(1);
    ASSERT_TRUE(run_.IsCompletedSuccessfully());
    // The text carried by the failure event becomes the step's error as it stands, without the
    // "returned false" wording.
    EXPECT_EQ(ErrorOf("Service"), "Could not resolve dependencies");
    EXPECT_EQ(StateOf("Soft"), State::Completed);
    EXPECT_EQ(StateOf("Hard"), State::Failed);
    EXPECT_EQ(started.Count() + failed.Count(), 0u) << "both handlers removed";
}

TEST(SDKInitConfigTest, RefusesAStepWithoutIdOrFunction) {
    auto fn = [] { return engine::FromResult(true); };
    // The constructor itself refuses these, so such a step cannot reach Init.
    EXPECT_THROW(SDKInitConfig("", fn), std::invalid_argument);
    EXPECT_THROW(SDKInitConfig("x", nullptr), std::invalid_argument);
    SDKInitConfig step("x", fn);
    EXPECT_EQ(step.TimeoutMs(), 10000);
    EXPECT_TRUE(step.ShouldInitialize());
}

}  // namespace
