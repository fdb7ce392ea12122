#include "platform/ConsentInformation.h"

#include <algorithm>
#include <stdexcept>

#include "platform/AndroidSharedPreferences.h"
#include "platform/CallLog.h"
#include "platform/Latency.h"

namespace platform {
namespace {

using Status = ConsentInformation::ConsentStatus;

struct State {
    Status status = Status::Unknown;
    std::string failure, updateError, formError, showFailure, resetFailure, deviceHashedId;
    bool inEea = false, effectiveEea = false, formLoaded = false, never = false;
    ConsentInformation::FormChoice choice = ConsentInformation::FormChoice::Consent;
    AnswerScript answer;
    std::optional<ConsentInformation::RequestParameters> request;
};

// Apart from the state, which tests reset: a worker-thread answer may log at any time.
CallLog calls;

State& S() {
    static State s;
    return s;
}

void Record(std::string call) { calls.Record(std::move(call)); }

void Answer(ConsentInformation::ErrorCallback done, std::optional<std::string> error) {
    if (S().never) return;
    SdkAnswer::Deliver(S().answer, [done = std::move(done), error = std::move(error)] { done(error); });
}

// The consent strings a choice leaves on the device.
void WriteChoice(bool consented) {
    using Prefs = AndroidSharedPreferences;
    Prefs::PutInt("IABTCF_gdprApplies", 1);
    Prefs::PutString("IABTCF_TCString", consented ? "CPconsentedAAAA" : "CPrefusedAAAAAA");
    Prefs::PutString("IABTCF_PurposeConsents", consented ? "1111111111" : "0000000000");
    Prefs::PutString("IABTCF_VendorConsents", std::string(754, '0') + (consented ? "1" : "0"));
    Prefs::PutString("IABTCF_AddtlConsent", consented ? "2~1301~dv." : "2~~dv.");
    Prefs::PutString("IABGPP_HDR_GppString", "DBABMA~CPconsentedAAAA");
    Prefs::PutString("IABGPP_GppSID", "2");
}

void ApplyChoice() {
    if (S().choice == ConsentInformation::FormChoice::Dismiss) return;
    WriteChoice(S().choice == ConsentInformation::FormChoice::Consent);
    S().status = Status::Obtained;
}

// The player answers the form while it is up: at once for answers scripted at once, otherwise on
// the main thread when the answer is due, and the callback then comes as scripted.
void ShowForm(ConsentInformation::ErrorCallback done) {
    Record("ShowConsentForm");
    if (!S().formError.empty()) return Answer(std::move(done), S().formError);
    if (S().never) return;
    const AnswerScript script = S().answer;
    if (script.mode == AnswerMode::AtOnce) {
        ApplyChoice();
        return done(std::nullopt);
    }
    Latency::After(script.delaySeconds, [script, done = std::move(done)]() mutable {
        ApplyChoice();
        SdkAnswer::Deliver({script.mode == AnswerMode::WorkerThread ? AnswerMode::WorkerThread : AnswerMode::AtOnce, 0},
                           [done = std::move(done)] { done(std::nullopt); });
    });
}

}  // namespace

void ConsentInformation::Update(const RequestParameters& request, ErrorCallback done) {
    Record("Update");
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    S().request = request;
    if (!S().updateError.empty()) return Answer(std::move(done), S().updateError);
    const auto& ids = request.testDeviceHashedIds;
    const bool testDevice = !S().deviceHashedId.empty() && std::find(ids.begin(), ids.end(), S().deviceHashedId) != ids.end();
    S().effectiveEea = testDevice && request.debugGeography != DebugGeography::Disabled
                           ? request.debugGeography == DebugGeography::EEA
                           : S().inEea;
    if (!S().effectiveEea) {
        S().status = Status::NotRequired;
        AndroidSharedPreferences::PutInt("IABTCF_gdprApplies", 0);
    } else if (S().status != Status::Obtained) {
        S().status = Status::Required;
    }
    Answer(std::move(done), std::nullopt);
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(ErrorCallback done) {
    Record("LoadAndShowConsentFormIfRequired");
    if (S().status == Status::Required) return ShowForm(std::move(done));
    Answer(std::move(done), std::nullopt);
}

bool ConsentInformation::CanRequestAds() { return S().status == Status::Obtained || S().status == Status::NotRequired; }

Status ConsentInformation::GetConsentStatus() {
    if (!S().failure.empty()) throw std::runtime_error(S().failure);
    return S().status;
}

ConsentInformation::PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
    if (S().status == Status::Unknown) return PrivacyOptionsRequirementStatus::Unknown;
    return S().effectiveEea ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

bool ConsentInformation::IsConsentFormAvailable() { return S().formLoaded; }

void ConsentInformation::LoadConsentForm(ErrorCallback done) {
    Record("LoadConsentForm");
    if (!S().formError.empty()) return Answer(std::move(done), S().formError);
    S().formLoaded = true;
    Answer(std::move(done), std::nullopt);
}

void ConsentInformation::ShowPrivacyOptionsForm(ErrorCallback done) {
    Record("ShowPrivacyOptionsForm");
    if (!S().showFailure.empty()) throw std::runtime_error(S().showFailure);
    ShowForm(std::move(done));
}

void ConsentInformation::Reset() {
    Record("Reset");
    if (!S().resetFailure.empty()) throw std::runtime_error(S().resetFailure);
    S().status = Status::Unknown;
    S().formLoaded = false;
}

void ConsentInformation::SetConsentStatus(ConsentStatus status) { S().status = status; }
void ConsentInformation::SetFailure(std::string message) { S().failure = std::move(message); }
void ConsentInformation::SetDeviceInEea(bool inEea) { S().inEea = inEea; }
void ConsentInformation::SetDeviceHashedId(std::string id) { S().deviceHashedId = std::move(id); }
void ConsentInformation::SetUpdateError(std::string message) { S().updateError = std::move(message); }
void ConsentInformation::SetFormError(std::string message) { S().formError = std::move(message); }
void ConsentInformation::SetShowFailure(std::string message) { S().showFailure = std::move(message); }
void ConsentInformation::SetResetFailure(std::string message) { S().resetFailure = std::move(message); }
void ConsentInformation::SetFormChoice(FormChoice choice) { S().choice = choice; }
void ConsentInformation::SetAnswer(AnswerScript script) { S().answer = script; }
void ConsentInformation::SetNeverAnswers(bool never) { S().never = never; }
const std::optional<ConsentInformation::RequestParameters>& ConsentInformation::LastRequest() { return S().request; }

std::vector<std::string> ConsentInformation::Calls() { return calls.Calls(); }

void ConsentInformation::ResetForTests() {
    calls.Clear();
    S() = State{};
}

}  // namespace platform
