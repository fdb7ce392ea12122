/*
 * Builds a snapshot from the strings in the default shared preferences and keeps the latest one in
 * a single process-wide state. Current reads the device once and then serves that copy;
 * PublishFromDevice replaces it and calls the handlers if the GDPR answer is known. The allowances
 * are worked out from the snapshot's own fields on each call, so they cannot change during its
 * life. A key that cannot be read counts as empty, while a wider failure gives the unknown
 * snapshot.
 */
#include "kit/consent/ZelvoConsentState.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "kit/consent/GppUsPrivacy.h"
#include "platform/AndroidSharedPreferences.h"
#include "platform/ConsentInformation.h"

namespace kit {
namespace {

using Snapshot = ZelvoConsentState::Snapshot;
using Prefs = platform::AndroidSharedPreferences;

struct ZelvoConsentStateData {
    std::shared_ptr<const Snapshot> current;
    // Set by the first publication with a GDPR answer and cleared only by ResetForTests; a plain
    // read through Current leaves it alone.
    bool known = false;
};

ZelvoConsentStateData& zelvoConsentStateData() {
    static ZelvoConsentStateData s;
    return s;
}

// Purposes and vendors count from 1 while the text counts from 0. In "1011", 1, 3 and 4 are
// granted, 2 is refused, and 5 lies past the end and is refused too.
bool Bit(const std::string& bits, int n) { return n >= 1 && bits.size() >= static_cast<size_t>(n) && bits[n - 1] == '1'; }

const char* ConsentWord(bool b) { return b ? "True" : "False"; }
std::string ConsentWord(const std::optional<bool>& b, const char* none) { return b ? ConsentWord(*b) : none; }

std::string ReadText(const std::string& file, std::string_view key) {
    try {
        return Prefs::GetString(file, key, "");
    } catch (const std::exception&) {
        // Caught here so that one unreadable key costs its own field and not the whole snapshot.
        return {};
    }
}

// Stored as an integer, or as a text holding one.
std::optional<int> ReadStoredInt(const std::string& file, std::string_view key) {
    // Asked first, because the default of -1 would make a missing key look like a stored number.
    if (!Prefs::Contains(file, key)) return std::nullopt;
    try {
        return Prefs::GetInt(file, key, -1);
    } catch (const std::exception&) {
        std::string text = ReadText(file, key);
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be a number: "1" gives 1, while "1 " or "yes" gives none.
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
}

// 1 applies, 0 does not; otherwise the consent SDK's status decides.
std::optional<bool> GdprApplies(std::optional<int> stored, const std::string& tcString) {
    // An empty optional equals neither 1 nor 0, so a missing value falls through to the status, as
    // does a number such as 2.
    if (stored == 1) return true;
    if (stored == 0) return false;
    using Status = platform::ConsentInformation::ConsentStatus;
    try {
        switch (platform::ConsentInformation::GetConsentStatus()) {
            case Status::NotRequired: return false;
            case Status::Required: return true;
            // This status alone does not tell whether GDPR applies, so the presence of a TC string
            // decides.
            case Status::Obtained: return !tcString.empty();
            case Status::Unknown: return std::nullopt;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

Snapshot Unknown() { return Snapshot(std::nullopt, "", "", "", "", "", ""); }

}  // namespace

// Members are initialised in the order the class declares them, and the opt-out is parsed from the
// member GppString because the parameter has been moved from by then. GppString must therefore
// stay declared before UsPrivacyOptOut.
Snapshot::Snapshot(std::optional<bool> gdprApplies, std::string tcString, std::string purposeConsents,
                   std::string vendorConsents, std::string additionalConsent, std::string gppString,
                   std::string_view gppSectionIds)
    : GdprApplies(gdprApplies),
      TcString(std::move(tcString)),
      PurposeConsents(std::move(purposeConsents)),
      VendorConsents(std::move(vendorConsents)),
      AdditionalConsent(std::move(additionalConsent)),
      GppString(std::move(gppString)),
      UsPrivacyOptOut(GppUsPrivacy::TryGetOptOut(GppString, gppSectionIds)) {}

bool Snapshot::HasPurposeConsent(int purpose) const { return Bit(PurposeConsents, purpose); }
bool Snapshot::HasVendorConsent(int vendorId) const { return Bit(VendorConsents, vendorId); }

// Searches the list between the first tilde and the second, or the end. In "2~43.1301~dv.9", 1301
// is found and 9 is not. Whole items are compared, so 130 does not match 1301; without a tilde the
// answer is false.
bool Snapshot::HasAdditionalConsent(int atpId) const {
    size_t tilde = AdditionalConsent.find('~');
    if (tilde == std::string::npos) return false;
    size_t end = AdditionalConsent.find('~', tilde + 1);
    std::string_view list = std::string_view(AdditionalConsent).substr(tilde + 1, end == std::string::npos ? std::string::npos : end - tilde - 1);
    std::string id = std::to_string(atpId);
    size_t start = 0;
    for (;;) {
        size_t dot = list.find('.', start);
        if (list.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start) == id) return true;
        if (dot == std::string_view::npos) return false;
        start = dot + 1;
    }
}

bool Snapshot::AnalyticsAllowed() const {
    // Tests whether there is an answer at all; the next line tests the answer itself. Unknown
    // refuses, "does not apply" allows, and "applies" asks for the purposes. The three ad checks
    // follow the same pattern.
    if (!GdprApplies) return false;
    return !*GdprApplies || HasPurposeConsent(1);
}

bool Snapshot::AdStorageAllowed() const {
    if (!GdprApplies) return false;
    return !*GdprApplies || (HasPurposeConsent(1) && HasVendorConsent(ZelvoConsentState::GoogleVendorId));
}

bool Snapshot::AdUserDataAllowed() const {
    if (!GdprApplies) return false;
    return !*GdprApplies ||
           (HasPurposeConsent(1) && HasPurposeConsent(7) && HasVendorConsent(ZelvoConsentState::GoogleVendorId));
}

// With GDPR applying, purposes "1011" and the Google vendor granted, this is true, while
// AdUserDataAllowed is false for want of purpose 7.
bool Snapshot::AdPersonalizationAllowed() const {
    if (!GdprApplies) return false;
    return !*GdprApplies ||
           (HasPurposeConsent(3) && HasPurposeConsent(4) && HasVendorConsent(ZelvoConsentState::GoogleVendorId));
}

std::optional<bool> Snapshot::AppLovinHasUserConsent() const {
    // None both when GDPR does not apply and when that is unknown, so callers must not read none
    // as a refusal.
    if (GdprApplies != true) return std::nullopt;
    return HasPurposeConsent(1) && HasAdditionalConsent(ZelvoConsentState::AppLovinAtpId);
}

// Of the stored texts only the purposes are written out; the others appear as the answers derived
// from them.
std::string Snapshot::ToString() const {
    return "gdprApplies=" + ConsentWord(GdprApplies, "unknown") + " purposes=" + (PurposeConsents.empty() ? "-" : PurposeConsents) +
           " " +
           fmt::format("google={} applovin={} analytics={} ", ConsentWord(HasVendorConsent(ZelvoConsentState::GoogleVendorId)),
                       ConsentWord(HasAdditionalConsent(ZelvoConsentState::AppLovinAtpId)), ConsentWord(AnalyticsAllowed())) +
           fmt::format("adStorage={} adUserData={} adPersonalization={} ", ConsentWord(AdStorageAllowed()), ConsentWord(AdUserDataAllowed()),
                       ConsentWord(AdPersonalizationAllowed())) +
           "usOptOut=" + ConsentWord(UsPrivacyOptOut, "n/a");
}

Snapshot ZelvoConsentState::ReadFromDevice() {
    try {
        const std::string file = Prefs::DefaultFileName();
        std::string tc = ReadText(file, KeyTcString);
        std::optional<int> applies = ReadStoredInt(file, KeyGdprApplies);
        std::string purposes = ReadText(file, KeyPurposeConsents);
        std::string vendors = ReadText(file, KeyVendorConsents);
        std::string additional = ReadText(file, KeyAdditionalConsent);
        std::string gpp = ReadText(file, KeyGppString);
        std::string sids = ReadText(file, KeyGppSectionIds);
        return Snapshot(GdprApplies(applies, tc), tc, purposes, vendors, additional, gpp, sids);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("ZelvoConsentState could not read the TCF keys: {}", e.what()));
        return Unknown();
    }
}

std::shared_ptr<const Snapshot> ZelvoConsentState::CurrentPtr() {
    // Later changes on the device stay unseen here until PublishFromDevice runs.
    if (!zelvoConsentStateData().current)
        zelvoConsentStateData().current = std::make_shared<const Snapshot>(ReadFromDevice());
    return zelvoConsentStateData().current;
}

bool ZelvoConsentState::IsKnown() { return zelvoConsentStateData().known; }

int ZelvoConsentState::Subscribe(Handler handler) {
    // No handler is added, and 0 stands for no subscription.
    if (!handler) return 0;
    int id = OnConsentKnown.Add(handler);
    if (IsKnown()) handler(Current());
    return id;
}

void ZelvoConsentState::Unsubscribe(int id) { OnConsentKnown.Remove(id); }

void ZelvoConsentState::PublishFromDevice() {
    // Replaced even when nothing is announced below, and before the handlers run: DoNotSell's
    // handler ignores its argument and reads Current.
    zelvoConsentStateData().current = std::make_shared<const Snapshot>(ReadFromDevice());
    // This copy keeps the snapshot alive for all handlers, even if one of them publishes again.
    std::shared_ptr<const Snapshot> snapshot = zelvoConsentStateData().current;
    if (!snapshot->GdprApplies) {
        engine::Log::Info("[ZelvoSdkCheck] Consent state: known=False reason=no_consent_on_device");
        return;
    }
    // Set before the handlers run, so IsKnown is already true inside them.
    zelvoConsentStateData().known = true;
    engine::Log::Info("[ZelvoSdkCheck] Consent state: known=True " + snapshot->ToString());
    OnConsentKnown.InvokeEach("ZelvoConsentState subscriber", *snapshot);
}

void ZelvoConsentState::ResetForTests() {
    zelvoConsentStateData() = ZelvoConsentStateData{};
    // This drops DoNotSell's handler as well; DoNotSell needs its own reset before it will
    // subscribe again.
    OnConsentKnown.Clear();
}

}  // namespace kit
