/*
 * Holds the kit's parameters in one object built on first use and walks them, followed by the
 * parts other modules add, to yield either the defaults or the current values as an ordered list.
 * Both walks go through Gather and PutValue and differ in which declaration of a repeated key
 * wins. A part or parameter that throws a standard exception is logged and passed over, so the
 * rest still come through. While the program loads, the file also hands the QA log a source that
 * reads the current values.
 */
#include "kit/remoteconfig/RemoteConfigData.h"

#include <charconv>

#include "engine/core/Log.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

using TextPair = RemoteConfigParameter<std::string>::Element;

// Table hands out the addresses of these members, so the object must outlive every table made from
// it and must not move; the static in Kit() sees to that.
struct KitPart {
    RemoteConfigParameter<bool> isUserPropertySet{"is_user_property_set", false};
    RemoteConfigParameter<std::string> adBlockDeviceListJson{TextPair{"block_device_list_android", ""},
                                                             TextPair{"block_device_list_ios", ""}};
    RemoteConfigParameter<std::string> adBlockRamListJson{TextPair{"block_ram_list_android", ""},
                                                          TextPair{"block_ram_list_ios", ""}};
    RemoteConfigParameter<kit::AdRevenueEventConfig> adRevenueEventConfig{"ad_revenue_event_config", {}};
    RemoteConfigParameter<bool> appOpenAdEnabled{"app_open_ad_enabled", false};
    RemoteConfigParameter<bool> appOpenAdOnStartEnabled{"app_open_ad_on_start_enabled", false};
    RemoteConfigParameter<bool> appOpenAdOnResumeEnabled{"app_open_ad_on_resume_enabled", false};
    RemoteConfigParameter<int32_t> appOpenAdOnStartShowIntervalInHours{"app_open_ad_on_start_show_interval_in_hours", 1};
    RemoteConfigParameter<int32_t> appOpenAdOnResumeShowIntervalInSeconds{"app_open_ad_on_resume_show_interval_in_seconds", 2};
    RemoteConfigParameter<int32_t> appOpenAdSafeExitIntervalInSeconds{"app_open_ad_safe_exist_interval_in_seconds", 2};
    RemoteConfigParameter<bool> privacyDeleteAccountEnabled{"rc_privacy_delete_account_enabled", true};

    // A parameter left out here still reads through its accessor, but is missing from the
    // registered defaults and from the QA snapshots. The order decides which declaration wins when
    // a key repeats.
    std::vector<RemoteConfigData::Entry> Table() const {
        return {{"IsUserPropertySet", &isUserPropertySet},
                {"AdBlockDeviceListJson", &adBlockDeviceListJson},
                {"AdBlockRamListJson", &adBlockRamListJson},
                {"AdRevenueEventConfig", &adRevenueEventConfig},
                {"AppOpenAdEnabled", &appOpenAdEnabled},
                {"AppOpenAdOnStartEnabled", &appOpenAdOnStartEnabled},
                {"AppOpenAdOnResumeEnabled", &appOpenAdOnResumeEnabled},
                {"AppOpenAdOnStartShowIntervalInHours", &appOpenAdOnStartShowIntervalInHours},
                {"AppOpenAdOnResumeShowIntervalInSeconds", &appOpenAdOnResumeShowIntervalInSeconds},
                {"AppOpenAdSafeExitIntervalInSeconds", &appOpenAdSafeExitIntervalInSeconds},
                {"PrivacyDeleteAccountEnabled", &privacyDeleteAccountEnabled}};
    }
};

// Built on the first call and kept until the program ends, so the accessors can return references
// and the entries can keep pointers.
const KitPart& Kit() {
    static const KitPart part;
    return part;
}

// A static inside a function, so a module may add its part from a static initializer in another
// source, whatever order those run in.
std::vector<std::pair<std::string, RemoteConfigData::Part>>& Parts() {
    static std::vector<std::pair<std::string, RemoteConfigData::Part>> parts;
    return parts;
}

// Every part's table in gathering order; a part that fails to yield its table is skipped.
std::vector<RemoteConfigData::Entry> Gather() {
    // The kit goes first. For a key declared by both the kit and a module, the kit's default is
    // therefore registered, while GetAllParameters ends up with the module's value.
    std::vector<RemoteConfigData::Entry> all = Kit().Table();
    for (const auto& [module, part] : Parts()) {
        try {
            // The part returns its whole table before the first entry is appended, so a part that
            // throws contributes nothing. An empty function also lands in the catch, as calling it
            // throws std::bad_function_call.
            for (auto& e : part()) all.push_back(std::move(e));
        } catch (const std::exception& e) {
            engine::Log::Warning("Could not inspect '" + module + "' for Remote Config parameters: " + e.what());
        }
    }
    return all;
}

// A linear search keeps the gathering order, which a sorted map would lose. With a=1, b=2, a=3,
// replacing gives a=3, b=2, with a still in first place; otherwise the result is a=1, b=2 and a
// warning.
void PutValue(RemoteConfigData::ValueMap& map, const std::string& key, RemoteValue value, bool replace) {
    for (auto& [k, v] : map)
        if (k == key) {
            if (replace) v = std::move(value);
            else engine::Log::Warning("Duplicate Remote Config key found: " + key);
            return;
        }
    map.emplace_back(key, std::move(value));
}

// Text made up of blanks alone gives an empty string. For " 12 " the first kept character is at 1
// and the last at 2, so the length is 2 - 1 + 1 = 2.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Empty pieces are kept for the callers to drop: "1,,2" gives "1", "" and "2", and a trailing
// comma adds an empty last piece. There is at least one piece, even for empty text.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        pieces.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

// The QA log's snapshots of the configuration read every parameter.
[[maybe_unused]] const bool remoteConfigDataSnapshotsRegistered = [] {
    // Loading only stores the function; the parameters are read when the log calls it, which
    // leaves modules time to add their parts.
    ZelvoLoggingCollector::RemoteConfigParametersSource() = [] {
        const RemoteConfigData::ValueMap values = RemoteConfigData::GetAllParameters();
        return LogData(values.begin(), values.end());
    };
    return true;
}();

}  // namespace

// The accessors return the parameter and not its value, so a caller that keeps the reference still
// sees newly activated values on its next read.
const RemoteConfigParameter<bool>& RemoteConfigData::IsUserPropertySet() { return Kit().isUserPropertySet; }
const RemoteConfigParameter<std::string>& RemoteConfigData::AdBlockDeviceListJson() { return Kit().adBlockDeviceListJson; }
const RemoteConfigParameter<std::string>& RemoteConfigData::AdBlockRamListJson() { return Kit().adBlockRamListJson; }
const RemoteConfigParameter<kit::AdRevenueEventConfig>& RemoteConfigData::AdRevenueEventConfig() {
    return Kit().adRevenueEventConfig;
}
const RemoteConfigParameter<bool>& RemoteConfigData::AppOpenAdEnabled() { return Kit().appOpenAdEnabled; }
const RemoteConfigParameter<bool>& RemoteConfigData::AppOpenAdOnStartEnabled() { return Kit().appOpenAdOnStartEnabled; }
const RemoteConfigParameter<bool>& RemoteConfigData::AppOpenAdOnResumeEnabled() { return Kit().appOpenAdOnResumeEnabled; }
const RemoteConfigParameter<int32_t>& RemoteConfigData::AppOpenAdOnStartShowIntervalInHours() {
    return Kit().appOpenAdOnStartShowIntervalInHours;
}
const RemoteConfigParameter<int32_t>& RemoteConfigData::AppOpenAdOnResumeShowIntervalInSeconds() {
    return Kit().appOpenAdOnResumeShowIntervalInSeconds;
}
const RemoteConfigParameter<int32_t>& RemoteConfigData::AppOpenAdSafeExitIntervalInSeconds() {
    return Kit().appOpenAdSafeExitIntervalInSeconds;
}
const RemoteConfigParameter<bool>& RemoteConfigData::PrivacyDeleteAccountEnabled() { return Kit().privacyDeleteAccountEnabled; }

// A repeated module name swaps the part in place, so it keeps its rank in the walk. The part isn't
// called here but on each later Gather.
void RemoteConfigData::AddPart(std::string moduleName, Part part) {
    for (auto& [name, existing] : Parts())
        if (name == moduleName) {
            existing = std::move(part);
            return;
        }
    Parts().emplace_back(std::move(moduleName), std::move(part));
}

// Works from the defaults stored in the parameters and asks the SDK for nothing, so it can run
// before the SDK has any values.
RemoteConfigData::ValueMap RemoteConfigData::GetDefaultValues() {
    ValueMap map;
    try {
        for (const Entry& e : Gather()) {
            try {
                const std::string& key = e.parameter->Key();
                const RemoteValue& def = e.parameter->FirebaseDefaultValue();
                // Skipping comes before PutValue, so an entry with a null default doesn't claim
                // its key and a later declaration can still supply one.
                if (key.empty() || IsNull(def)) continue;
                PutValue(map, key, def, false);
            } catch (const std::exception& ex) {
                engine::Log::Error("Failed to process property '" + e.name + "': " + ex.what());
            }
        }
        engine::Log::Info("\xE2\x9C\x85 Found " + std::to_string(map.size()) + " Remote Config parameters via Reflection");
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Failed to get default values via Reflection: ") + ex.what());
    }
    return map;
}

// Each entry costs a fresh SDK read. A failed read already falls back to the default inside the
// parameter, so the inner catch is left with failures outside that read, such as turning a record
// into JSON.
RemoteConfigData::ValueMap RemoteConfigData::GetAllParameters() {
    ValueMap map;
    try {
        for (const Entry& e : Gather()) {
            try {
                if (e.parameter->Key().empty()) continue;
                PutValue(map, e.parameter->Key(), e.parameter->CurrentValue(), true);
            } catch (const std::exception& ex) {
                engine::Log::Error("Failed to get parameter '" + e.name + "': " + ex.what());
            }
        }
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Failed to get all parameters: ") + ex.what());
    }
    return map;
}

// Pieces that aren't whole numbers are dropped without a log line: "4, 6,x,8.5" gives 4 and 6. A
// number beyond 32 bits, such as 3000000000, is dropped too, and so is "+5", as from_chars takes
// no plus sign.
std::vector<int32_t> RemoteConfigData::ParseIntList(std::string_view text) {
    std::vector<int32_t> out;
    if (text.empty()) return out;
    for (const std::string& piece : Split(text)) {
        std::string t = Trim(piece);
        int32_t v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The end check refuses trailing text: for "8gb" the conversion succeeds with 8 but stops
        // at the g.
        if (!t.empty() && ec == std::errc{} && end == t.data() + t.size()) out.push_back(v);
    }
    return out;
}

// Order and duplicates are kept, blank pieces are not: "a, ,b,a" gives a, b, a.
std::vector<std::string> RemoteConfigData::ParseStringList(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    for (const std::string& piece : Split(text))
        if (std::string t = Trim(piece); !t.empty()) out.push_back(std::move(t));
    return out;
}

std::map<std::string, RemoteValue>& RemoteConfigData::CachedValues() {
    static std::map<std::string, RemoteValue> cache;
    return cache;
}

// Empties only this map; the SDK's activated values and registered defaults stay as they are.
void RemoteConfigData::ClearCache() {
    CachedValues().clear();
    engine::Log::Info("Remote Config cache cleared");
}

}  // namespace kit
