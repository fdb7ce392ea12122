/*
 * Carries one immutable verdict about an address; legitimacy is not stored but derived from the
 * owner type, so the two cannot disagree.
 */
#pragma once
// Who owns an IP address, as the IP-reputation service judged it, and whether that is a
// legitimate end-user address.
#include <optional>
#include <string>

namespace kit {

// The order carries meaning: IsLegitimate accepts the first three values, and the name table in
// ToString is indexed by position.
enum class IpOwnerType { Residential, Business, Wireless, Hosting, Vpn, Proxy, Tor, Scraper, Compromised, Anonymous, Unknown };

const char* ToString(IpOwnerType type);
// Wireless is 2 and passes, Hosting is 3 and does not.
inline bool IsLegitimate(IpOwnerType type) { return static_cast<int>(type) < 3; }

class IpCheckResult {
public:
    IpCheckResult(std::string ipAddress, IpOwnerType type, bool completed, std::optional<std::string> provider,
                  std::optional<std::string> networkType, int risk, int confidence, std::optional<std::string> countryCode,
                  std::optional<std::string> error);
    static IpCheckResult Unknown(std::string ipAddress, std::string error);

    // Const fields let one cached result be shared between callers without a lock.
    const std::string IpAddress;
    const IpOwnerType Type;
    bool IsLegitimate() const { return kit::IsLegitimate(Type); }
    const bool Completed;
    const std::optional<std::string> Provider;
    const std::optional<std::string> NetworkType;
    const int Risk;
    const int Confidence;
    const std::optional<std::string> CountryCode;
    const std::optional<std::string> Error;

    std::string ToString() const;
};

}  // namespace kit
