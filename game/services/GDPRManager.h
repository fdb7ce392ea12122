#pragma once
// The region check of the game's consent: where the device is, from the back end's
// geolocation answer, and whether the consent canvas must be accepted before play. A lookup
// that fails or hangs is tried again once; when the region stays unknown the canvas is shown,
// so that no player of a consent region plays unasked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class GdprScript;

class GDPRManager : public engine::Behaviour {
public:
    static constexpr std::string_view ControlKey = "Gdpr_Control";
    static constexpr float RetryDelaySeconds = 3;
    static constexpr int LookupAttempts = 2;

    engine::Ref<GdprScript> gdprCanvas;
    std::vector<std::string> listCountryCodeGdpr{"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR",
                                                 "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT",
                                                 "RO", "SI", "SK", "FI", "SE", "IS", "LI", "NO", "CH", "GB"};
    std::string info;

    static GDPRManager* Instance();
    static inline bool isGdprChecked = false;
    static inline bool isGdprCountry = false;
    static const std::string& CountryFromIP();
    static void SetCountryFromIP(std::string code);
    static bool isGDPRConsentGiven();
    // Settles the check for good and removes the manager.
    static void GdprChecked();

    // Inside the region: one of the listed codes, or California or Virginia in the US.
    bool IsInside(const std::string& country, const std::string& region) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<GDPRManager>& t);
    static void ResetForTests();

private:
    engine::Routine WaitForNetworkThenCheck();
    engine::Routine RegionCheck();
    void ShowCanvas(const std::string& regionSuffix);
};

}  // namespace game
