#pragma once
// Stand-in for the studio's Google sign-in plug-in: launch() shows the account picker and answers
// once, through the engine's message mechanism, by OnGoogleSignInSuccess(idToken) or
// OnGoogleSignInFailed(message) on the named receiver object. The picked account, the outcome and
// when it answers are scripted; the ID token is signed with the shared social token key.
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

class GoogleSignInLauncher {
public:
    enum class Outcome { Success, Cancelled, Failed, Never };
    static constexpr const char* CancelledMessage = "Sign-in was cancelled by the user.";
    static constexpr const char* NoKeyMessage = "Google sign-in is not set up on this device (no token key).";

    static void launch(const std::string& activity, const std::string& webClientId, const std::string& receiverObjectName);

    // --- test controls ---
    static void SetOutcome(Outcome outcome, std::string failureMessage = "Sign-in failed: network error.");
    static void SetAnswer(AnswerScript script);
    static void SetAccount(std::string subject, std::string email);
    // Answers the last launch that got no answer (outcome Never) with a success now.
    static bool AnswerPendingLaunch();
    // "launch <activity> <client id> <receiver>" per call.
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
