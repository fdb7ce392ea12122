/*
 * Plays the social SDK from scripted state that the test controls write beforehand. Start and
 * login log the call, copy the scripted outcome and hand a closure to SdkAnswer, so changing the
 * outcome afterwards does not alter an answer already under way. A successful login leaves its
 * token in the shared state, and the login queries read nothing else. A login scripted to stay
 * silent parks its callback there until a test answers it or a new login replaces it.
 */
#include "platform/SocialSdk.h"

#include <atomic>
#include <stdexcept>

#include "platform/CallLog.h"
#include "platform/SocialIdentity.h"

namespace platform {
namespace {

// A reset assigns a fresh value over the whole struct, so a new field needs only an initializer
// here to be reset with the rest.
struct SocialSdkState {
    SocialSdk::InitOutcome outcome = SocialSdk::InitOutcome::Initialized;
    AnswerScript answer;
    std::string switchFailure;
    std::function<void(bool)> onHideGame;
    SocialSdk::LoginOutcome loginOutcome = SocialSdk::LoginOutcome::Success;
    std::string loginError = "Login failed: network error.";
    AnswerScript loginAnswer;
    std::string loginUser = "10229384756102938";
    SocialSdk::LoginCallback pendingLogin;
    std::string accessToken;
};

// Apart from the state, which tests reset: a worker-thread answer may log at any time.
CallLog calls;
// Atomic because the start's answer may write it on a worker thread while IsInitialized reads it
// on another.
std::atomic<bool> initialized{false};

SocialSdkState& socialSdkState() {
    static SocialSdkState s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

// An empty message means the switches work. Callers run this before Record, so a switch that
// throws leaves no line in the call log.
void ThrowIfFailing() {
    if (!socialSdkState().switchFailure.empty()) throw std::runtime_error(socialSdkState().switchFailure);
}

}  // namespace

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    Record("Init");
    // Kept before the outcome is looked at, so ShowGame reaches the handler even when the start
    // never answers.
    socialSdkState().onHideGame = std::move(onHideGame);
    const InitOutcome outcome = socialSdkState().outcome;
    // The completion callback is dropped uncalled, and the initialized flag keeps whatever value
    // it had.
    if (outcome == InitOutcome::Never) return;
    SdkAnswer::Deliver(socialSdkState().answer, [outcome, done = std::move(onInitComplete)] {
        // Set before the callback runs, so a callback that asks IsInitialized sees this start's
        // result. A failed start calls back too, with the flag false.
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
    // With no options only the two numbers follow the name: "SetDataProcessingOptions 0 0".
    Record(call + " " + std::to_string(country) + " " + std::to_string(state));
}

namespace {

// Logs in or not as `outcome` says and answers `callback`.
void AnswerLogin(SocialSdk::LoginOutcome outcome, const std::string& error, const std::string& user,
                 const SocialSdk::LoginCallback& callback) {
    using Outcome = SocialSdk::LoginOutcome;
    // Stays empty for NoResult, which no branch below handles, so the callback then gets nullopt.
    std::optional<SocialSdk::LoginResult> result;
    if (outcome == Outcome::Success) {
        const std::string key = SocialIdentity::SigningKey();
        if (key.empty()) {
            // Without a signing key a scripted success turns into an error with no raw result, and
            // no token is stored.
            result = SocialSdk::LoginResult{false, SocialSdk::NoKeyError, ""};
        } else {
            // Stored before the callback runs, so IsLoggedIn is already true inside it. The other
            // outcomes leave a token from an earlier login in place.
            socialSdkState().accessToken = SocialIdentity::FacebookAccessToken(key, user, SocialIdentity::Now(), 3600);
            result = SocialSdk::LoginResult{false, "", "{\"access_token\":\"" + socialSdkState().accessToken + "\"}"};
        }
    } else if (outcome == Outcome::Cancelled) {
        result = SocialSdk::LoginResult{true, "", "{\"cancelled\":true}"};
    } else if (outcome == Outcome::Failed) {
        result = SocialSdk::LoginResult{false, error, "{\"error\":\"" + error + "\"}"};
    }
    callback(result);
}

}  // namespace

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    std::string call = "LogInWithReadPermissions";
    for (const auto& p : permissions) call += " " + p;
    Record(call);
    // A new login drops an earlier one still waiting, whose callback is then never called.
    socialSdkState().pendingLogin = nullptr;
    if (socialSdkState().loginOutcome == LoginOutcome::Never) {
        socialSdkState().pendingLogin = std::move(callback);
        return;
    }
    // Outcome, error and user are fixed at this moment, while the signing key is read only when
    // the answer runs.
    SdkAnswer::Deliver(socialSdkState().loginAnswer,
                       [outcome = socialSdkState().loginOutcome, error = socialSdkState().loginError,
                        user = socialSdkState().loginUser,
                        callback = std::move(callback)] { AnswerLogin(outcome, error, user, callback); });
}

// Logged in means only that a token is stored; its age is not looked at.
bool SocialSdk::IsLoggedIn() { return !socialSdkState().accessToken.empty(); }
std::string SocialSdk::CurrentAccessToken() { return socialSdkState().accessToken; }

void SocialSdk::SetLoginOutcome(LoginOutcome outcome, std::string error) {
    // The error text matters only for the Failed outcome. Leaving it out of the call puts the
    // default text back.
    socialSdkState().loginOutcome = outcome;
    socialSdkState().loginError = std::move(error);
}
void SocialSdk::SetLoginAnswer(AnswerScript script) { socialSdkState().loginAnswer = script; }
void SocialSdk::SetLoginUser(std::string userId) { socialSdkState().loginUser = std::move(userId); }

bool SocialSdk::AnswerPendingLogin() {
    if (!socialSdkState().pendingLogin) return false;
    auto callback = std::move(socialSdkState().pendingLogin);
    // Cleared before the callback runs, because the callback may start another silent login whose
    // own callback must survive. The explicit null is needed since a moved-from std::function has
    // no specified content.
    socialSdkState().pendingLogin = nullptr;
    // Takes the user scripted now, not the one scripted when the login was made.
    AnswerLogin(LoginOutcome::Success, "", socialSdkState().loginUser, callback);
    return true;
}

void SocialSdk::SetInitOutcome(InitOutcome outcome) { socialSdkState().outcome = outcome; }
void SocialSdk::SetAnswer(AnswerScript script) { socialSdkState().answer = script; }
void SocialSdk::SetSwitchFailure(std::string message) { socialSdkState().switchFailure = std::move(message); }

void SocialSdk::ShowGame(bool shown) {
    if (socialSdkState().onHideGame) socialSdkState().onHideGame(shown);
}

std::vector<std::string> SocialSdk::Calls() { return calls.Calls(); }

void SocialSdk::ResetForTests() {
    calls.Clear();
    // Also drops a parked login without answering it, and logs out by emptying the token.
    socialSdkState() = SocialSdkState{};
    initialized = false;
}

}  // namespace platform
