#pragma once
// Stand-in for the social SDK (sign-in and app events): start, activation, the data-collection
// switches, the data-processing options and the login with read permissions. Calls are logged;
// the start's and the login's answers are scripted (outcome; at once, later, or from a worker
// thread). A successful login's access token is signed with the shared social token key.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

class SocialSdk {
public:
    enum class InitOutcome { Initialized, Failed, Never };
    enum class LoginOutcome { Success, Cancelled, Failed, NoResult, Never };
    struct LoginResult {
        bool cancelled = false;
        std::string error;        // empty unless the login failed
        std::string rawResult;    // the SDK's raw answer, which may carry the token
    };
    // Called once per login; no result (nullopt) when the SDK gave none.
    using LoginCallback = std::function<void(const std::optional<LoginResult>& result)>;
    static constexpr const char* NoKeyError = "Facebook login is not set up on this device (no token key).";

    static void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame);
    static bool IsInitialized();
    static void ActivateApp();
    // Each throws while a switch failure is scripted.
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserIdCollectionEnabled(bool enabled);
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    static bool IsLoggedIn();
    static std::string CurrentAccessToken();  // empty when not logged in

    // --- test controls ---
    static void SetInitOutcome(InitOutcome outcome);
    static void SetAnswer(AnswerScript script);
    static void SetSwitchFailure(std::string message);
    static void ShowGame(bool shown);
    static void SetLoginOutcome(LoginOutcome outcome, std::string error = "Login failed: network error.");
    static void SetLoginAnswer(AnswerScript script);
    static void SetLoginUser(std::string userId);
    // Answers the last login that got no answer (outcome Never) with a success now.
    static bool AnswerPendingLogin();
    // Calls by name with their arguments, e.g. "Init", "SetDataProcessingOptions LDU 0 0".
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
