#pragma once
// Posts ad-event records to the back end's event log once the back-end facade's services exist
// and a QA session is open: each record gets its type, time, session id and the acquisition
// context, and is sent in the background without a retry. Records made before the service is
// ready, or while its switch is off, are dropped.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "api/Json.h"
#include "kit/ads/AdAnalyticsBackend.h"

namespace kit {

class AdAnalyticsMessage;

class AdAnalyticsService {
public:
    static AdAnalyticsService& Instance();

    static inline std::function<bool()> LoggingEnabledGetter = [] { return true; };
    static inline std::function<std::optional<api::JsonObject>()> ContextProvider;
    static void SetBackend(AdAnalyticsBackend backend);

    // Readies the service on a worker thread; the future ends when it is ready or has failed.
    std::future<void> InitAsync();
    bool IsInitialized() const { return initialized_.load(std::memory_order_seq_cst); }

    void LogEvent(std::shared_ptr<const AdAnalyticsMessage> message);
    void LogCustomEvent(const std::string& indexName, std::shared_ptr<const AdAnalyticsMessage> message);

    // Blocks until every post started so far has been answered.
    void WaitForSends();
    static void ResetForTests();

private:
    AdAnalyticsService() = default;
    void Initialize();
    void WaitForServices();
    void Enqueue(const char* method, const std::optional<std::string>& indexName,
                 const std::shared_ptr<const AdAnalyticsMessage>& message);
    std::shared_ptr<api::JsonObject> Enrich(const AdAnalyticsMessage& message) const;
    void Send(std::optional<std::string> indexName, std::shared_ptr<api::JsonObject> payload);
    void SendDone();

    std::atomic<bool> initialized_{false};
    mutable std::mutex lock_;
    std::condition_variable idle_;
    int sending_ = 0;
    AdAnalyticsBackend backend_;
    std::shared_ptr<api::gameapi::IEventLogRestControllerApiAsync> eventLogApi_;
};

}  // namespace kit
