#pragma once
// The IP-reputation service's answer, as far as it is read; every member is optional.
#include <memory>
#include <optional>
#include <string>

#include "kit/backend/IpCheckResult.h"

namespace kit {

struct ProxyCheckDetections {
    bool Proxy = false, Vpn = false, Compromised = false, Scraper = false, Tor = false, Hosting = false, Anonymous = false;
    int Risk = 0;
    int Confidence = 0;
    std::optional<std::string> FirstSeen, LastSeen;
};

struct ProxyCheckNetwork {
    std::optional<std::string> Asn, Range, Hostname, Provider, Organisation, Type;
};

struct ProxyCheckResponse {
    std::optional<std::string> Status, Message, Address, CountryCode;
    std::optional<ProxyCheckNetwork> Network;
    std::optional<ProxyCheckDetections> Detections;
    std::optional<double> QueryTime;

    // None for a body that is JSON null; throws for one that is not JSON.
    static std::optional<ProxyCheckResponse> Parse(const std::string& body);
    bool IsUsable() const;
    IpCheckResult ToIpCheckResult(const std::string& ipAddress) const;

private:
    IpOwnerType DetermineType() const;
};

}  // namespace kit
