#pragma once
// Social sign-in: one attempt at a time links the device's back-end account to a Google or
// Facebook identity, so that the progress can be found again on another device. Keeps the
// link state (provider and masked e-mail) in the preferences. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace game {

class SocialLoginService {
public:
    // The auth server's provider values.
    enum class Provider { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };
    // success: payload is the e-mail read from the token (empty when none); failure: the reason.
    using DoneCallback = std::function<void(bool success, const std::string& payload)>;

    static constexpr std::string_view EmailPrefsKey = "social_login_email";
    static constexpr std::string_view ProviderPrefsKey = "social_login_provider";
    static constexpr float SignInTimeoutSeconds = 180;
    static constexpr float AuthWaitSeconds = 30;
    static constexpr std::string_view ProviderParameter = "provider";
    static constexpr std::string_view InitiatedEvent = "c_social_login_initiated";
    static constexpr std::string_view SuccessEvent = "c_social_login_success";
    static constexpr std::string_view FailedEvent = "c_social_login_failed";
    static constexpr std::string_view AccountSwitchedEvent = "c_social_login_account_switched";
    static constexpr std::string_view TimedOutText = "Sign-in timed out.";

    // Starts an attempt; while one runs, answers at once with "Social login already in progress."
    static void SignIn(Provider provider, DoneCallback onDone);

    static bool IsBusy() { return isBusy_; }
    // The linked provider's name ("GOOGLE", "FACEBOOK", "APPLE"); empty when not linked.
    static std::string LinkedProvider();
    // The e-mail of the last link, masked (the local part hidden); empty when none was found.
    static std::string SavedEmail();
    // Set by the cloud progress: show the sign-in panel again after a restore reloaded the scene.
    static bool ReopenPanelAfterRestore() { return reopenPanelAfterRestore_; }
    static void SetReopenPanelAfterRestore(bool reopen) { reopenPanelAfterRestore_ = reopen; }

    static engine::Event<>::Id AddLinkStateChanged(engine::Event<>::Listener listener) {
        return linkStateChanged_.AddListener(std::move(listener));
    }
    static void RemoveLinkStateChanged(engine::Event<>::Id id) { linkStateChanged_.RemoveListener(id); }

    // Forgets the link state and tells the listeners.
    static void ClearLinkState();
    // The form of an e-mail that logs and the preferences may hold: "none" for none, "***"
    // when it has no local part, else the first two characters of the local part, "***" and
    // the "@" with the domain.
    static std::string MaskEmail(std::string_view email);

    static std::string_view ProviderName(Provider provider);

    // One diagnostic line about the stored back-end identity, tokens described, never shown.
    static void LogAuthTokenState(std::string_view context);
    // A token's description for logs: "EMPTY", "NOT-JWT len=N", "JWT no-exp", "JWT parse-failed"
    // or its expiry as the auth client sees it.
    static std::string DescribeJwt(std::string_view token);

    // Stores a successful link's state and tells the listeners; `email` may be in clear, it is
    // kept masked.
    static void StoreLinkState(Provider provider, std::string_view email);

    static void ResetForTests();

private:
    static engine::Task<> TimeoutAsync(int attempt, Provider provider, DoneCallback onDone);
    static void SetAppOpenSafeExit();
    static void SendSocialLoginEvent(std::string_view eventName, Provider provider);
    static void GetProviderToken(Provider provider, std::function<void(const std::string&)> success,
                                 std::function<void(const std::string&)> failure);
    static engine::Task<> LinkAsync(int attempt, Provider provider, std::string token, DoneCallback onDone);
    static engine::Task<bool> WaitForAuthAsync(float seconds);
    static bool IsStale(int attempt);
    static void Finish(int attempt, Provider provider, const DoneCallback& onDone, bool success, const std::string& payload,
                       bool wasLinked);
    // A link that outlived its attempt's time-out has ended: the attempt is over only now.
    static void EndTimedOutLink(int attempt);
    static void RefreshLinkApiAccessToken();

    static inline int attemptId_ = 0;
    static inline bool isBusy_ = false;
    // The current attempt's link is running (from the provider's token to its end).
    static inline bool linkRunning_ = false;
    // The current attempt's failure was reported by its time-out while its link still ran.
    static inline bool timedOut_ = false;
    static inline bool reopenPanelAfterRestore_ = false;
    static inline engine::Event<> linkStateChanged_;
};

}  // namespace game
