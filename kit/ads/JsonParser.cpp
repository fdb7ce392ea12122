/*
 * Turns the text of a block list into a record with one optional entry per network. Both public
 * parsers share ReadNetworks, which walks a table of network names and record fields and hands
 * each object it finds to the reader for that list. The helpers below it treat a missing or null
 * member as "not set" and throw on a wrong type, so one bad value rejects the whole list.
 */
#include "kit/ads/JsonParser.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kit {
namespace {

using nlohmann::json;

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is defined only for unsigned char values and EOF, hence the unsigned parameter for
    // bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The member named `name` without regard to case; null members count as absent.
const json* Member(const json& object, std::string_view name) {
    const std::string wanted = Lower(name);
    // If two keys differ only in case, the first non-null one in the object's iteration order
    // wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Lower(it.key()) == wanted && !it.value().is_null()) return &it.value();
    return nullptr;
}

const json& Object(const json& j, std::string_view what) {
    if (!j.is_object()) throw std::runtime_error("ad block list: " + std::string(what) + " is not an object");
    return j;
}

std::optional<std::string> Text(const json& object, std::string_view name) {
    const json* m = Member(object, name);
    if (!m) return std::nullopt;
    if (!m->is_string()) throw std::runtime_error("ad block list: " + std::string(name) + " is not a text");
    return m->get<std::string>();
}

std::optional<RamLimits::Ranges> Ranges(const json* m, std::string_view name) {
    if (!m) return std::nullopt;
    if (!m->is_array()) throw std::runtime_error("ad block list: " + std::string(name) + " is not a list");
    RamLimits::Ranges ranges;
    for (const json& entry : *m) {
        if (!entry.is_string()) throw std::runtime_error("ad block list: " + std::string(name) + " holds a non-text range");
        ranges.push_back(entry.get<std::string>());
    }
    return ranges;
}

std::optional<std::map<std::string, RamLimits::Ranges>> RangeMap(const json& object, std::string_view name) {
    const json* m = Member(object, name);
    if (!m) return std::nullopt;
    // Called only for its type check; the returned reference is not needed.
    Object(*m, name);
    std::map<std::string, RamLimits::Ranges> map;
    // Keys are stored in the case they were written in, unlike the member names, and null entries
    // are left out.
    for (auto it = m->begin(); it != m->end(); ++it)
        if (!it.value().is_null()) map[it.key()] = *Ranges(&it.value(), it.key());
    return map;
}

// The values fill DeviceModels by position, so this order must follow the order of its fields.
DeviceModels ReadDeviceModels(const json& j, std::string_view network) {
    Object(j, network);
    return {Text(j, "All"), Text(j, "Banner"), Text(j, "Inter"), Text(j, "Rewarded")};
}

// All and Banner are plain lists of ranges, while Inter and Rewarded are objects that map a key to
// such a list.
RamLimits ReadRamLimits(const json& j, std::string_view network) {
    Object(j, network);
    return {Ranges(Member(j, "All"), "All"), Ranges(Member(j, "Banner"), "Banner"), RangeMap(j, "Inter"),
            RangeMap(j, "Rewarded")};
}

template <class Record, class Entry, class Reader>
Record ReadNetworks(std::string_view text, Reader read) {
    const json root = json::parse(text);
    Object(root, "the list");
    Record r;
    const std::pair<const char*, std::optional<Entry> Record::*> networks[] = {
        {"Admob", &Record::Admob},       {"Applovin", &Record::Applovin}, {"AmazonAps", &Record::AmazonAps},
        {"Odeeo", &Record::Odeeo},       {"ImmersiveAds", &Record::ImmersiveAds}, {"AppOpen", &Record::AppOpen},
        {"AudioMob", &Record::AudioMob}, {"AdInMo", &Record::AdInMo},     {"PlayGap", &Record::PlayGap},
    };
    // A network absent from the text leaves its field empty, which differs from a present but
    // empty object.
    for (const auto& [name, field] : networks)
        if (const json* m = Member(root, name)) r.*field = read(*m, name);
    return r;
}

}  // namespace

DeviceBlocked JsonParser::ParseDeviceBlocked(std::string_view json) {
    return ReadNetworks<DeviceBlocked, DeviceModels>(json, ReadDeviceModels);
}

RamBlocked JsonParser::ParseRamBlocked(std::string_view json) { return ReadNetworks<RamBlocked, RamLimits>(json, ReadRamLimits); }

}  // namespace kit
