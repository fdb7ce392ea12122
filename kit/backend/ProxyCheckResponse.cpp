/*
 * Turns the JSON answer of an IP-reputation lookup into one verdict on the address. Parse copies
 * the members it knows and leaves missing or mistyped ones at their defaults. IsUsable then tells
 * whether the service reported success; ToIpCheckResult does not check that itself. It classifies
 * the address through DetermineType, where a detection outranks the network's own type.
 */
#include "kit/backend/ProxyCheckResponse.h"

#include <nlohmann/json.hpp>

namespace kit {
namespace {

using nlohmann::json;

// The type is tested before get, which throws on a mismatch, so a number or null where text is
// expected reads as none.
std::optional<std::string> Text(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
bool Flag(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}
// A fraction is cut toward zero, so 66.7 reads as 66; a missing or non-numeric member reads as 0.
int Number(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<int>() : 0;
}
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::optional<ProxyCheckResponse> ProxyCheckResponse::Parse(const std::string& body) {
    const json tree = json::parse(body);
    // An array or a bare number is valid JSON too, and gives none rather than an empty response.
    if (!tree.is_object()) return std::nullopt;
    ProxyCheckResponse r;
    r.Status = Text(tree, "status");
    r.Message = Text(tree, "message");
    r.Address = Text(tree, "address");
    if (auto it = tree.find("location"); it != tree.end() && it->is_object()) r.CountryCode = Text(*it, "country_code");
    if (auto it = tree.find("network"); it != tree.end() && it->is_object())
        r.Network = ProxyCheckNetwork{Text(*it, "asn"),      Text(*it, "range"),        Text(*it, "hostname"),
                                      Text(*it, "provider"), Text(*it, "organisation"), Text(*it, "type")};
    if (auto it = tree.find("detections"); it != tree.end() && it->is_object())
        r.Detections = ProxyCheckDetections{Flag(*it, "proxy"),     Flag(*it, "vpn"),     Flag(*it, "compromised"),
                                            Flag(*it, "scraper"),   Flag(*it, "tor"),     Flag(*it, "hosting"),
                                            Flag(*it, "anonymous"), Number(*it, "risk"),  Number(*it, "confidence"),
                                            Text(*it, "first_seen"), Text(*it, "last_seen")};
    if (auto it = tree.find("query_time"); it != tree.end() && it->is_number()) r.QueryTime = it->get<double>();
    return r;
}

bool ProxyCheckResponse::IsUsable() const {
    // An absent status becomes empty text and so counts as not usable; "OK" and "Warning" pass
    // because case is dropped first.
    const std::string s = Lower(Status.value_or(""));
    return s == "ok" || s == "warning";
}

IpOwnerType ProxyCheckResponse::DetermineType() const {
    // The first flag set wins, so an address with both vpn and hosting true is reported as Vpn.
    // Only when no flag is set does the network type decide.
    if (Detections) {
        const auto& d = *Detections;
        if (d.Proxy) return IpOwnerType::Proxy;
        if (d.Vpn) return IpOwnerType::Vpn;
        if (d.Tor) return IpOwnerType::Tor;
        if (d.Hosting) return IpOwnerType::Hosting;
        if (d.Scraper) return IpOwnerType::Scraper;
        if (d.Compromised) return IpOwnerType::Compromised;
        if (d.Anonymous) return IpOwnerType::Anonymous;
    }
    const std::string type = Lower(Network && Network->Type ? *Network->Type : "");
    if (type == "residential") return IpOwnerType::Residential;
    if (type == "business") return IpOwnerType::Business;
    if (type == "wireless") return IpOwnerType::Wireless;
    return IpOwnerType::Unknown;
}

IpCheckResult ProxyCheckResponse::ToIpCheckResult(const std::string& ipAddress) const {
    // Without a detections object the risk is 50 with confidence 0. An object that merely lacks
    // "risk" gives 0 instead, because Number has already filled it in.
    return IpCheckResult(ipAddress, DetermineType(), true, Network ? Network->Provider : std::nullopt,
                         Network ? Network->Type : std::nullopt, Detections ? Detections->Risk : 50,
                         Detections ? Detections->Confidence : 0, CountryCode, std::nullopt);
}

}  // namespace kit
