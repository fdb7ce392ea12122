#include "platform/gma/GoogleMobileAds.h"

#include <mutex>

#include "platform/CallLog.h"
#include "platform/UnitScripts.h"

namespace platform::gma {
namespace {

struct GmaState {
    std::mutex lock;
    UnitScripts<AdUnitScript> scripts;
    AnswerScript initAnswer;
    bool initThrows = false;
    CallLog calls;
};

GmaState& State() {
    static GmaState state;
    return state;
}

}  // namespace

AdUnitScript GoogleMobileAds::Script(const std::string& adUnitId) { return State().scripts.Of(adUnitId); }

void GoogleMobileAds::SetScript(const std::string& adUnitId, AdUnitScript script) { State().scripts.Set(adUnitId, std::move(script)); }

void GoogleMobileAds::SetDefaultScript(AdUnitScript script) { State().scripts.SetDefault(std::move(script)); }

void GoogleMobileAds::SetInitializationAnswer(AnswerScript answer) {
    std::lock_guard lock(State().lock);
    State().initAnswer = answer;
}

AnswerScript GoogleMobileAds::InitializationAnswer() {
    std::lock_guard lock(State().lock);
    return State().initAnswer;
}

void GoogleMobileAds::SetInitializationThrows(bool throws) {
    std::lock_guard lock(State().lock);
    State().initThrows = throws;
}

bool GoogleMobileAds::InitializationThrows() {
    std::lock_guard lock(State().lock);
    return State().initThrows;
}

void GoogleMobileAds::Record(std::string call) { State().calls.Record(std::move(call)); }

std::vector<std::string> GoogleMobileAds::Calls() { return State().calls.Calls(); }

int GoogleMobileAds::CountCalls(const std::string& prefix) { return State().calls.Count(prefix); }

void GoogleMobileAds::ResetForTests() {
    GmaState& s = State();
    s.scripts.Clear();
    s.calls.Clear();
    std::lock_guard lock(s.lock);
    s.initAnswer = AnswerScript();
    s.initThrows = false;
}

}  // namespace platform::gma
