/*
 * Turns the settings text into two checked addresses and keeps them for the life of the process.
 * The first call of either getter reads the file through FromFile, and Parse checks the two values
 * separately, so one bad entry leaves the other usable.
 */
#include "game/services/StudioPages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace game::StudioPages {
namespace {

constexpr const char* kSettingsFile = "config/StudioPages.json";

std::string Address(const nlohmann::json& settings, const char* key) {
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string()) {
        engine::Log::ErrorF("{} has no \"{}\": that page opens nothing", kSettingsFile, key);
        return {};
    }
    std::string address = it->get<std::string>();
    if (!address.starts_with("https://") || address.size() == 8) {
        engine::Log::ErrorF("{}: \"{}\" is not an https address: that page opens nothing", kSettingsFile, key);
        return {};
    }
    return address;
}

const Addresses& FromFile() {
    // The static runs its initializer once, even with several threads calling. A failed read is
    // kept as well: the addresses then stay empty until the process restarts.
    static const Addresses addresses = [] {
        const auto text = engine::Assets::ReadText(kSettingsFile);
        if (!text) {
            engine::Log::ErrorF("{} is missing: the terms and privacy pages open nothing", kSettingsFile);
            return Addresses{};
        }
        return Parse(*text);
    }();
    return addresses;
}

}  // namespace

Addresses Parse(std::string_view settingsText) {
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so ends in the branch below.
    const auto settings = nlohmann::json::parse(settingsText, nullptr, false);
    if (!settings.is_object()) {
        engine::Log::ErrorF("{} is not a JSON object: the terms and privacy pages open nothing", kSettingsFile);
        return {};
    }
    return {Address(settings, "termsUrl"), Address(settings, "privacyPolicyUrl")};
}

const std::string& TermsUrl() { return FromFile().terms; }
const std::string& PrivacyPolicyUrl() { return FromFile().privacyPolicy; }

}  // namespace game::StudioPages
