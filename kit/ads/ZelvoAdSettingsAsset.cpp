/*
 * Reads the settings from JSON text into a fresh object, driven by a table that pairs each field
 * name with a pointer to its member. Each key of the JSON object is looked up in the table, and
 * the member's type decides how its value is converted. Reading is all or nothing: an unknown key,
 * a wrong value type or malformed text throws inside, is logged once, and gives the caller null
 * instead of half-filled settings. Keys that are left out keep the defaults of the class.
 */
#include "kit/ads/ZelvoAdSettingsAsset.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace kit {
namespace {

using AdSettings = ZelvoAdSettings;
using Member = std::variant<bool AdSettings::*, std::string AdSettings::*, MediationType AdSettings::*, std::optional<std::vector<std::string>> AdSettings::*>;

// A new setting can be loaded only after it gets a row here; until then its key makes the whole
// load fail. The names must match the asset exactly, including case, as in "_cloudXAndroidAppKEY".
// A member of a type outside the four in the variant needs a new alternative there and perhaps a
// branch in Read.
const std::vector<std::pair<std::string_view, Member>>& Members() {
    static const std::vector<std::pair<std::string_view, Member>> members{
        {"_isUseMaxAndroid", &AdSettings::_isUseMaxAndroid},
        {"_isUseAdMobAndroid", &AdSettings::_isUseAdMobAndroid},
        {"_isUseCloudXAndroid", &AdSettings::_isUseCloudXAndroid},
        {"_isUseMaxiOS", &AdSettings::_isUseMaxiOS},
        {"_isUseAdMobiOS", &AdSettings::_isUseAdMobiOS},
        {"_isUseCloudXiOS", &AdSettings::_isUseCloudXiOS},
        {"_androidMediation", &AdSettings::_androidMediation},
        {"_iosMediation", &AdSettings::_iosMediation},
        {"_maxAndroidBannerAdUnitId", &AdSettings::_maxAndroidBannerAdUnitId},
        {"_maxAndroidInterstitialAdUnitId", &AdSettings::_maxAndroidInterstitialAdUnitId},
        {"_maxAndroidRewardedAdUnitId", &AdSettings::_maxAndroidRewardedAdUnitId},
        {"_isWaterfall3Active", &AdSettings::_isWaterfall3Active},
        {"_isNeftaActive4Android", &AdSettings::_isNeftaActive4Android},
        {"_neftaAndroidAppId", &AdSettings::_neftaAndroidAppId},
        {"_maxAndroidInterstitialAdUnitIdB", &AdSettings::_maxAndroidInterstitialAdUnitIdB},
        {"_maxAndroidRewardedAdUnitIdB", &AdSettings::_maxAndroidRewardedAdUnitIdB},
        {"_isAdMobTestModeActive", &AdSettings::_isAdMobTestModeActive},
        {"_adMobAndroidMainBannerAdUnitId", &AdSettings::_adMobAndroidMainBannerAdUnitId},
        {"_adMobAndroidMainInterstitialAdUnitId", &AdSettings::_adMobAndroidMainInterstitialAdUnitId},
        {"_adMobAndroidMainRewardedAdUnitId", &AdSettings::_adMobAndroidMainRewardedAdUnitId},
        {"_adMobAndroidBackfillBannerAdUnitId", &AdSettings::_adMobAndroidBackfillBannerAdUnitId},
        {"_adMobAndroidBackfillInterstitialAdUnitId", &AdSettings::_adMobAndroidBackfillInterstitialAdUnitId},
        {"_adMobAndroidBackfillRewardedAdUnitIds", &AdSettings::_adMobAndroidBackfillRewardedAdUnitIds},
        {"_adMobAndroidAppOpenAdUnitId", &AdSettings::_adMobAndroidAppOpenAdUnitId},
        {"_cloudXAndroidAppKEY", &AdSettings::_cloudXAndroidAppKEY},
        {"_cloudXAndroidInterstitialAdUnitId", &AdSettings::_cloudXAndroidInterstitialAdUnitId},
        {"_cloudXAndroidRewardedAdUnitId", &AdSettings::_cloudXAndroidRewardedAdUnitId},
        {"_isAmazonTestModeActive", &AdSettings::_isAmazonTestModeActive},
        {"_amazonAndroidAppId", &AdSettings::_amazonAndroidAppId},
        {"_amazonAndroidBannerSlotId", &AdSettings::_amazonAndroidBannerSlotId},
        {"_amazonAndroidVideoInterstitialSlotId", &AdSettings::_amazonAndroidVideoInterstitialSlotId},
        {"_amazonAndroidRewardedVideoSlotId", &AdSettings::_amazonAndroidRewardedVideoSlotId},
    };
    return members;
}

// The asset stores the mediation by name, not by number, so reordering the enum does not change
// what a file means. The match is exact: "admobmediation" throws, which fails the load.
MediationType MediationNamed(const std::string& name) {
    if (name == "MaxAndAdmob") return MediationType::MaxAndAdmob;
    if (name == "AdmobMediation") return MediationType::AdmobMediation;
    if (name == "CloudXMaxAdmobMediation") return MediationType::CloudXMaxAdmobMediation;
    throw std::invalid_argument("unknown mediation '" + name + "'");
}

// The visitor is instantiated once for each of the four member types, and F is the type of the
// field behind the pointer. The mediation goes through its name, the list is read as a plain
// vector and then wrapped in the optional, and bool and string convert directly. The JSON library
// does not coerce here: 1 or "true" for a bool field throws, as does null for a string or a list.
void Read(AdSettings& settings, const Member& member, const nlohmann::json& value) {
    std::visit(
        [&](auto field) {
            using F = std::remove_reference_t<decltype(settings.*field)>;
            if constexpr (std::is_same_v<F, MediationType>) settings.*field = MediationNamed(value.get<std::string>());
            else if constexpr (std::is_same_v<F, std::optional<std::vector<std::string>>>)
                settings.*field = value.get<std::vector<std::string>>();
            else settings.*field = value.get<F>();
        },
        member);
}

}  // namespace

std::shared_ptr<const ZelvoAdSettings> ZelvoAdSettingsAsset::Load(std::string_view path) {
    std::optional<std::string> text = engine::Assets::ReadText(path);
    // Text that cannot be had gives null without a log line from here, while text that is there
    // but bad is logged by FromJson. Callers see null in both cases.
    if (!text) return nullptr;
    return FromJson(*text);
}

std::shared_ptr<const ZelvoAdSettings> ZelvoAdSettingsAsset::FromJson(std::string_view json) {
    try {
        nlohmann::json j = nlohmann::json::parse(json);
        // An array or a bare number is valid JSON and passes the parser, so the shape is tested
        // separately.
        if (!j.is_object()) throw std::invalid_argument("expected a JSON object");
        auto settings = std::make_shared<ZelvoAdSettings>();
        for (const auto& [key, value] : j.items()) {
            auto it = std::find_if(Members().begin(), Members().end(), [&](const auto& m) { return m.first == key; });
            // Strict on purpose of the table: a misspelt key stops the load instead of quietly
            // leaving its field at the default.
            if (it == Members().end()) throw std::invalid_argument("unknown field '" + key + "'");
            Read(*settings, it->second, value);
        }
        // Handed out as a pointer to const, so holders share one object and cannot alter it
        // through this pointer.
        return settings;
    } catch (const std::exception& e) {
        // The half-filled object was local to the try block and is already gone, so no value read
        // before the error survives.
        engine::Log::Error(std::string("ZelvoAdSettings could not be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace kit
