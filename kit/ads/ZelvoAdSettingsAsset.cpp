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

using S = ZelvoAdSettings;
using Member = std::variant<bool S::*, std::string S::*, MediationType S::*, std::optional<std::vector<std::string>> S::*>;

const std::vector<std::pair<std::string_view, Member>>& Members() {
    static const std::vector<std::pair<std::string_view, Member>> members{
        {"_isUseMaxAndroid", &S::_isUseMaxAndroid},
        {"_isUseAdMobAndroid", &S::_isUseAdMobAndroid},
        {"_isUseCloudXAndroid", &S::_isUseCloudXAndroid},
        {"_isUseMaxiOS", &S::_isUseMaxiOS},
        {"_isUseAdMobiOS", &S::_isUseAdMobiOS},
        {"_isUseCloudXiOS", &S::_isUseCloudXiOS},
        {"_androidMediation", &S::_androidMediation},
        {"_iosMediation", &S::_iosMediation},
        {"_maxAndroidBannerAdUnitId", &S::_maxAndroidBannerAdUnitId},
        {"_maxAndroidInterstitialAdUnitId", &S::_maxAndroidInterstitialAdUnitId},
        {"_maxAndroidRewardedAdUnitId", &S::_maxAndroidRewardedAdUnitId},
        {"_isWaterfall3Active", &S::_isWaterfall3Active},
        {"_isNeftaActive4Android", &S::_isNeftaActive4Android},
        {"_neftaAndroidAppId", &S::_neftaAndroidAppId},
        {"_maxAndroidInterstitialAdUnitIdB", &S::_maxAndroidInterstitialAdUnitIdB},
        {"_maxAndroidRewardedAdUnitIdB", &S::_maxAndroidRewardedAdUnitIdB},
        {"_isAdMobTestModeActive", &S::_isAdMobTestModeActive},
        {"_adMobAndroidMainBannerAdUnitId", &S::_adMobAndroidMainBannerAdUnitId},
        {"_adMobAndroidMainInterstitialAdUnitId", &S::_adMobAndroidMainInterstitialAdUnitId},
        {"_adMobAndroidMainRewardedAdUnitId", &S::_adMobAndroidMainRewardedAdUnitId},
        {"_adMobAndroidBackfillBannerAdUnitId", &S::_adMobAndroidBackfillBannerAdUnitId},
        {"_adMobAndroidBackfillInterstitialAdUnitId", &S::_adMobAndroidBackfillInterstitialAdUnitId},
        {"_adMobAndroidBackfillRewardedAdUnitIds", &S::_adMobAndroidBackfillRewardedAdUnitIds},
        {"_adMobAndroidAppOpenAdUnitId", &S::_adMobAndroidAppOpenAdUnitId},
        {"_cloudXAndroidAppKEY", &S::_cloudXAndroidAppKEY},
        {"_cloudXAndroidInterstitialAdUnitId", &S::_cloudXAndroidInterstitialAdUnitId},
        {"_cloudXAndroidRewardedAdUnitId", &S::_cloudXAndroidRewardedAdUnitId},
        {"_isAmazonTestModeActive", &S::_isAmazonTestModeActive},
        {"_amazonAndroidAppId", &S::_amazonAndroidAppId},
        {"_amazonAndroidBannerSlotId", &S::_amazonAndroidBannerSlotId},
        {"_amazonAndroidVideoInterstitialSlotId", &S::_amazonAndroidVideoInterstitialSlotId},
        {"_amazonAndroidRewardedVideoSlotId", &S::_amazonAndroidRewardedVideoSlotId},
    };
    return members;
}

MediationType MediationNamed(const std::string& name) {
    if (name == "MaxAndAdmob") return MediationType::MaxAndAdmob;
    if (name == "AdmobMediation") return MediationType::AdmobMediation;
    if (name == "CloudXMaxAdmobMediation") return MediationType::CloudXMaxAdmobMediation;
    throw std::invalid_argument("unknown mediation '" + name + "'");
}

void Read(S& settings, const Member& member, const nlohmann::json& value) {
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
    if (!text) return nullptr;
    return FromJson(*text);
}

std::shared_ptr<const ZelvoAdSettings> ZelvoAdSettingsAsset::FromJson(std::string_view json) {
    try {
        nlohmann::json j = nlohmann::json::parse(json);
        if (!j.is_object()) throw std::invalid_argument("expected a JSON object");
        auto settings = std::make_shared<ZelvoAdSettings>();
        for (const auto& [key, value] : j.items()) {
            auto it = std::find_if(Members().begin(), Members().end(), [&](const auto& m) { return m.first == key; });
            if (it == Members().end()) throw std::invalid_argument("unknown field '" + key + "'");
            Read(*settings, it->second, value);
        }
        return settings;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ZelvoAdSettings could not be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace kit
