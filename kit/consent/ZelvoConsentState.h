#pragma once
// The player's privacy answers as one immutable snapshot, read from the IAB TCF v2 and GPP
// strings the consent SDK stores on the device, and announced to the SDK adapters once it is
// known whether GDPR applies. Every allowance is false while that is unknown.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/KitEvent.h"

namespace kit {

class ZelvoConsentState {
public:
    static constexpr int GoogleVendorId = 755;
    static constexpr int AppLovinAtpId = 1301;
    static constexpr std::string_view KeyGdprApplies = "IABTCF_gdprApplies";
    static constexpr std::string_view KeyTcString = "IABTCF_TCString";
    static constexpr std::string_view KeyPurposeConsents = "IABTCF_PurposeConsents";
    static constexpr std::string_view KeyVendorConsents = "IABTCF_VendorConsents";
    static constexpr std::string_view KeyAdditionalConsent = "IABTCF_AddtlConsent";
    static constexpr std::string_view KeyGppString = "IABGPP_HDR_GppString";
    static constexpr std::string_view KeyGppSectionIds = "IABGPP_GppSID";

    class Snapshot {
    public:
        Snapshot(std::optional<bool> gdprApplies, std::string tcString, std::string purposeConsents,
                 std::string vendorConsents, std::string additionalConsent, std::string gppString,
                 std::string_view gppSectionIds);

        const std::optional<bool> GdprApplies;
        const std::string TcString;
        const std::string PurposeConsents;
        const std::string VendorConsents;
        const std::string AdditionalConsent;
        const std::string GppString;
        const std::optional<bool> UsPrivacyOptOut;

        bool HasPurposeConsent(int purpose) const;
        bool HasVendorConsent(int vendorId) const;
        bool HasAdditionalConsent(int atpId) const;
        bool AnalyticsAllowed() const;
        bool AdStorageAllowed() const;
        bool AdUserDataAllowed() const;
        bool AdPersonalizationAllowed() const;
        std::optional<bool> AppLovinHasUserConsent() const;
        std::string ToString() const;
    };
    using Handler = std::function<void(const Snapshot&)>;

    // The current snapshot; the device is read on first use (without announcing). Never null.
    static std::shared_ptr<const Snapshot> CurrentPtr();
    static const Snapshot& Current() { return *CurrentPtr(); }
    static bool IsKnown();

    // Any thread. A null handler is ignored; when the answers are known already, the handler
    // is called at once with the current snapshot. The id removes it again.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);
    static inline KitEvent<const Snapshot&> OnConsentKnown;

    // Reads the device again and, when it says whether GDPR applies, announces the snapshot;
    // a handler that throws is logged and the others still run.
    static void PublishFromDevice();
    // The device's answers now; a failing read gives an unknown snapshot with an error line.
    static Snapshot ReadFromDevice();

    static void ResetForTests();
};

}  // namespace kit
