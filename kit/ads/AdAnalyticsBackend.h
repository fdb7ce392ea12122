#pragma once
// What ad-event analytics needs of the back-end facade, set by whoever wires the facade in:
// whether its services exist (and a way to hear when they do), a fresh event-log client, and
// the QA session (its id, all zeros while none; a blocking creation that throws on failure).
#include <functional>
#include <memory>
#include <string>

namespace api::gameapi {
class IEventLogRestControllerApiAsync;
}

namespace kit {

struct AdAnalyticsBackend {
    std::function<bool()> IsServicesCreated;
    // Calls the given action once, when the services have been created (possibly at once).
    std::function<void(std::function<void()>)> WhenServicesCreated;
    std::function<std::shared_ptr<api::gameapi::IEventLogRestControllerApiAsync>()> EventLogApi;
    std::function<std::string()> SessionId;
    std::function<void()> CreateSession;
};

}  // namespace kit
