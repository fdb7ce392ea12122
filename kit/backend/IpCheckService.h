#pragma once
// Asks the outside IP-reputation service who owns an address (without one, first finds the
// device's public address through it) and keeps each usable verdict for a while. Every failure of
// the service ends as an Unknown result after one log line; only a malformed address and a
// negative cache time are raised.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "api/RestClient.h"
#include "engine/tasks/Task.h"
#include "kit/backend/ILogger.h"
#include "kit/backend/IpCheckResult.h"

namespace kit {

class IpCheckService {
public:
    static IpCheckService& Instance();
    // The service's address and the name its log lines use (configuration).
    static inline std::string BaseAddress = "https://ip-reputation.invalid";
    static inline std::string DisplayName = "IP reputation service";

    explicit IpCheckService(std::optional<std::string> apiKey = std::nullopt,
                            std::optional<std::chrono::milliseconds> cacheTtl = std::nullopt);
    void Configure(std::optional<std::string> apiKey, std::optional<std::chrono::milliseconds> cacheTtl);
    void SetLogger(std::shared_ptr<ILogger> logger);

    // The request runs on a back-end worker and the task completes on the main thread, so a caller
    // there never waits on the network. A cached verdict is the same object until it expires; a
    // malformed address fails the task.
    engine::Task<std::shared_ptr<const IpCheckResult>> CheckAsync(std::string ipAddress);
    engine::Task<bool> IsLegitimateAsync(std::string ipAddress);

private:
    std::shared_ptr<const IpCheckResult> Check(const std::string& ipAddress);  // blocking
    std::optional<std::string> GetPublicIpAddress();
    std::shared_ptr<const IpCheckResult> GetCached(const std::string& ipAddress);
    void Cache(const std::string& ipAddress, const std::shared_ptr<const IpCheckResult>& result);
    std::shared_ptr<api::RestClient> Client();
    std::shared_ptr<ILogger> Logger();

    std::mutex _lock;  // the client, the settings and the logger
    std::shared_ptr<api::RestClient> _restClient;
    std::mutex _cacheLock;
    std::map<std::string, std::pair<std::chrono::system_clock::time_point, std::shared_ptr<const IpCheckResult>>> _cache;
    std::string _apiKey;
    std::chrono::milliseconds _cacheTtl{std::chrono::minutes(60)};
    std::shared_ptr<ILogger> _logger;
};

}  // namespace kit
