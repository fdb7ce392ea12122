/*
 * Builds IP check results and turns them into one line of text for logs.
 */
#include "kit/backend/IpCheckResult.h"

namespace kit {

const char* ToString(IpOwnerType type) {
    // Indexed by the enum's numeric value, so the order must follow IpOwnerType exactly: Vpn is 4
    // and picks names[4]. A new enum value needs its name at the same position.
    static const char* const names[] = {"Residential", "Business", "Wireless", "Hosting",   "Vpn",    "Proxy",
                                        "Tor",         "Scraper",  "Compromised", "Anonymous", "Unknown"};
    return names[static_cast<int>(type)];
}

IpCheckResult::IpCheckResult(std::string ipAddress, IpOwnerType type, bool completed, std::optional<std::string> provider,
                             std::optional<std::string> networkType, int risk, int confidence,
                             std::optional<std::string> countryCode, std::optional<std::string> error)
    : IpAddress(std::move(ipAddress)),
      Type(type),
      Completed(completed),
      Provider(std::move(provider)),
      NetworkType(std::move(networkType)),
      Risk(risk),
      Confidence(confidence),
      CountryCode(std::move(countryCode)),
      Error(std::move(error)) {}

// Stands for a check without a verdict: Completed is false, risk is at its worst (100) and
// confidence is 0. The Unknown type also makes IsLegitimate() false.
IpCheckResult IpCheckResult::Unknown(std::string ipAddress, std::string error) {
    return IpCheckResult(std::move(ipAddress), IpOwnerType::Unknown, false, std::nullopt, std::nullopt, 100, 0, std::nullopt,
                         std::move(error));
}

std::string IpCheckResult::ToString() const {
    // The kit:: prefix is needed because this member hides the free function of the same name.
    std::string s = IpAddress + " " + kit::ToString(Type) + " (legitimate: " + (IsLegitimate() ? "True" : "False") +
                    ", risk: " + std::to_string(Risk) + ", confidence: " + std::to_string(Confidence) + ", provider: " +
                    Provider.value_or("-") + ", country: " + CountryCode.value_or("-");
    if (Error) s += ", error: " + *Error;
    return s + ")";
}

}  // namespace kit
