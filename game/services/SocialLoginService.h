#pragma once
// Social sign-in: one attempt at a time links the device's back-end account to a Google or
// Facebook identity, so that the progress can be found again on another device. Keeps the
// link state (provider and masked e-mail) in the preferences. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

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

    // Stores a successful link's state and tells the listeners; `email` may be in clear, it is
    // kept masked.
    static void StoreLinkState(Provider provider, std::string_view email);

    static void ResetForTests();

private:
    static inline int attemptId_ = 0;
    static inline bool isBusy_ = false;
    static inline bool reopenPanelAfterRestore_ = false;
    static inline engine::Event<> linkStateChanged_;
};

}  // namespace game
