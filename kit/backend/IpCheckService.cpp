/*
 * Answers who owns an IP address by querying the reputation service and caching the usable
 * verdicts. CheckAsync moves the blocking Check onto a worker; Check trims and validates the
 * address, or looks up the public one, then tries the cache before sending a request. Settings,
 * client and logger are guarded by one mutex and the cache by another, and neither is held during
 * a request. Service failures are turned into Unknown results, which are not cached, so the next
 * call asks again.
 */
#include "kit/backend/IpCheckService.h"

#include <arpa/inet.h>

#include <stdexcept>

#include "api/ClientUtils.h"
#include "kit/backend/ConsoleLogger.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/ProxyCheckResponse.h"

namespace kit {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsIpAddress(const std::string& text) {
    // Sixteen bytes hold an IPv6 address, the larger of the two forms; the parsed bytes are not
    // used, just the success code.
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Header names are compared in lower case, since HTTP treats them without regard to case. Both
// header lists are searched and the first match wins.
std::optional<std::string> Location(const api::HttpAnswer& answer) {
    for (const auto& list : {&answer.Headers, &answer.ContentHeaders})
        for (const auto& [name, value] : *list) {
            std::string lower = name;
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == "location") return value;
        }
    return std::nullopt;
}

}  // namespace

IpCheckService& IpCheckService::Instance() {
    static IpCheckService instance;
    return instance;
}

IpCheckService::IpCheckService(std::optional<std::string> apiKey, std::optional<std::chrono::milliseconds> cacheTtl)
    : _logger(std::make_shared<ConsoleLogger>()) {
    Configure(std::move(apiKey), cacheTtl);
}

void IpCheckService::Configure(std::optional<std::string> apiKey, std::optional<std::chrono::milliseconds> cacheTtl) {
    // Checked before the lock and before any assignment, so a rejected call leaves the key and the
    // cache time as they were.
    if (cacheTtl && cacheTtl->count() < 0) throw std::out_of_range("The cache TTL cannot be negative. (Parameter 'cacheTtl')");
    std::lock_guard lock(_lock);
    // A missing key keeps the present one, while a blank key trims to empty and makes later
    // requests go out without a key.
    if (apiKey) _apiKey = Trim(*apiKey);
    // Applies to verdicts stored from now on; entries already cached keep the expiry they were
    // given.
    if (cacheTtl) _cacheTtl = *cacheTtl;
}

void IpCheckService::SetLogger(std::shared_ptr<ILogger> logger) {
    std::lock_guard lock(_lock);
    if (logger) _logger = std::move(logger);
}

std::shared_ptr<ILogger> IpCheckService::Logger() {
    std::lock_guard lock(_lock);
    return _logger;
}

std::shared_ptr<api::RestClient> IpCheckService::Client() {
    std::lock_guard lock(_lock);
    // Created on first use, so BaseAddress must be set before then; a later change does not reach
    // this instance's client.
    if (!_restClient) _restClient = std::make_shared<api::RestClient>(BaseAddress, "", "", false);
    return _restClient;
}

engine::Task<std::shared_ptr<const IpCheckResult>> IpCheckService::CheckAsync(std::string ipAddress) {
    // The lambda takes its own copy of the address but holds the service by plain pointer, so the
    // service must outlive the task.
    return OffMainThread([this, ipAddress = std::move(ipAddress)] { return Check(ipAddress); });
}

engine::Task<bool> IpCheckService::IsLegitimateAsync(std::string ipAddress) {
    auto result = co_await CheckAsync(std::move(ipAddress));
    // A check that failed has the type Unknown and therefore gives false here.
    co_return result->IsLegitimate();
}

std::shared_ptr<const IpCheckResult> IpCheckService::Check(const std::string& ipAddress) {
    auto unknown = [](std::string address, std::string reason) {
        return std::make_shared<const IpCheckResult>(IpCheckResult::Unknown(std::move(address), std::move(reason)));
    };
    std::string address = Trim(ipAddress);
    // Thrown outside the try block below, so a malformed address reaches the caller instead of
    // becoming an Unknown result.
    if (!address.empty() && !IsIpAddress(address))
        throw std::invalid_argument("'" + ipAddress + "' is not a valid IP address. (Parameter 'ipAddress')");
    if (address.empty()) {
        auto found = GetPublicIpAddress();
        if (!found) return unknown("", "The device's public IP address could not be resolved.");
        address = *found;
    }
    if (auto cached = GetCached(address)) return cached;
    std::string key;
    {
        // The key is copied in a short scope because Client() and Logger() take the same mutex,
        // which is not recursive; holding it further would deadlock.
        std::lock_guard lock(_lock);
        key = _apiKey;
    }
    // The service takes its key in the query; the address is never logged.
    std::string endpoint = "/v3/" + api::ClientUtils::EscapeDataString(address) + "?short=1";
    if (!key.empty()) endpoint += "&key=" + api::ClientUtils::EscapeDataString(key);
    try {
        const api::HttpAnswer answer = Client()->GetAsync(endpoint).get();
        std::optional<ProxyCheckResponse> response;
        // A blank body leaves the response empty. The HTTP status is not tested; it only appears
        // in messages, and the body decides the outcome.
        if (!Trim(answer.Body).empty()) response = ProxyCheckResponse::Parse(answer.Body);
        if (!response) {
            const std::string reason = DisplayName + " answered " + std::to_string(answer.Status) + " with no readable body.";
            Logger()->LogError("IP check for " + address + " was not answered: " + reason);
            return unknown(address, reason);
        }
        if (!response->IsUsable()) {
            const std::string reason = response->Message && !response->Message->empty()
                                           ? *response->Message
                                           : DisplayName + " answered " + std::to_string(answer.Status) + " with status '" +
                                                 response->Status.value_or("") + "'.";
            Logger()->LogError("IP check for " + address + " was not answered: " + reason);
            return unknown(address, reason);
        }
        // A usable answer may still carry a message; it is logged as a warning and the verdict
        // stands.
        if (response->Message && !response->Message->empty())
            Logger()->LogWarning(DisplayName + " warning while checking " + address + ": " + *response->Message);
        auto result = std::make_shared<const IpCheckResult>(response->ToIpCheckResult(address));
        Cache(address, result);
        return result;
    } catch (const std::exception& e) {
        // The endpoint can contain the key, and an exception's text may quote the endpoint, so the
        // text is masked before it is logged or stored in the result.
        const std::string message = api::ClientUtils::MaskSecretQuery(e.what());
        Logger()->LogError("IP check for " + address + " failed: " + message);
        return unknown(address, message);
    }
}

// Reads the address from the redirect that the bare endpoint answers with: the last path segment
// of the Location header.
std::optional<std::string> IpCheckService::GetPublicIpAddress() {
    try {
        const api::HttpAnswer answer = Client()->GetAsync("/v3/").get();
        auto location = Location(answer);
        if (!location) {
            Logger()->LogWarning("Public IP lookup was not redirected: " + std::to_string(answer.Status) + " " + answer.ReasonPhrase);
            return std::nullopt;
        }
        std::string path = *location;
        if (auto scheme = path.find("://"); scheme != std::string::npos) {
            auto slash = path.find('/', scheme + 3);
            path = slash == std::string::npos ? "" : path.substr(slash);
        }
        path = path.substr(0, path.find('?'));
        // Unescaping turns an IPv6 address written with %3A back into colons, without which
        // IsIpAddress would reject it.
        path = Trim(api::ClientUtils::UnescapeDataString(path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1)));
        if (IsIpAddress(path)) return path;
        Logger()->LogWarning("Public IP lookup redirected to '" + *location + "', which names no address.");
    } catch (const std::exception& e) {
        Logger()->LogWarning(std::string("Public IP lookup failed: ") + e.what());
    }
    return std::nullopt;
}

std::shared_ptr<const IpCheckResult> IpCheckService::GetCached(const std::string& ipAddress) {
    std::lock_guard lock(_cacheLock);
    auto it = _cache.find(ipAddress);
    if (it == _cache.end()) return nullptr;
    // The expiry must lie strictly in the future, so with a cache time of 0 an entry has already
    // expired at the next lookup.
    if (it->second.first > std::chrono::system_clock::now()) return it->second.second;
    _cache.erase(it);
    return nullptr;
}

void IpCheckService::Cache(const std::string& ipAddress, const std::shared_ptr<const IpCheckResult>& result) {
    std::chrono::milliseconds ttl;
    {
        // The cache time is copied and _lock released before _cacheLock is taken, so the two
        // mutexes are not nested and no lock order has to be kept.
        std::lock_guard lock(_lock);
        ttl = _cacheTtl;
    }
    std::lock_guard lock(_cacheLock);
    _cache[ipAddress] = {std::chrono::system_clock::now() + ttl, result};
}

}  // namespace kit
