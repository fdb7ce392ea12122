/*
 * Starts SDK steps as tasks and keeps one shared result for each id. Init refuses overlapping runs
 * and hands over to Run, which registers every step as Pending or Skipped and then lets
 * RunInDependencyOrder start them. Readiness is read from the same results that RunStep updates,
 * so those state changes drive the schedule. The shared state has no lock, so all of this belongs
 * on the main thread.
 */
#include "kit/core/ZelvoThirdPartyInitiator.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "kit/core/KitErrors.h"

namespace kit {
namespace {

using Step = ZelvoThirdPartyInitiator::Step;
using ResultPtr = std::shared_ptr<SdkInitResult>;

constexpr const char* kPrefix = "ThirdPartyInitiator: ";
constexpr const char* kNeverReady = "Circular dependency or missing dependency detected";

struct ZelvoThirdPartyInitiatorState {
    // Shared pointers let a caller of GetSdkResult keep its result after the next run has cleared
    // this list.
    std::vector<std::pair<std::string, ResultPtr>> results;  // in registration order
    bool initializing = false;
};

ZelvoThirdPartyInitiatorState& zelvoThirdPartyInitiatorState() {
    static ZelvoThirdPartyInitiatorState s;
    return s;
}

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

ResultPtr Find(std::string_view id) {
    for (auto& [key, r] : zelvoThirdPartyInitiatorState().results)
        if (key == id) return r;
    return nullptr;
}

// A later registration under the same id replaces the earlier result in its place.
ResultPtr Register(const std::string& id, SdkInitializationState state, std::exception_ptr error = {}) {
    // Even a known id gets a new object, so whoever holds the earlier pointer keeps the earlier
    // outcome.
    auto r = std::make_shared<SdkInitResult>(SdkInitResult{id, state, 0, std::move(error)});
    for (auto& [key, old] : zelvoThirdPartyInitiatorState().results)
        if (key == id) return old = r;
    zelvoThirdPartyInitiatorState().results.emplace_back(id, r);
    return r;
}

void Announce(const SdkInitResult& r) { ZelvoThirdPartyInitiator::OnSdkInitialized.InvokeEach("OnSdkInitialized", r); }

// An id without a result matches no state. A dependency on a step that was not given to this run
// is therefore never met, whether hard or soft.
bool Has(std::string_view id, std::initializer_list<SdkInitializationState> states) {
    ResultPtr r = Find(id);
    return r && std::find(states.begin(), states.end(), r->State) != states.end();
}

// A skipped or failed step satisfies a soft dependency but not a hard one; a step that needs it
// hard stays unready and ends in FailNeverReady.
bool IsReady(const Step& step) {
    using S = SdkInitializationState;
    for (const auto& id : step->HardDependencies())
        if (!Has(id, {S::Completed})) return false;
    for (const auto& id : step->SoftDependencies())
        if (!Has(id, {S::Completed, S::Failed, S::Skipped})) return false;
    return true;
}

// Judges by state, not by task: a step waiting out its delay after initialization is already
// Completed and does not count.
bool AnyInitializing() {
    return std::any_of(zelvoThirdPartyInitiatorState().results.begin(), zelvoThirdPartyInitiatorState().results.end(),
                       [](const auto& e) { return e.second->State == SdkInitializationState::Initializing; });
}

// The step's own work, with its outcome kept apart so that a late end after a time-out is
// observed and ignored.
struct Outcome {
    bool done = false;
    bool value = false;
    std::exception_ptr error;
};

// The parameters are taken by value because this coroutine can outlast RunFunction after a
// time-out; its copies keep the step and the outcome alive. Exceptions are stored instead of
// leaving the task.
engine::Task<> Watch(Step step, std::shared_ptr<Outcome> outcome) {
    try {
        outcome->value = co_await step->InitializeAsync();
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

engine::Task<> RunFunction(Step step, std::string id) {
    auto outcome = std::make_shared<Outcome>();
    engine::Task<> work = Watch(step, outcome);
    int timeout = step->TimeoutMs();
    // A step that has already finished skips the race and its timer.
    if (timeout > 0 && !outcome->done) {
        std::vector<engine::Task<>> race{work, engine::Delay(timeout)};
        co_await engine::WhenAny(std::move(race));
        // The flag decides, not the winner of the race, so a step that finished together with the
        // timer still counts as finished.
        if (!outcome->done)
            throw TimeoutError(fmt::format("SDK initialization timed out after {}ms : {}", timeout, id));
    } else {
        co_await work;
    }
    // Comes before the value check: a step that threw also has a false value and would otherwise
    // be reported as having returned false.
    if (outcome->error) std::rethrow_exception(outcome->error);
    if (!outcome->value) throw InvalidOperationError("SDK initialization returned false : " + id);
}

void ReportFailure(const Step& step, SdkInitResult& result, std::exception_ptr error) {
    // The error and state are stored before the hook runs, so a step that looks up its own result
    // there already sees Failed.
    result.SetException(error);
    result.SetState(SdkInitializationState::Failed);
    try {
        step->OnInitializationFailed(error);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kPrefix) + "OnInitializationFailed of " + result.SdkId + " threw: " + e.what());
    }
    engine::Log::Error(std::string(kPrefix) + "Failed to initialize " + result.SdkId + ": " + ExceptionMessage(error));
}

engine::Task<> RunStep(Step step, ResultPtr result) {
    std::string id = step->SdkId();
    double start = Now();
    engine::Log::Info(std::string(kPrefix) + "Starting initialization of " + id);
    result->SetState(SdkInitializationState::Initializing);
    std::exception_ptr failure;
    // One try covers both delays, the work and the completion hook, so a throw from
    // OnInitializationCompleted changes a step already marked Completed to Failed.
    try {
        if (int before = step->DelayBeforeInitMs(); before > 0) co_await engine::Delay(before);
        co_await RunFunction(step, id);
        result->SetState(SdkInitializationState::Completed);
        step->OnInitializationCompleted();
        engine::Log::Info(std::string(kPrefix) + "Successfully initialized " + id);
        // The state is Completed during this wait, but the scheduler looks again only when a
        // running task ends. Dependents therefore wait too, unless another step ends meanwhile.
        if (int after = step->DelayAfterInitMs(); after > 0) co_await engine::Delay(after);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ReportFailure(step, *result, failure);
    // Includes both delays: 100 ms before, 500 ms of work and 200 ms after give about 0.8 s. It is
    // set before the announcement so that handlers can read it.
    result->SetInitializationDuration(Now() - start);
    Announce(*result);
}

// Replaces each Pending result with a Failed one and announces it. The steps never ran, and their
// OnInitializationFailed hook is not called.
void FailNeverReady(const std::vector<Step>& remaining) {
    for (const Step& step : remaining) {
        std::string id = step->SdkId();
        engine::Log::Error(std::string(kPrefix) + "Circular dependency or missing dependency detected for SDK: " + id);
        ResultPtr r = Register(id, SdkInitializationState::Failed, std::make_exception_ptr(InvalidOperationError(kNeverReady)));
        Announce(*r);
    }
}

std::vector<Step> TakeReady(std::vector<Step>& remaining) {
    std::vector<Step> ready;
    for (const Step& s : remaining)
        if (IsReady(s)) ready.push_back(s);
    // Stable, so equal priorities keep their given order: A(1), B(5), C(5) start as B, C, A.
    std::stable_sort(ready.begin(), ready.end(), [](const Step& a, const Step& b) { return a->Priority() > b->Priority(); });
    std::erase_if(remaining, [&](const Step& s) { return std::find(ready.begin(), ready.end(), s) != ready.end(); });
    return ready;
}

engine::Task<> RunInDependencyOrder(std::vector<Step> remaining) {
    std::vector<engine::Task<>> running;
    while (!remaining.empty()) {
        std::vector<Step> ready = TakeReady(remaining);
        // Gives up when nothing is ready and nothing still initializing could change that. If A
        // and B need each other, nothing is running on the first pass and both fail at once.
        if (ready.empty() && (running.empty() || !AnyInitializing())) {
            FailNeverReady(remaining);
            break;
        }
        for (const Step& step : ready) running.push_back(RunStep(step, Find(step->SdkId())));
        if (!running.empty()) {
            // WhenAny consumes its vector, so it gets a copy; the original is still needed for the
            // pruning below and the final wait.
            std::vector<engine::Task<>> any = running;
            co_await engine::WhenAny(std::move(any));
        }
        std::erase_if(running, [](const engine::Task<>& t) { return t.IsCompleted(); });
    }
    // The loop ends once no step is left to start, while some may still be working or in their
    // closing delay. Waiting here lets Collect see final states and durations.
    for (auto& t : running) co_await t;
}

InitializationResult Collect(double start) {
    InitializationResult result;
    result.TotalDuration = Now() - start;
    for (const auto& [id, r] : zelvoThirdPartyInitiatorState().results) result.SdkResults.push_back(*r);
    return result;
}

engine::Task<InitializationResult> Run(std::vector<Step> configs) {
    double start = Now();
    engine::Log::Info(fmt::format("{}Starting initialization of {} SDKs", kPrefix, configs.size()));
    zelvoThirdPartyInitiatorState().results.clear();
    std::vector<Step> toRun;
    // All ids are registered before any step starts, so a step may be listed ahead of the one it
    // depends on.
    for (const Step& step : configs) {
        std::string id = step->SdkId();
        if (step->ShouldInitialize()) {
            Register(id, SdkInitializationState::Pending);
            toRun.push_back(step);
        } else {
            Announce(*Register(id, SdkInitializationState::Skipped));
        }
    }
    co_await RunInDependencyOrder(std::move(toRun));
    InitializationResult result = Collect(start);
    engine::Log::Info(fmt::format("{}Completed initialization in {:.2f}s. Success: {}, Failed: {}, Skipped: {}", kPrefix,
                                  result.TotalDuration, result.SuccessfulSdks().size(), result.FailedSdks().size(),
                                  result.SkippedSdks().size()));
    ZelvoThirdPartyInitiator::OnAllSdksInitialized.InvokeEach("OnAllSdksInitialized", result);
    co_return result;
}

}  // namespace

engine::Task<InitializationResult> ZelvoThirdPartyInitiator::Init(std::vector<Step> configs) {
    if (zelvoThirdPartyInitiatorState().initializing)
        throw InvalidOperationError(
            "ThirdPartyInitiator: Already initializing SDKs. Only one initialization sequence can run at a time.");
    zelvoThirdPartyInitiatorState().initializing = true;
    // Clears the flag whether the run returns or throws. It is declared after the check, so a
    // refused call cannot clear the flag of the running one. The flag is still set while
    // OnAllSdksInitialized handlers run, so an Init from there is refused.
    struct Clear {
        ~Clear() { zelvoThirdPartyInitiatorState().initializing = false; }
    } clearOnEnd;
    co_return co_await Run(std::move(configs));
}

std::shared_ptr<SdkInitResult> ZelvoThirdPartyInitiator::GetSdkResult(std::string_view sdkId) { return Find(sdkId); }

bool ZelvoThirdPartyInitiator::IsInitializing() { return zelvoThirdPartyInitiatorState().initializing; }

void ZelvoThirdPartyInitiator::ResetForTests() {
    zelvoThirdPartyInitiatorState() = ZelvoThirdPartyInitiatorState{};
    OnSdkInitialized.Clear();
    OnAllSdksInitialized.Clear();
}

}  // namespace kit
