/*
 * Plays an app-open ad's life from a per-unit script: a load makes an ad or none, and a show sends
 * the open and later the close, both through SdkAnswer. The script is read again at the show, so
 * one set after the load still shapes it. Scripts and call log belong to this class alone;
 * resetting GoogleMobileAds does not clear them.
 */
#include "platform/gma/AppOpenAd.h"

#include <atomic>

#include "platform/CallLog.h"
#include "platform/UnitScripts.h"

namespace platform::gma {
namespace {

CallLog& Log() {
    static CallLog log;
    return log;
}

UnitScripts<AppOpenAdScript>& Scripts() {
    static UnitScripts<AppOpenAdScript> scripts;
    return scripts;
}

void Record(std::string call) { Log().Record(std::move(call)); }

std::string NextResponseId() {
    // Atomic, so loads on two threads cannot share an id. ResetForTests leaves it running, so only
    // the process's first filled load is sure to get app-open-response-1.
    static std::atomic<int> next{1};
    return "app-open-response-" + std::to_string(next++);
}

}  // namespace

AppOpenAd::AppOpenAd(std::string adUnitId, std::string responseId)
    : adUnitId_(std::move(adUnitId)), responseId_(std::move(responseId)) {}

void AppOpenAd::Load(const std::string& adUnitId, LoadCallback callback) {
    Record("LoadAppOpen " + adUnitId);
    const AppOpenAdScript script = Script(adUnitId);
    std::shared_ptr<AppOpenAd> ad;
    // An empty unit id never fills, whatever its script says.
    if (script.fill && !adUnitId.empty()) ad = std::make_shared<AppOpenAd>(adUnitId, NextResponseId());
    SdkAnswer::Deliver(script.load, [ad, callback] {
        if (ad)
            callback(ad, std::nullopt);
        else
            callback(nullptr, std::string("No fill."));
    });
}

void AppOpenAd::Show() {
    Record("ShowAppOpen " + adUnitId_);
    const AppOpenAdScript script = Script(adUnitId_);
    // The closures below own the ad, so it lives until its close notice even if the app drops it.
    // This needs an ad held by a shared_ptr, as Load makes it; otherwise shared_from_this throws.
    auto self = shared_from_this();
    if (shown_ || destroyed_ || script.displayFails) {
        // Destroyed wins over shown, and shown over a scripted failure, when several hold.
        const std::string error = destroyed_ ? "The ad was destroyed." : shown_ ? "The ad has already been shown."
                                                                                : "Display failed.";
        SdkAnswer::Deliver(script.show, [self, error] {
            if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(error);
        });
        return;
    }
    shown_ = true;
    SdkAnswer::Deliver(script.show, [self, script] {
        if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
        if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
        if (script.revenueMicros > 0 && self->OnAdPaid)
            self->OnAdPaid(AdValue{script.revenueMicros, script.currency, AdValue::PrecisionType::Precise});
    });
    AnswerScript close = script.show;
    // An AtOnce close becomes a main-thread one so that the show time can pass. The delay counts
    // from Show, not from the open: a show delay of 2 and showSeconds of 1 put the close at 3
    // seconds.
    if (close.mode == AnswerMode::AtOnce) close.mode = AnswerMode::MainThreadLater;
    close.delaySeconds += script.showSeconds;
    SdkAnswer::Deliver(close, [self] {
        if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
    });
}

void AppOpenAd::Click() {
    if (OnAdClicked) OnAdClicked();
}

void AppOpenAd::Destroy() {
    Record("DestroyAppOpen " + adUnitId_);
    // This only bars later shows; notices that Show has already queued do not check the flag.
    destroyed_ = true;
}

void AppOpenAd::SetScript(const std::string& adUnitId, AppOpenAdScript script) { Scripts().Set(adUnitId, std::move(script)); }

AppOpenAdScript AppOpenAd::Script(const std::string& adUnitId) { return Scripts().Of(adUnitId); }

std::vector<std::string> AppOpenAd::Calls() { return Log().Calls(); }

int AppOpenAd::CountCalls(const std::string& prefix) { return Log().Count(prefix); }

void AppOpenAd::ResetForTests() {
    Scripts().Clear();
    Log().Clear();
}

}  // namespace platform::gma
