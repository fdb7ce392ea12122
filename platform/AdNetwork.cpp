/*
 * Simulates a full-screen and banner ad service in memory, with one shared state that setters
 * script and queries read. Initialization and shows answer through callbacks scheduled on Latency,
 * so a caller gets its answer after the call rather than inside it. A load query needs a
 * successful initialization, fill for that placement and no ad already open. A reset advances a
 * generation number, which silences callbacks scheduled earlier.
 */
#include "platform/AdNetwork.h"

#include "platform/Latency.h"

namespace platform {
namespace {

struct State {
    bool initSucceeds = true;
    double initLatency = 0.5;
    bool initializing = false;
    bool initComplete = false;
    bool initialized = false;
    bool interstitialFill = false;
    bool rewardedFill = false;
    bool rewardEarned = true;
    double showSeconds = 5;
    bool showing = false;
    bool banner = false;
    float bannerDp = 50;
    float density = 2.75f;
    int interstitialsShown = 0;
    int rewardedShown = 0;
    int showRequests = 0;
    int generation = 0;
};

State& S() {
    static State s;
    return s;
}

// Runs `fn` later unless the stand-in was reset meanwhile.
void Later(double seconds, std::function<void()> fn) {
    // The generation is captured when the work is scheduled and compared when it comes due. After
    // a reset the two differ, so `fn` is dropped and its caller's callback does not run.
    int generation = S().generation;
    Latency::After(seconds, [generation, fn = std::move(fn)] {
        if (generation == S().generation) fn();
    });
}

// Interstitial and rewarded shows share this path. `loaded` and `result` are settled at the
// request, so changing the reward setting while an ad is open does not alter that ad's answer.
void ShowFullScreen(bool loaded, int& shownCounter, std::function<void(bool)> onClosed, bool result) {
    auto& s = S();
    ++s.showRequests;
    if (!loaded || s.showing) {
        // A refusal also goes through the scheduler, with zero delay. It counts as a request but
        // not as a show: one success and one refusal leave showRequests at 2 and the placement's
        // counter at 1.
        Later(0, [onClosed = std::move(onClosed)] {
            if (onClosed) onClosed(false);
        });
        return;
    }
    s.showing = true;
    ++shownCounter;
    Later(s.showSeconds, [onClosed = std::move(onClosed), result] {
        // Cleared before the callback, so that code run by onClosed can already find the next ad
        // loaded and show it.
        S().showing = false;
        if (onClosed) onClosed(result);
    });
}

}  // namespace

void AdNetwork::Initialize(std::function<void(bool)> onDone) {
    auto& s = S();
    if (s.initComplete) {
        // Once an outcome is settled, later calls repeat it without the initialization latency.
        bool ok = s.initialized;
        Later(0, [onDone = std::move(onDone), ok] {
            if (onDone) onDone(ok);
        });
        return;
    }
    s.initializing = true;
    Later(s.initLatency, [onDone = std::move(onDone)] {
        auto& st = S();
        // Calls made while the first is still waiting each schedule their own answer. The first to
        // come due fixes the outcome, read from initSucceeds at that moment, and the others report
        // the same one.
        if (!st.initComplete) {
            st.initComplete = true;
            st.initialized = st.initSucceeds;
        }
        st.initializing = false;
        if (onDone) onDone(st.initialized);
    });
}

bool AdNetwork::IsInitializationComplete() { return S().initComplete; }
bool AdNetwork::IsInitialized() { return S().initialized; }
bool AdNetwork::IsInterstitialLoaded() { return S().initialized && S().interstitialFill && !S().showing; }
bool AdNetwork::IsRewardedLoaded() { return S().initialized && S().rewardedFill && !S().showing; }
bool AdNetwork::IsShowing() { return S().showing; }

void AdNetwork::ShowInterstitial(std::function<void(bool)> onClosed) {
    ShowFullScreen(IsInterstitialLoaded(), S().interstitialsShown, std::move(onClosed), true);
}

void AdNetwork::ShowRewarded(std::function<void(bool)> onClosed) {
    ShowFullScreen(IsRewardedLoaded(), S().rewardedShown, std::move(onClosed), S().rewardEarned);
}

void AdNetwork::ShowBanner() { S().banner = true; }
void AdNetwork::HideBanner() { S().banner = false; }
bool AdNetwork::IsBannerRequested() { return S().banner; }
bool AdNetwork::IsBannerShown() { return S().banner && S().initialized; }
float AdNetwork::AdaptiveBannerHeightDp() { return S().bannerDp; }
float AdNetwork::ScreenDensity() { return S().density; }

int AdNetwork::InterstitialsShown() { return S().interstitialsShown; }
int AdNetwork::RewardedShown() { return S().rewardedShown; }
int AdNetwork::ShowRequests() { return S().showRequests; }

void AdNetwork::SetInitializationOutcome(bool succeeds, double latencySeconds) {
    S().initSucceeds = succeeds;
    S().initLatency = latencySeconds;
}
void AdNetwork::SetInterstitialFill(bool fill) { S().interstitialFill = fill; }
void AdNetwork::SetRewardedFill(bool fill) { S().rewardedFill = fill; }
void AdNetwork::SetRewardEarned(bool earned) { S().rewardEarned = earned; }
void AdNetwork::SetShowSeconds(double seconds) { S().showSeconds = seconds; }
void AdNetwork::SetAdaptiveBannerHeightDp(float dp) { S().bannerDp = dp; }
void AdNetwork::SetScreenDensity(float pixelsPerDp) { S().density = pixelsPerDp; }

void AdNetwork::ResetForTests() {
    // The generation must outlive the wipe. With 2 before the reset it becomes 3; left at the
    // fresh state's 0, it could match callbacks captured under an earlier 0.
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace platform
