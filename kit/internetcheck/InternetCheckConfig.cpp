/*
 * Turns the remote JSON text into a configuration record whose values are in range. FromJson keeps
 * the last text with its record and calls Parse only for a different text. Parse reads the members
 * into a payload of optionals, ToConfig fills the absent ones with defaults, and Sanitize then
 * corrects what is out of range. The default verification URL comes from a settings file and is
 * built once, when a record or a caller first needs it.
 */
#include "kit/internetcheck/InternetCheckConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace kit::internetcheck {
namespace {

constexpr const char* kSettingsFile = "config/InternetCheck.json";
constexpr const char* kFallbackHost = "connectivity-check.invalid";

bool Blank(std::string_view s) {
    // The parameter is unsigned char because isspace is undefined for negative values, which bytes
    // above 127 become where char is signed.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The member of that name in any case; null counts as absent.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    // Keys are visited in sorted order, so if both "Enabled" and "enabled" are present, "Enabled"
    // wins, and a null there counts as absent even if the other has a value.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Lower(it.key()) == Lower(std::string(name))) return it->is_null() ? nullptr : &*it;
    return nullptr;
}

template <class T>
std::optional<T> Read(const nlohmann::json& object, std::string_view name) {
    const nlohmann::json* value = Member(object, name);
    if (!value) return std::nullopt;
    // A number with a fraction read as int is truncated, so 10.9 becomes 10.
    return value->get<T>();  // a wrong type throws, and the whole text falls back to the defaults
}

struct Cache {
    // Optional, so that an empty cache differs from a cached empty text.
    std::optional<std::string> text;
    InternetCheckConfig config;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::string InternetCheckConfig::DefaultVerificationUrl() {
    static const std::string url = [] {
        std::string host = kFallbackHost;
        if (auto text = engine::Assets::ReadText(kSettingsFile)) {
            // This parse does not throw: broken text gives a discarded value, which is no object,
            // and the fallback host stays.
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_object() && j.contains("verificationHost") && j["verificationHost"].is_string())
                host = j["verificationHost"].get<std::string>();
        }
        return "https://" + host + "/generate_204";
    }();
    return url;
}

bool InternetCheckConfig::IsUsableUrl(std::string_view url) {
    if (url.empty() || Blank(url)) return false;
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme = Lower(std::string(url.substr(0, colon)));
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(colon + 3);
    auto hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.find_first_of(" \t\r\n") == std::string_view::npos;
}

InternetCheckConfig InternetCheckConfig::Sanitize() const {
    InternetCheckConfig c = *this;
    c.OfflineLevelLimit = std::max(0, OfflineLevelLimit);
    // Written as a negated comparison so that NaN is replaced too.
    if (!(CheckIntervalSeconds > 0)) c.CheckIntervalSeconds = DefaultCheckIntervalSeconds;
    if (!IsUsableUrl(VerificationUrl)) c.VerificationUrl = DefaultVerificationUrl();
    // Uses the interval already corrected above, so the order matters: a check interval of 0 and a
    // URL interval of 1 become 3 and 3.
    c.UrlVerifyIntervalSeconds = std::max(UrlVerifyIntervalSeconds, c.CheckIntervalSeconds);
    if (RequestTimeoutSeconds < 1) c.RequestTimeoutSeconds = DefaultRequestTimeoutSeconds;
    return c;
}

InternetCheckConfig InternetCheckPayload::ToConfig() const {
    InternetCheckConfig c;
    c.Enabled = enabled.value_or(InternetCheckConfig::DefaultEnabled);
    c.OfflineLevelLimit = offlineLevelLimit.value_or(InternetCheckConfig::DefaultOfflineLevelLimit);
    c.CheckIntervalSeconds = static_cast<float>(checkIntervalSeconds.value_or(InternetCheckConfig::DefaultCheckIntervalSeconds));
    c.VerifyWithUrl = verifyWithUrl.value_or(InternetCheckConfig::DefaultVerifyWithUrl);
    c.VerificationUrl = verificationUrl.value_or(InternetCheckConfig::DefaultVerificationUrl());
    c.UrlVerifyIntervalSeconds =
        static_cast<float>(urlVerifyIntervalSeconds.value_or(InternetCheckConfig::DefaultUrlVerifyIntervalSeconds));
    c.RequestTimeoutSeconds = requestTimeoutSeconds.value_or(InternetCheckConfig::DefaultRequestTimeoutSeconds);
    return c.Sanitize();
}

InternetCheckConfig InternetCheckConfigParser::Parse(std::string_view jsonValue) {
    if (jsonValue.empty() || Blank(jsonValue)) return InternetCheckConfig{};
    try {
        nlohmann::json j = nlohmann::json::parse(jsonValue);
        if (j.is_null()) return InternetCheckConfig{};
        // Thrown only to reach the handler below, so an array or a bare number ends like broken
        // text.
        if (!j.is_object()) throw std::invalid_argument("not an object");
        InternetCheckPayload p;
        p.enabled = Read<bool>(j, "enabled");
        p.offlineLevelLimit = Read<int>(j, "offlineLevelLimit");
        p.checkIntervalSeconds = Read<double>(j, "checkIntervalSeconds");
        p.verifyWithUrl = Read<bool>(j, "verifyWithUrl");
        p.verificationUrl = Read<std::string>(j, "verificationUrl");
        p.urlVerifyIntervalSeconds = Read<double>(j, "urlVerifyIntervalSeconds");
        p.requestTimeoutSeconds = Read<int>(j, "requestTimeoutSeconds");
        // The result is all or nothing: {"enabled": true, "offlineLevelLimit": "x"} throws at the
        // second member, and the returned defaults have enabled false.
        return p.ToConfig();
    } catch (const std::exception&) {
        engine::Log::Warning("Failed to parse InternetCheckConfig JSON, using default values.");
        return InternetCheckConfig{};
    }
}

// The reference points into the single cache slot, so a later call with another text changes the
// record behind it; copy it to keep it. A text that failed to parse is cached as well, so
// repeating it gives the defaults without another warning.
const InternetCheckConfig& InternetCheckConfigParser::FromJson(const std::string& jsonValue) {
    Cache& c = cache();
    if (!c.text || *c.text != jsonValue) {
        c.config = Parse(jsonValue);
        c.text = jsonValue;
    }
    return c.config;
}

// The default verification URL is held apart from this cache and is not read again.
void InternetCheckConfigParser::Reset() { cache() = Cache{}; }

}  // namespace kit::internetcheck
