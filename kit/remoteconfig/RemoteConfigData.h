#pragma once
// The catalogue of typed remote-configuration parameters: the kit's part, then the parts other
// modules add (the game's), each as a table of named parameters in declaration order. The
// catalogue yields the defaults registered with the SDK before the first fetch and the map of
// current values.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/remoteconfig/AdRevenueEventConfig.h"
#include "kit/remoteconfig/RemoteConfigParameter.h"

namespace kit {

class RemoteConfigData {
public:
    // One entry of a part's table: the property's name and its parameter.
    struct Entry {
        std::string name;
        const IRemoteConfigParameter* parameter;
    };
    // A part yields its table when first walked; its parameters are created then, together.
    using Part = std::function<std::vector<Entry>()>;
    using ValueMap = std::vector<std::pair<std::string, RemoteValue>>;  // in gathering order

    // --- the kit's part ---
    static const RemoteConfigParameter<bool>& IsUserPropertySet();
    static const RemoteConfigParameter<std::string>& AdBlockDeviceListJson();
    static const RemoteConfigParameter<std::string>& AdBlockRamListJson();
    static const RemoteConfigParameter<kit::AdRevenueEventConfig>& AdRevenueEventConfig();
    static const RemoteConfigParameter<bool>& AppOpenAdEnabled();
    static const RemoteConfigParameter<bool>& AppOpenAdOnStartEnabled();
    static const RemoteConfigParameter<bool>& AppOpenAdOnResumeEnabled();
    static const RemoteConfigParameter<int32_t>& AppOpenAdOnStartShowIntervalInHours();
    static const RemoteConfigParameter<int32_t>& AppOpenAdOnResumeShowIntervalInSeconds();
    static const RemoteConfigParameter<int32_t>& AppOpenAdSafeExitIntervalInSeconds();
    static const RemoteConfigParameter<bool>& PrivacyDeleteAccountEnabled();

    // Adds a module's part, walked after the kit's and the parts added before it. A part is
    // added once per module name.
    static void AddPart(std::string moduleName, Part part);

    // Keys and registered defaults; the first declaration of a key wins (with a warning),
    // entries with an empty key or a null default are left out.
    static ValueMap GetDefaultValues();
    // Keys and current values; a later declaration of a key replaces an earlier one.
    static ValueMap GetAllParameters();

    static std::vector<int32_t> ParseIntList(std::string_view text);
    static std::vector<std::string> ParseStringList(std::string_view text);

    static std::map<std::string, RemoteValue>& CachedValues();
    static void ClearCache();
};

}  // namespace kit
