/*
 * Turns a launch into one message to the named receiver, success with a signed token or failure
 * with a text. A launch copies the scripted settings under the lock and passes them to
 * SdkAnswer::Deliver, which runs the answer. With the outcome Never it is parked instead, until
 * AnswerPendingLaunch completes it or another launch or a reset discards it.
 */
#include "platform/GoogleSignInLauncher.h"

#include <mutex>
#include <optional>

#include "platform/CallLog.h"
#include "platform/PluginMessages.h"
#include "platform/SocialIdentity.h"

namespace platform {
namespace {

constexpr int kTokenLifetimeSeconds = 3600;

struct Launch {
    std::string clientId;
    std::string receiver;
};

struct GoogleSignInLauncherState {
    GoogleSignInLauncher::Outcome outcome = GoogleSignInLauncher::Outcome::Success;
    std::string failureMessage = "Sign-in failed: network error.";
    AnswerScript answer;
    std::string subject = "104892736510293847561";
    std::string email = "player.one@example.com";
    // Holds at most one launch, and is filled only while the outcome is Never.
    std::optional<Launch> pending;
};

CallLog calls;
std::mutex lock;

GoogleSignInLauncherState& googleSignInLauncherState() {
    static GoogleSignInLauncherState s;
    return s;
}

// The answer to one launch, sent to its receiver.
void SignInAnswer(const Launch& launch, GoogleSignInLauncher::Outcome outcome, const std::string& failure,
            const std::string& subject, const std::string& email) {
    using Outcome = GoogleSignInLauncher::Outcome;
    if (outcome == Outcome::Cancelled) {
        PluginMessages::Send(launch.receiver, "OnGoogleSignInFailed", GoogleSignInLauncher::CancelledMessage);
        return;
    }
    if (outcome == Outcome::Failed) {
        PluginMessages::Send(launch.receiver, "OnGoogleSignInFailed", failure);
        return;
    }
    // The key is looked up when the answer is made, not at launch, and so is the token's issue
    // time. A scripted success therefore still ends as a failure message if there is no key by
    // then.
    const std::string key = SocialIdentity::SigningKey();
    if (key.empty()) {
        PluginMessages::Send(launch.receiver, "OnGoogleSignInFailed", GoogleSignInLauncher::NoKeyMessage);
        return;
    }
    PluginMessages::Send(launch.receiver, "OnGoogleSignInSuccess",
                         SocialIdentity::GoogleIdToken(key, launch.clientId, subject, email, SocialIdentity::Now(),
                                                       kTokenLifetimeSeconds));
}

}  // namespace

void GoogleSignInLauncher::launch(const std::string& activity, const std::string& webClientId,
                                  const std::string& receiverObjectName) {
    calls.Record("launch " + activity + " " + webClientId + " " + receiverObjectName);
    GoogleSignInLauncherState s;
    {
        std::lock_guard guard(lock);
        // Each launch drops an earlier parked one, whatever the outcome, so AnswerPendingLaunch
        // can't answer a stale receiver.
        googleSignInLauncherState().pending.reset();
        if (googleSignInLauncherState().outcome == Outcome::Never) {
            googleSignInLauncherState().pending = Launch{webClientId, receiverObjectName};
            return;
        }
        // A full copy, so that the answer uses the outcome and account of this moment even if a
        // test changes them during the wait. It also lets delivery happen after the lock is
        // released; the mutex isn't recursive, and an answer given at once would otherwise run
        // with it held.
        s = googleSignInLauncherState();
    }
    SdkAnswer::Deliver(s.answer, [launch = Launch{webClientId, receiverObjectName}, s] {
        SignInAnswer(launch, s.outcome, s.failureMessage, s.subject, s.email);
    });
}

void GoogleSignInLauncher::SetOutcome(Outcome outcome, std::string failureMessage) {
    std::lock_guard guard(lock);
    googleSignInLauncherState().outcome = outcome;
    googleSignInLauncherState().failureMessage = std::move(failureMessage);
}

void GoogleSignInLauncher::SetAnswer(AnswerScript script) {
    std::lock_guard guard(lock);
    googleSignInLauncherState().answer = script;
}

void GoogleSignInLauncher::SetAccount(std::string subject, std::string email) {
    std::lock_guard guard(lock);
    googleSignInLauncherState().subject = std::move(subject);
    googleSignInLauncherState().email = std::move(email);
}

// Returns false if no launch is parked. Client id and receiver come from the launch, subject and
// email from the account as it is set now.
bool GoogleSignInLauncher::AnswerPendingLaunch() {
    GoogleSignInLauncherState s;
    {
        std::lock_guard guard(lock);
        if (!googleSignInLauncherState().pending) return false;
        // Copy first, then clear: the copy's own pending launch is what gets answered below, and a
        // second call finds nothing left.
        s = googleSignInLauncherState();
        googleSignInLauncherState().pending.reset();
    }
    SignInAnswer(*s.pending, Outcome::Success, "", s.subject, s.email);
    return true;
}

std::vector<std::string> GoogleSignInLauncher::Calls() { return calls.Calls(); }

void GoogleSignInLauncher::ResetForTests() {
    calls.Clear();
    std::lock_guard guard(lock);
    googleSignInLauncherState() = GoogleSignInLauncherState{};
}

}  // namespace platform
