#include "platform/SocialSdk.h"

#include <atomic>
#include <stdexcept>

#include "platform/CallLog.h"

namespace platform {
namespace {

struct State {
    SocialSdk::InitOutcome outcome = SocialSdk::InitOutcome::Initialized;
    AnswerScript answer;
    std::string switchFailure;
    std::function<void(bool)> onHideGame;
};

// Apart from the state, which tests reset: a worker-thread answer may log at any time.
CallLog calls;
std::atomic<bool> initialized{false};

State& S() {
    static State s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

void ThrowIfFailing() {
    if (!S().switchFailure.empty()) throw std::runtime_error(S().switchFailure);
}

}  // namespace

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    Record("Init");
    S().onHideGame = std::move(onHideGame);
    const InitOutcome outcome = S().outcome;
    if (outcome == InitOutcome::Never) return;
    SdkAnswer::Deliver(S().answer, [outcome, done = std::move(onInitComplete)] {
        initialized = outcome == InitOutcome::Initialized;
        done();
    });
}

bool SocialSdk::IsInitialized() { return initialized; }
void SocialSdk::ActivateApp() { Record("ActivateApp"); }

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    ThrowIfFailing();
    Record(std::string("SetAutoLogAppEventsEnabled ") + (enabled ? "true" : "false"));
}

void SocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    ThrowIfFailing();
    Record(std::string("SetAdvertiserIdCollectionEnabled ") + (enabled ? "true" : "false"));
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    ThrowIfFailing();
    std::string call = "SetDataProcessingOptions";
    for (const auto& o : options) call += " " + o;
    Record(call + " " + std::to_string(country) + " " + std::to_string(state));
}

void SocialSdk::SetInitOutcome(InitOutcome outcome) { S().outcome = outcome; }
void SocialSdk::SetAnswer(AnswerScript script) { S().answer = script; }
void SocialSdk::SetSwitchFailure(std::string message) { S().switchFailure = std::move(message); }

void SocialSdk::ShowGame(bool shown) {
    if (S().onHideGame) S().onHideGame(shown);
}

std::vector<std::string> SocialSdk::Calls() { return calls.Calls(); }

void SocialSdk::ResetForTests() {
    calls.Clear();
    S() = State{};
    initialized = false;
}

}  // namespace platform
