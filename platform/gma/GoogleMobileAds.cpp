#include "platform/gma/GoogleMobileAds.h"

#include <map>
#include <mutex>

namespace platform::gma {
namespace {

struct GmaState {
    std::mutex lock;
    std::map<std::string, AdUnitScript> scripts;
    AdUnitScript defaultScript;
    AnswerScript initAnswer;
    bool initThrows = false;
    std::vector<std::string> calls;
};

GmaState& State() {
    static GmaState state;
    return state;
}

}  // namespace

AdUnitScript GoogleMobileAds::Script(const std::string& adUnitId) {
    GmaState& s = State();
    std::lock_guard lock(s.lock);
    auto found = s.scripts.find(adUnitId);
    return found == s.scripts.end() ? s.defaultScript : found->second;
}

void GoogleMobileAds::SetScript(const std::string& adUnitId, AdUnitScript script) {
    std::lock_guard lock(State().lock);
    State().scripts[adUnitId] = std::move(script);
}

void GoogleMobileAds::SetDefaultScript(AdUnitScript script) {
    std::lock_guard lock(State().lock);
    State().defaultScript = std::move(script);
}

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

void GoogleMobileAds::Record(std::string call) {
    std::lock_guard lock(State().lock);
    State().calls.push_back(std::move(call));
}

std::vector<std::string> GoogleMobileAds::Calls() {
    std::lock_guard lock(State().lock);
    return State().calls;
}

int GoogleMobileAds::CountCalls(const std::string& prefix) {
    std::lock_guard lock(State().lock);
    int n = 0;
    for (const std::string& c : State().calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

void GoogleMobileAds::ResetForTests() {
    GmaState& s = State();
    std::lock_guard lock(s.lock);
    s.scripts.clear();
    s.defaultScript = AdUnitScript();
    s.initAnswer = AnswerScript();
    s.initThrows = false;
    s.calls.clear();
}

}  // namespace platform::gma
