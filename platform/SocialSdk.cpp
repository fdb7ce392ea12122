#include "platform/SocialSdk.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

struct State {
    SocialSdk::InitOutcome outcome = SocialSdk::InitOutcome::Initialized;
    AnswerScript answer;
    std::string switchFailure;
    std::function<void(bool)> onHideGame;
    std::vector<std::string> calls;
};

std::mutex mutex;
std::atomic<bool> initialized{false};

State& S() {
    static State s;
    return s;
}

void Record(std::string call) {
    std::lock_guard lock(mutex);
    S().calls.push_back(std::move(call));
}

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

std::vector<std::string> SocialSdk::Calls() {
    std::lock_guard lock(mutex);
    return S().calls;
}

void SocialSdk::ResetForTests() {
    std::lock_guard lock(mutex);
    S() = State{};
    initialized = false;
}

}  // namespace platform
