/*
 * Finds the device's country and region once the network is up, then either settles the consent by
 * itself or puts up the consent canvas. Start runs the check as a coroutine on the one claimed
 * instance; each answer goes through ReadLocation, and IsInside decides on the result. The check
 * is settled in GdprChecked, called here when no question is needed and by the canvas when the
 * player accepts. The outcome lies in static flags, the country text and a saved preference, which
 * outlive the destroyed manager.
 */
#include "game/services/GDPRManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/GdprScript.h"
#include "game/core/util/SingleInstance.h"
#include "kit/backend/GeolocationLookup.h"

namespace game {
namespace {
// Holds the text "null", not a null value, until a lookup or SetCountryFromIP replaces it, so it
// can be logged at any time.
std::string countryFromIP = "null";

struct Location {
    std::string country, region;
};

// The answer's country and region; nullopt when it is no JSON object naming a country.
std::optional<Location> ReadLocation(const std::string& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which the object test below
    // turns away.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto country = json.find("country");
    if (country == json.end() || !country->is_string() || country->get<std::string>().empty()) {
        engine::Log::Warning("GDPR => countryInfo IS NULL");
        return std::nullopt;
    }
    Location where{country->get<std::string>(), ""};
    if (auto region = json.find("region"); region != json.end() && region->is_string()) where.region = region->get<std::string>();
    return where;
}

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }
bool Accepted() { return engine::PlayerPrefs::GetInt(GDPRManager::ControlKey, 0) != 0; }
}  // namespace

GDPRManager* GDPRManager::Instance() { return SingleInstance<GDPRManager>::Get(); }
const std::string& GDPRManager::CountryFromIP() { return countryFromIP; }
void GDPRManager::SetCountryFromIP(std::string code) { countryFromIP = std::move(code); }
// Also true for a player outside the region, since GdprChecked stores the same 1 there without
// asking.
bool GDPRManager::isGDPRConsentGiven() { return engine::PlayerPrefs::GetInt(ControlKey, 0) == 1; }

void GDPRManager::GdprChecked() {
    isGdprChecked = true;
    engine::PlayerPrefs::SetInt(ControlKey, 1);
    engine::PlayerPrefs::Save();
    // Destroying the manager leads to OnDestroy, which frees the instance slot; without an
    // instance the consent is still stored.
    if (GDPRManager* self = Instance()) engine::Destroy(self->gameObject());
    engine::Log::Info("GDPR_COUNTRY ====> " + countryFromIP);
}

bool GDPRManager::IsInside(const std::string& country, const std::string& region) const {
    // With the default list, FR passes whatever its region, while US is not listed and passes only
    // by its state: US with Texas gives false.
    if (std::find(listCountryCodeGdpr.begin(), listCountryCodeGdpr.end(), country) != listCountryCodeGdpr.end()) return true;
    return country == "US" && (region == "California" || region == "Virginia");
}

void GDPRManager::Awake() {
    if (!SingleInstance<GDPRManager>::Claim(this)) return;
    engine::DontDestroyOnLoad(gameObject());
}

void GDPRManager::Start() {
    if (SingleInstance<GDPRManager>::Is(this)) StartCoroutine(WaitForNetworkThenCheck());
}

void GDPRManager::OnDestroy() {
    // A duplicate that lost the claim must not free the slot the first one holds.
    if (SingleInstance<GDPRManager>::Is(this)) SingleInstance<GDPRManager>::Clear();
}

engine::Routine GDPRManager::WaitForNetworkThenCheck() {
    auto online = [] { return Reachable(); };
    co_await engine::WaitUntil(online);
    co_await RegionCheck();
}

engine::Routine GDPRManager::RegionCheck() {
    // The canvas stops time, so it waits for the start to hand over to the first screen.
    auto started = [] {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        return scene != "StartingScene" && scene != "Intro";
    };
    std::optional<Location> where;
    // Two tries at most: a failed first one waits 3 seconds, a failed second one goes straight on
    // to the unknown region below.
    for (int attempt = 1; attempt <= LookupAttempts && !where; ++attempt) {
        // The network was up when the check began but can drop before a try.
        if (!Reachable()) {
            if (Accepted()) GdprChecked();
            co_return;
        }
        std::optional<std::string> answer = co_await kit::GeolocationLookup::FetchAsync();
        if (answer) {
            // The raw answer is kept even when no country can be read from it.
            info = *answer;
            where = ReadLocation(*answer);
            if (where) engine::Log::Info("GDPR COUNTRY ====> " + where->country);
        }
        if (!where) {
            // The game goes on without the region (the consent is asked): a warning, not an error.
            engine::Log::Warning("======> GDPR INFO ERROR");
            if (attempt < LookupAttempts) co_await engine::WaitForSecondsRealtime(RetryDelaySeconds);
        }
    }
    if (!where) {
        // Not knowing the region must not skip the consent: ask unless it was accepted before.
        engine::Log::Warning("GDPR => region unknown, the consent is asked");
        if (Accepted()) GdprChecked();
        else {
            co_await engine::WaitUntil(started);
            ShowCanvas("");
        }
        co_return;
    }
    countryFromIP = where->country;
    if (!IsInside(where->country, where->region)) {
        engine::Log::Info("i am out ip block");
        GdprChecked();
        co_return;
    }
    engine::Log::Info("i am in ip block");
    isGdprCountry = true;
    std::string suffix;
    // With the default list, a US player gets this far only from California or Virginia, so a
    // region other than California means Virginia.
    if (where->country == "US") suffix = where->region == "California" ? "_US_Ca" : "_US_Vi";
    if (Accepted()) GdprChecked();
    else {
        co_await engine::WaitUntil(started);
        ShowCanvas(suffix);
    }
}

void GDPRManager::ShowCanvas(const std::string& regionSuffix) {
    GdprScript* canvas = gdprCanvas.tryGet();
    if (!canvas) {
        engine::Log::Error("GDPR => the consent canvas is missing");
        return;
    }
    // Set before the activation, because the canvas's OnEnable already takes this code for its
    // open event.
    canvas->ipCountryCode = regionSuffix;
    canvas->gameObject()->SetActive(true);
}

void GDPRManager::Describe(engine::TypeBuilder<GDPRManager>& t) {
    t.Field("gdprCanvas", &GDPRManager::gdprCanvas).Field("listCountryCodeGdpr", &GDPRManager::listCountryCodeGdpr);
}

ENGINE_REGISTER_COMPONENT(GDPRManager);

void GDPRManager::ResetForTests() {
    SingleInstance<GDPRManager>::Clear();
    isGdprChecked = isGdprCountry = false;
    countryFromIP = "null";
}

}  // namespace game
