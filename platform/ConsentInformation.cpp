/*
 * Models the consent flow as a status that Update, the form and Reset move along. Update decides
 * whether the region requires consent, a form then turns Required into Obtained, and CanRequestAds
 * reads the result. A choice is also written as consent strings to the default preferences file,
 * where other code can read them. Callbacks go through Answer or ShowForm, which follow the
 * scripted mode and delay. Scripted failures throw to the caller, while scripted errors arrive
 * through the callback.
 */
#include "platform/ConsentInformation.h"

#include <algorithm>
#include <stdexcept>

#include "platform/AndroidSharedPreferences.h"
#include "platform/CallLog.h"
#include "platform/Latency.h"

namespace platform {
namespace {

using Status = ConsentInformation::ConsentStatus;

struct ConsentInformationState {
    Status status = Status::Unknown;
    std::string failure, updateError, formError, showFailure, resetFailure, deviceHashedId;
    bool inEea = false, effectiveEea = false, formLoaded = false, never = false;
    ConsentInformation::FormChoice choice = ConsentInformation::FormChoice::Consent;
    AnswerScript answer;
    std::optional<ConsentInformation::RequestParameters> request;
};

// Apart from the state, which tests reset: a worker-thread answer may log at any time.
CallLog calls;

ConsentInformationState& consentInformationState() {
    static ConsentInformationState s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

// With never set, the callback is dropped rather than postponed, for errors as well as for
// success.
void Answer(ConsentInformation::ErrorCallback done, std::optional<std::string> error) {
    if (consentInformationState().never) return;
    SdkAnswer::Deliver(consentInformationState().answer,
                       [done = std::move(done), error = std::move(error)] { done(error); });
}

// The consent strings a choice leaves on the device.
void WriteChoice(bool consented) {
    using Prefs = AndroidSharedPreferences;
    // Stored as an int because readers must use the matching getter; GetString on this key would
    // throw.
    Prefs::PutInt("IABTCF_gdprApplies", 1);
    Prefs::PutString("IABTCF_TCString", consented ? "CPconsentedAAAA" : "CPrefusedAAAAAA");
    Prefs::PutString("IABTCF_PurposeConsents", consented ? "1111111111" : "0000000000");
    // 754 zeros and then the choice, so the string has 755 characters and only the last one
    // differs.
    Prefs::PutString("IABTCF_VendorConsents", std::string(754, '0') + (consented ? "1" : "0"));
    Prefs::PutString("IABTCF_AddtlConsent", consented ? "2~1301~dv." : "2~~dv.");
    Prefs::PutString("IABGPP_HDR_GppString", "DBABMA~CPconsentedAAAA");
    Prefs::PutString("IABGPP_GppSID", "2");
}

void ApplyChoice() {
    // Dismissing leaves status and strings alone: a first form stays Required, and a privacy form
    // shown after consent stays Obtained.
    if (consentInformationState().choice == ConsentInformation::FormChoice::Dismiss) return;
    WriteChoice(consentInformationState().choice == ConsentInformation::FormChoice::Consent);
    consentInformationState().status = Status::Obtained;
}

// The player answers the form while it is up: at once for answers scripted at once, otherwise on
// the main thread when the answer is due, and the callback then comes as scripted.
void ShowForm(ConsentInformation::ErrorCallback done) {
    Record("ShowConsentForm");
    // The error is checked before any choice is applied, so a failing form changes neither status
    // nor strings.
    if (!consentInformationState().formError.empty())
        return Answer(std::move(done), consentInformationState().formError);
    if (consentInformationState().never) return;
    // Copied so that a new script set during the wait does not affect this form. The choice is
    // read only when the answer is due, so changing it while the form is up does count.
    const AnswerScript script = consentInformationState().answer;
    if (script.mode == AnswerMode::AtOnce) {
        // Applied before the callback, which can then already see the new status and strings.
        ApplyChoice();
        return done(std::nullopt);
    }
    // The lambda is mutable because it moves done onward; a const capture could only be copied.
    Latency::After(script.delaySeconds, [script, done = std::move(done)]() mutable {
        ApplyChoice();
        // The scripted delay was spent waiting for the player, so the callback gets none on top.
        // Only a worker-thread script still changes thread; the others answer directly from here.
        SdkAnswer::Deliver({script.mode == AnswerMode::WorkerThread ? AnswerMode::WorkerThread : AnswerMode::AtOnce, 0},
                           [done = std::move(done)] { done(std::nullopt); });
    });
}

}  // namespace

void ConsentInformation::Update(const RequestParameters& request, ErrorCallback done) {
    Record("Update");
    // Thrown before the request is stored, so LastRequest still shows the previous one. An update
    // error comes after storing, but leaves the status unchanged.
    if (!consentInformationState().failure.empty()) throw std::runtime_error(consentInformationState().failure);
    consentInformationState().request = request;
    if (!consentInformationState().updateError.empty())
        return Answer(std::move(done), consentInformationState().updateError);
    const auto& ids = request.testDeviceHashedIds;
    // Without a device id nothing matches, even if the list holds an empty string.
    const bool testDevice = !consentInformationState().deviceHashedId.empty() &&
                            std::find(ids.begin(), ids.end(), consentInformationState().deviceHashedId) != ids.end();
    // The debug geography counts only for a listed test device. Such a device with inEea false and
    // geography EEA is treated as inside; with Disabled, or when unlisted, inEea decides.
    consentInformationState().effectiveEea = testDevice && request.debugGeography != DebugGeography::Disabled
                                                 ? request.debugGeography == DebugGeography::EEA
                                                 : consentInformationState().inEea;
    if (!consentInformationState().effectiveEea) {
        // Replaces even an earlier Obtained, and only the applies flag is rewritten; other consent
        // strings stay as they were.
        consentInformationState().status = Status::NotRequired;
        AndroidSharedPreferences::PutInt("IABTCF_gdprApplies", 0);
    } else if (consentInformationState().status != Status::Obtained) {
        // Reached only without an earlier choice: a repeated Update keeps Obtained, so the player
        // is not asked again.
        consentInformationState().status = Status::Required;
    }
    Answer(std::move(done), std::nullopt);
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(ErrorCallback done) {
    Record("LoadAndShowConsentFormIfRequired");
    // Any other status answers success without a form. That includes Unknown, so Update has to
    // come first for a form to appear.
    if (consentInformationState().status == Status::Required) return ShowForm(std::move(done));
    Answer(std::move(done), std::nullopt);
}

bool ConsentInformation::CanRequestAds() {
    // Unknown and Required both hold ads back, so a dismissed first form does too.
    return consentInformationState().status == Status::Obtained ||
           consentInformationState().status == Status::NotRequired;
}

Status ConsentInformation::GetConsentStatus() {
    // Shares its failure text with Update, so scripting one makes both throw.
    if (!consentInformationState().failure.empty()) throw std::runtime_error(consentInformationState().failure);
    return consentInformationState().status;
}

ConsentInformation::PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
    // effectiveEea means something only after an Update, so Unknown is reported until the status
    // has been set.
    if (consentInformationState().status == Status::Unknown) return PrivacyOptionsRequirementStatus::Unknown;
    return consentInformationState().effectiveEea ? PrivacyOptionsRequirementStatus::Required
                                                  : PrivacyOptionsRequirementStatus::NotRequired;
}

bool ConsentInformation::IsConsentFormAvailable() { return consentInformationState().formLoaded; }

void ConsentInformation::LoadConsentForm(ErrorCallback done) {
    Record("LoadConsentForm");
    if (!consentInformationState().formError.empty())
        return Answer(std::move(done), consentInformationState().formError);
    // Set before the answer is delivered, and even if the answer never comes. ShowForm does not
    // look at it, so a form can be shown without loading it first.
    consentInformationState().formLoaded = true;
    Answer(std::move(done), std::nullopt);
}

void ConsentInformation::ShowPrivacyOptionsForm(ErrorCallback done) {
    Record("ShowPrivacyOptionsForm");
    // This failure throws straight to the caller and applies to the privacy form only; a form
    // error would come through the callback. The status is not checked, so the form also shows
    // after Obtained.
    if (!consentInformationState().showFailure.empty()) throw std::runtime_error(consentInformationState().showFailure);
    ShowForm(std::move(done));
}

void ConsentInformation::Reset() {
    Record("Reset");
    if (!consentInformationState().resetFailure.empty())
        throw std::runtime_error(consentInformationState().resetFailure);
    // Only the status and the loaded form go back. The strings in the preferences and the region
    // from the last Update stay, and a new Update is needed before a form is required again.
    consentInformationState().status = Status::Unknown;
    consentInformationState().formLoaded = false;
}

void ConsentInformation::SetConsentStatus(ConsentStatus status) { consentInformationState().status = status; }
void ConsentInformation::SetFailure(std::string message) { consentInformationState().failure = std::move(message); }
void ConsentInformation::SetDeviceInEea(bool inEea) { consentInformationState().inEea = inEea; }
void ConsentInformation::SetDeviceHashedId(std::string id) { consentInformationState().deviceHashedId = std::move(id); }
void ConsentInformation::SetUpdateError(std::string message) {
    consentInformationState().updateError = std::move(message);
}
void ConsentInformation::SetFormError(std::string message) { consentInformationState().formError = std::move(message); }
void ConsentInformation::SetShowFailure(std::string message) {
    consentInformationState().showFailure = std::move(message);
}
void ConsentInformation::SetResetFailure(std::string message) {
    consentInformationState().resetFailure = std::move(message);
}
void ConsentInformation::SetFormChoice(FormChoice choice) { consentInformationState().choice = choice; }
void ConsentInformation::SetAnswer(AnswerScript script) { consentInformationState().answer = script; }
void ConsentInformation::SetNeverAnswers(bool never) { consentInformationState().never = never; }
const std::optional<ConsentInformation::RequestParameters>& ConsentInformation::LastRequest() {
    return consentInformationState().request;
}

std::vector<std::string> ConsentInformation::Calls() { return calls.Calls(); }

void ConsentInformation::ResetForTests() {
    calls.Clear();
    // Clears the scripts as well as the status. The preferences are a separate state with their
    // own reset, so written consent strings outlive this one.
    consentInformationState() = ConsentInformationState{};
}

}  // namespace platform
