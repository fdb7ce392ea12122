#pragma once
// Where the device is, by its address, from the geolocation service that the back end offers:
// one plain GET whose answer text the caller reads. A request is bounded by its time-out, so a
// hanging service ends as a failure rather than holding the caller.
#include <chrono>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace kit {

class GeolocationLookup {
public:
    // Set with the back end's address ("<base>/v1/geolocation"); a setting, not a constant.
    static void SetAddress(const std::string& url);
    static std::string Address();
    static void SetTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds Timeout();

    // The answer's text on a 2xx answer; nullopt when the request failed, timed out or was
    // refused (the reason is logged). Runs off the main thread, completes on it.
    static engine::Task<std::optional<std::string>> FetchAsync();
};

}  // namespace kit
