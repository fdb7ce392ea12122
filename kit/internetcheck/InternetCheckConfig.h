#pragma once
// The offline gate's configuration: the record with its defaults and sanitising, and the
// remote JSON it is read from (members matched without regard to case).
#include <optional>
#include <string>
#include <string_view>

namespace kit::internetcheck {

enum class ConnectionStatus { Unknown = 0, Connected = 1, Disconnected = 2 };

struct InternetCheckConfig {
    static constexpr bool DefaultEnabled = false;
    static constexpr int DefaultOfflineLevelLimit = 10;
    static constexpr float DefaultCheckIntervalSeconds = 3;
    static constexpr bool DefaultVerifyWithUrl = false;
    static constexpr float DefaultUrlVerifyIntervalSeconds = 60;
    static constexpr int DefaultRequestTimeoutSeconds = 10;
    // The connectivity-check endpoint ("https://<host>/generate_204"); its host is the setting
    // "verificationHost" of config/InternetCheck.json.
    static std::string DefaultVerificationUrl();

    bool Enabled = DefaultEnabled;
    int OfflineLevelLimit = DefaultOfflineLevelLimit;
    float CheckIntervalSeconds = DefaultCheckIntervalSeconds;
    bool VerifyWithUrl = DefaultVerifyWithUrl;
    std::string VerificationUrl = DefaultVerificationUrl();
    float UrlVerifyIntervalSeconds = DefaultUrlVerifyIntervalSeconds;
    int RequestTimeoutSeconds = DefaultRequestTimeoutSeconds;

    // Not empty or blank, an absolute URI with the scheme http or https.
    static bool IsUsableUrl(std::string_view url);
    // A new record with every value in range; this one is left as it is.
    InternetCheckConfig Sanitize() const;
};

// The remote value's members; absent or null ones take the record's defaults.
struct InternetCheckPayload {
    std::optional<bool> enabled;
    std::optional<int> offlineLevelLimit;
    std::optional<double> checkIntervalSeconds;
    std::optional<bool> verifyWithUrl;
    std::optional<std::string> verificationUrl;
    std::optional<double> urlVerifyIntervalSeconds;
    std::optional<int> requestTimeoutSeconds;

    InternetCheckConfig ToConfig() const;
};

class InternetCheckConfigParser {
public:
    // The record of that exact text; parses again only when the text differs from the last.
    static const InternetCheckConfig& FromJson(const std::string& jsonValue);
    // Empty, blank or null: the defaults; a text that does not parse: a warning and the defaults.
    static InternetCheckConfig Parse(std::string_view jsonValue);
    static void Reset();
};

}  // namespace kit::internetcheck
