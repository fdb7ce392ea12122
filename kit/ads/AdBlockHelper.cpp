/*
 * Answers whether an ad format is switched off on this device. The lower-cased network name picks
 * an entry from each of two parsed lists, one compared with the device model and the other with
 * the memory size, and a hit in either one blocks. Getters and parsed lists live in one static
 * state that Init must fill first; until then nothing is blocked. A standard exception on the way
 * is logged and answered with not blocked.
 */
#include "kit/ads/AdBlockHelper.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/ads/JsonParser.h"
#include "kit/qa/ZelvoLoggingCollector.h"

namespace kit {
namespace {

struct BlockState {
    AdBlockHelper::TextGetter deviceGetter, ramGetter;
    AdBlockHelper::EventAction eventAction;
    bool initialized = false;
    std::optional<DeviceBlocked> device;
    std::optional<RamBlocked> ram;
};

BlockState& adBlockState() {
    static BlockState state;
    return state;
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The result points into the given text and must not outlive it; a text of white space alone gives
// an empty view.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    const size_t begin = s.find_first_not_of(ws);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(ws) - begin + 1);
}

// Parsed once a non-empty text arrives; an empty one is retried at the next call.
template <class Record, class Parse>
const Record* Parsed(std::optional<Record>& kept, const AdBlockHelper::TextGetter& getter, Parse parse) {
    if (kept) return &*kept;
    const std::string text = getter ? getter() : std::string();
    if (text.empty()) return nullptr;
    // If the parser throws, nothing is kept and the next call fetches and parses the text again.
    kept = parse(text);
    return &*kept;
}

template <class Record, class Entry>
const Entry* NetworkEntry(const Record& r, const std::string& network) {
    // The table ties each lower-case network name to a member pointer, so one lookup serves both
    // record types. An unknown name and a known network without an entry both give null, which the
    // callers take as not blocked.
    const std::pair<const char*, std::optional<Entry> Record::*> networks[] = {
        {"admob", &Record::Admob},       {"applovin", &Record::Applovin}, {"amazonaps", &Record::AmazonAps},
        {"odeeo", &Record::Odeeo},       {"immersiveads", &Record::ImmersiveAds}, {"appopen", &Record::AppOpen},
        {"audiomob", &Record::AudioMob}, {"adinmo", &Record::AdInMo},     {"playgap", &Record::PlayGap},
    };
    for (const auto& [name, field] : networks)
        if (network == name) return (r.*field) ? &*(r.*field) : nullptr;
    return nullptr;
}

// Compares whole pieces and minds case: in the list "X1, X2" the model X2 is found after trimming,
// while "X" and "x2" are not.
bool Lists(const std::optional<std::string>& text, const std::string& model) {
    if (!text) return false;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        if (!piece.empty() && piece == model) return true;
        // This was the last piece. Going on would remove npos + 1 characters, which wraps to zero,
        // and the loop would never end.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

bool DeviceTest(const DeviceBlocked* list, const std::string& network, const std::string& type, const std::string& model) {
    if (!list) return false;
    const DeviceModels* entry = NetworkEntry<DeviceBlocked, DeviceModels>(*list, network);
    if (!entry) return false;
    if (Lists(entry->All, model)) return true;
    if (type == "banner") return Lists(entry->Banner, model);
    if (type == "inter") return Lists(entry->Inter, model);
    if (type == "rewarded") return Lists(entry->Rewarded, model);
    return false;
}

std::optional<long> Number(std::string_view piece) {
    piece = Trim(piece);
    long value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be digits with at most a leading minus, so "12x" is refused because
    // parsing stops before its end; a value too large for long is refused through the error code.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

bool Holds(const std::optional<RamLimits::Ranges>& ranges, int memory) {
    if (!ranges) return false;
    for (const std::string& raw : *ranges) {
        const std::string_view entry = Trim(raw);
        // A range needs exactly one dash, and both ends belong to it: "2000-3000" holds 2000, 2500
        // and 3000. Entries such as "3000" or "1-2-3" are skipped without spoiling the rest, and a
        // reversed range holds nothing.
        if (entry.empty() || std::count(entry.begin(), entry.end(), '-') != 1) continue;
        const size_t dash = entry.find('-');
        const auto min = Number(entry.substr(0, dash)), max = Number(entry.substr(dash + 1));
        if (min && max && *min <= memory && *max >= memory) return true;
    }
    return false;
}

bool RamTest(const RamBlocked* list, const std::string& network, const std::string& type, int index, int memory) {
    if (!list) return false;
    const RamLimits* entry = NetworkEntry<RamBlocked, RamLimits>(*list, network);
    if (!entry) return false;
    if (Holds(entry->All, memory)) return true;
    if (type == "banner" && Holds(entry->Banner, memory)) return true;
    // Banner ranges are a flat list, but inter and rewarded ranges are maps by placement key, so
    // only those two types go on from here.
    const std::optional<std::map<std::string, RamLimits::Ranges>>* map =
        type == "inter" ? &entry->Inter : type == "rewarded" ? &entry->Rewarded : nullptr;
    if (!map || !*map || (*map)->empty()) return false;
    auto all = (*map)->find("all");
    if (all != (*map)->end() && Holds(all->second, memory)) return true;
    // With type inter and index 2 the key is "inter_2". An index of 0 or less means that the
    // caller has none, so only the "all" key tested above can block.
    if (index <= 0) return false;
    auto numbered = (*map)->find(type + "_" + std::to_string(index));
    return numbered != (*map)->end() && Holds(numbered->second, memory);
}

}  // namespace

void AdBlockHelper::Init(TextGetter deviceJsonGetter, TextGetter ramJsonGetter, EventAction logFirebaseEventAction) {
    // A second call swaps the getters but does not drop a list that is already parsed; only
    // ResetForTests does.
    BlockState& s = adBlockState();
    s.deviceGetter = std::move(deviceJsonGetter);
    s.ramGetter = std::move(ramJsonGetter);
    s.eventAction = std::move(logFirebaseEventAction);
    s.initialized = true;
}

bool AdBlockHelper::IsInitialized() { return adBlockState().initialized; }

bool AdBlockHelper::IsAdTypeBlocked(std::string_view adNetwork, std::string_view adType, int adIndex) {
    BlockState& s = adBlockState();
    if (!s.initialized) return false;
    try {
        const std::string model = engine::SystemInfo::deviceModel();
        const int memory = engine::SystemInfo::systemMemorySize();
        const std::string network = LowerCase(adNetwork), type = LowerCase(adType);
        // Both tests are run even if the first one hits, so that the logged reason can name both
        // causes.
        const bool byDevice = DeviceTest(Parsed(s.device, s.deviceGetter, JsonParser::ParseDeviceBlocked), network, type, model);
        const bool byMemory = RamTest(Parsed(s.ram, s.ramGetter, JsonParser::ParseRamBlocked), network, type, adIndex, memory);
        if (byDevice || byMemory) {
            const char* reason = byDevice && byMemory ? "device_model+ram" : byDevice ? "device_model" : "ram";
            ZelvoLoggingCollector::LogAdBlocked(adNetwork, adType, adIndex, reason, model, memory);
        }
        return byDevice || byMemory;
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "AdBlockHelper");
        ZelvoLoggingCollector::LogAdBlockConfigError(e.what());
        return false;
    }
}

void AdBlockHelper::LogDeviceModelIfNotLoggedBefore() {
    BlockState& s = adBlockState();
    if (!s.initialized) return;
    const std::string model = engine::SystemInfo::deviceModel();
    const int memory = engine::SystemInfo::systemMemorySize();
    engine::Log::Info("c_deviceModel : deviceModel: '" + model + "' deviceRam: '" + std::to_string(memory) + "'");
    // The log line above is written at every call, but the event is held back once the stored
    // preference is 1, also in later launches.
    if (engine::PlayerPrefs::GetInt(LoggedDeviceModelKey) == 1) return;
    engine::PlayerPrefs::SetInt(LoggedDeviceModelKey, 1);
    if (s.eventAction) s.eventAction("c_deviceModel", {{"deviceModel", model}, {"deviceRam", int64_t(memory)}});
}

void AdBlockHelper::ResetForTests() { adBlockState() = BlockState(); }

}  // namespace kit
