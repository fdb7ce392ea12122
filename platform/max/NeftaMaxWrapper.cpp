/*
 * Chooses between two ad units per format and passes the load or show to MaxSdk, whose notices
 * then report the result. InitLogic stores the choice rule, and Load, IsReady and Show each read a
 * copy of it. The calls are kept in a log apart from MaxSdk's: an optimized load of A may be
 * "LoadInterstitial A" here and "LoadInterstitial B" there.
 */
#include "platform/max/NeftaMaxWrapper.h"

#include <map>
#include <mutex>

#include "platform/CallLog.h"
#include "platform/SdkAnswer.h"
#include "platform/max/MaxSdk.h"

namespace platform::max {
namespace {

struct Logic {
    bool optimized = false;
    std::string a, b;
};

struct NeftaStandIn {
    std::mutex lock;
    CallLog calls;
    std::map<NeftaMaxWrapper::Format, Logic> logics;
    int inits = 0;
};

NeftaStandIn& Nefta() {
    static NeftaStandIn state;
    return state;
}

void RecordNefta(std::string call) { Nefta().calls.Record(std::move(call)); }

// A format without InitLogic gets a plain logic. The copy lets callers go on to MaxSdk without
// holding this lock.
Logic LogicOf(NeftaMaxWrapper::Format format) {
    std::lock_guard hold(Nefta().lock);
    return Nefta().logics[format];
}

const char* Name(NeftaMaxWrapper::Format format) {
    return format == NeftaMaxWrapper::Format::Interstitial ? "Interstitial" : "Rewarded";
}

bool SdkReady(NeftaMaxWrapper::Format format, const std::string& unit) {
    return format == NeftaMaxWrapper::Format::Interstitial ? MaxSdk::IsInterstitialReady(unit)
                                                           : MaxSdk::IsRewardedAdReady(unit);
}

void SdkLoad(NeftaMaxWrapper::Format format, const std::string& unit) {
    if (format == NeftaMaxWrapper::Format::Interstitial)
        MaxSdk::LoadInterstitial(unit);
    else
        MaxSdk::LoadRewardedAd(unit);
}

}  // namespace

void NeftaMaxWrapper::EnableLogging(bool enabled) { RecordNefta(std::string("EnableLogging ") + (enabled ? "true" : "false")); }

void NeftaMaxWrapper::SetHasUserConsent(bool consent) {
    RecordNefta(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
}

void NeftaMaxWrapper::Init(const std::string& appId, std::function<void(const std::string&)> onInitialized) {
    RecordNefta("Init " + appId);
    {
        std::lock_guard hold(Nefta().lock);
        ++Nefta().inits;
    }
    // The lock is already released, so the callback may call InitCount even though it is answered
    // at once.
    SdkAnswer::Deliver({AnswerMode::AtOnce, 0}, [onInitialized] {
        if (onInitialized) onInitialized("nuid-standin");
    });
}

void NeftaMaxWrapper::InitLogic(Format format, bool optimized, const std::string& adUnitA, const std::string& adUnitB) {
    RecordNefta(std::string("InitLogic ") + Name(format) + " " + (optimized ? "optimized" : "plain"));
    std::lock_guard hold(Nefta().lock);
    // Asking for optimized with an empty B id stores a plain logic, and IsOptimized then says
    // false. A second call for the format replaces the first.
    Nefta().logics[format] = Logic{optimized && !adUnitA.empty() && !adUnitB.empty(), adUnitA, adUnitB};
}

bool NeftaMaxWrapper::IsOptimized(Format format) { return LogicOf(format).optimized; }

void NeftaMaxWrapper::Load(Format format, const std::string& adUnitA) {
    RecordNefta(std::string("Load") + Name(format) + " " + adUnitA);
    const Logic logic = LogicOf(format);
    // An optimized logic tries the B unit first when it has fill, else A.
    if (logic.optimized && MaxSdk::Script(logic.b).fill)
        SdkLoad(format, logic.b);
    else
        SdkLoad(format, adUnitA);
}

// True when either unit of an optimized logic is ready, so a caller that knows only the A id also
// learns of a loaded B.
bool NeftaMaxWrapper::IsReady(Format format, const std::string& adUnitA) {
    const Logic logic = LogicOf(format);
    return SdkReady(format, adUnitA) || (logic.optimized && SdkReady(format, logic.b));
}

void NeftaMaxWrapper::Show(Format format, const std::string& adUnitA) {
    RecordNefta(std::string("Show") + Name(format) + " " + adUnitA);
    const Logic logic = LogicOf(format);
    // A wins when both are ready. When neither is, A is passed on and MaxSdk raises its "Not
    // ready" failure for it. When B is shown, the notices carry B's id.
    const std::string unit = logic.optimized && !SdkReady(format, adUnitA) && SdkReady(format, logic.b) ? logic.b : adUnitA;
    if (format == Format::Interstitial)
        MaxSdk::ShowInterstitial(unit);
    else
        MaxSdk::ShowRewardedAd(unit);
}

std::vector<std::string> NeftaMaxWrapper::Calls() { return Nefta().calls.Calls(); }

int NeftaMaxWrapper::InitCount() {
    std::lock_guard hold(Nefta().lock);
    return Nefta().inits;
}

// Clears only this wrapper's state; MaxSdk has its own reset for units and scripts.
void NeftaMaxWrapper::ResetForTests() {
    Nefta().calls.Clear();
    std::lock_guard hold(Nefta().lock);
    Nefta().logics.clear();
    Nefta().inits = 0;
}

}  // namespace platform::max
