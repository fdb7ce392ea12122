#pragma once
// The ad settings as a data asset of the build (assets/config/ZelvoAdSettings.json): a JSON
// object keyed by the settings' stored field names ("_androidMediation": "AdmobMediation",
// "_isAdMobTestModeActive": true, "_adMobAndroidMainBannerAdUnitId": "...", ...). Fields left
// out keep their defaults; an unknown key or a value of the wrong kind is refused whole.
#include <memory>
#include <string_view>

#include "kit/ads/ZelvoAdSettings.h"

namespace kit {

class ZelvoAdSettingsAsset {
public:
    static constexpr std::string_view DefaultPath = "config/ZelvoAdSettings.json";

    // A missing file gives null; malformed text an error line and null.
    static std::shared_ptr<const ZelvoAdSettings> Load(std::string_view path = DefaultPath);
    static std::shared_ptr<const ZelvoAdSettings> FromJson(std::string_view json);
};

}  // namespace kit
