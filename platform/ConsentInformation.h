#pragma once
// Stand-in for the consent SDK (Google's user-messaging platform): the consent-information
// update, the consent form and the privacy-options form, and the status it keeps. Its form
// writes the seven IAB keys into the app's default shared preferences as the real one does: an
// EEA device that consents or refuses gets the TCF strings, any other gets "gdprApplies" 0. The
// debug geography applies only to devices whose hashed id is in the request's test list. Calls
// are logged; the callbacks are scripted (at once, later, from a worker thread, or never).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkAnswer.h"

namespace platform {

class ConsentInformation {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };
    // What the player does with a consent form.
    enum class FormChoice { Consent, Refuse, Dismiss };
    using ErrorCallback = std::function<void(std::optional<std::string> error)>;

    static void Update(const RequestParameters& request, ErrorCallback done);
    static void LoadAndShowConsentFormIfRequired(ErrorCallback done);
    static bool CanRequestAds();
    // Throws while a failure is set.
    static ConsentStatus GetConsentStatus();
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
    static bool IsConsentFormAvailable();
    static void LoadConsentForm(ErrorCallback done);
    // Throws while a show failure is set.
    static void ShowPrivacyOptionsForm(ErrorCallback done);
    static void Reset();

    // --- test controls ---
    static void SetConsentStatus(ConsentStatus status);
    // A broken SDK: Update and GetConsentStatus throw this message.
    static void SetFailure(std::string message);
    static void SetDeviceInEea(bool inEea);
    static void SetDeviceHashedId(std::string id);
    static void SetUpdateError(std::string message);
    static void SetFormError(std::string message);
    static void SetShowFailure(std::string message);
    // Reset throws while set.
    static void SetResetFailure(std::string message);
    static void SetFormChoice(FormChoice choice);
    static void SetAnswer(AnswerScript script);
    static void SetNeverAnswers(bool never);
    static const std::optional<RequestParameters>& LastRequest();
    // "Update", "LoadAndShowConsentFormIfRequired", "ShowConsentForm", "LoadConsentForm",
    // "ShowPrivacyOptionsForm", "Reset".
    static std::vector<std::string> Calls();
    static void ResetForTests();
};

}  // namespace platform
