/*
 * Runs one GET on a worker thread and turns its outcome into an optional text, reporting each
 * outcome to StartRequests under one request name. The address and time-out are process-wide
 * settings behind one mutex, read once when a request starts.
 */
#include "kit/backend/GeolocationLookup.h"

#include <mutex>

#include "api/RestClient.h"
#include "engine/core/Log.h"
#include "kit/backend/BackendWorkers.h"
#include "kit/backend/StartRequests.h"

namespace kit {
namespace {
std::mutex lock;
std::string address = "https://backend.invalid/v1/geolocation";
std::chrono::milliseconds timeout{5000};

constexpr const char* kRequest = "geolocation";

std::optional<std::string> Fetch(const std::string& url, std::chrono::milliseconds limit) {
    const auto slash = url.find('/', url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
    const std::string base = slash == std::string::npos ? url : url.substr(0, slash);
    const std::string path = slash == std::string::npos ? "/" : url.substr(slash);
    try {
        api::RestClient client(base, "", "", false, limit);
        // Blocks until the answer arrives, so this must stay off the main thread.
        const api::HttpAnswer answer = client.GetAsync(path).get();
        if (answer.Status >= 200 && answer.Status < 300) {
            StartRequests::Answered(kRequest);
            return answer.Body;
        }
        engine::Log::Warning("Geolocation lookup answered " + std::to_string(answer.Status));
        StartRequests::Failed(kRequest, "answered " + std::to_string(answer.Status));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Geolocation lookup failed: ") + e.what());
        StartRequests::Failed(kRequest, e.what());
    }
    return std::nullopt;
}
}  // namespace

void GeolocationLookup::SetAddress(const std::string& url) {
    std::lock_guard guard(lock);
    address = url;
}

std::string GeolocationLookup::Address() {
    std::lock_guard guard(lock);
    return address;
}

void GeolocationLookup::SetTimeout(std::chrono::milliseconds value) {
    std::lock_guard guard(lock);
    timeout = value;
}

std::chrono::milliseconds GeolocationLookup::Timeout() {
    std::lock_guard guard(lock);
    return timeout;
}

engine::Task<std::optional<std::string>> GeolocationLookup::FetchAsync() {
    // Recorded before the worker starts, so the answer or failure cannot be reported ahead of it.
    StartRequests::Sent(kRequest);
    // Both settings are copied here on the calling thread; a later SetAddress or SetTimeout
    // affects later requests only.
    return OffMainThread([url = Address(), limit = Timeout()] { return Fetch(url, limit); });
}

}  // namespace kit
