#pragma once
// The device block list: per network, the device model names (comma-separated texts) on which
// the whole network or one of its formats must not load or show ads.
#include <optional>
#include <string>

namespace kit {

struct DeviceModels {
    std::optional<std::string> All, Banner, Inter, Rewarded;
};

struct DeviceBlocked {
    std::optional<DeviceModels> Admob, Applovin, AmazonAps, Odeeo, ImmersiveAds, AppOpen, AudioMob, AdInMo, PlayGap;
};

}  // namespace kit
