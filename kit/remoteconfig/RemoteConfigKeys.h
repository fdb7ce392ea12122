#pragma once
#include <string_view>

namespace kit {

// Keys the game's part of the catalogue declares.
struct RemoteConfigKeys {
    static constexpr std::string_view IsCloudXActive = "rc_is_cloudx_active";
    static constexpr std::string_view NeftaConfigJson = "rc_nefta_config_json";
};

}  // namespace kit
