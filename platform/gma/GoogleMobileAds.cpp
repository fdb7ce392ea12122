/*
 * Holds the scripts, the SDK start's answer and the call log that the banner, full-screen and
 * in-game ads share. Ads read their unit's script when they load or show and record each request
 * here, so tests set scripts beforehand and read the log afterwards.
 */
#include "platform/gma/GoogleMobileAds.h"

#include <mutex>

#include "platform/CallLog.h"
#include "platform/UnitScripts.h"

namespace platform::gma {
namespace {

// The lock guards initAnswer and initThrows only; scripts and calls are used without it.
struct GmaState {
    std::mutex lock;
    UnitScripts<AdUnitScript> scripts;
    AnswerScript initAnswer;
    bool initThrows = false;
    CallLog calls;
};

GmaState& gma() {
    // Built on first use, so code that runs during static initialization can already call in here.
    static GmaState state;
    return state;
}

}  // namespace

AdUnitScript GoogleMobileAds::Script(const std::string& adUnitId) { return gma().scripts.Of(adUnitId); }

void GoogleMobileAds::SetScript(const std::string& adUnitId, AdUnitScript script) { gma().scripts.Set(adUnitId, std::move(script)); }

void GoogleMobileAds::SetDefaultScript(AdUnitScript script) { gma().scripts.SetDefault(std::move(script)); }

void GoogleMobileAds::SetInitializationAnswer(AnswerScript answer) {
    std::lock_guard lock(gma().lock);
    gma().initAnswer = answer;
}

AnswerScript GoogleMobileAds::InitializationAnswer() {
    std::lock_guard lock(gma().lock);
    return gma().initAnswer;
}

void GoogleMobileAds::SetInitializationThrows(bool throws) {
    std::lock_guard lock(gma().lock);
    gma().initThrows = throws;
}

bool GoogleMobileAds::InitializationThrows() {
    std::lock_guard lock(gma().lock);
    return gma().initThrows;
}

void GoogleMobileAds::Record(std::string call) { gma().calls.Record(std::move(call)); }

std::vector<std::string> GoogleMobileAds::Calls() { return gma().calls.Calls(); }

int GoogleMobileAds::CountCalls(const std::string& prefix) { return gma().calls.Count(prefix); }

void GoogleMobileAds::ResetForTests() {
    GmaState& s = gma();
    s.scripts.Clear();
    s.calls.Clear();
    // Taken only now, since the two clears above touch nothing that it guards.
    std::lock_guard lock(s.lock);
    s.initAnswer = AnswerScript();
    s.initThrows = false;
}

}  // namespace platform::gma
