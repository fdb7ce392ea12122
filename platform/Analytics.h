#pragma once
// Stand-in for the phone's analytics service: events with parameters go to the
// AnalyticsRecorder, nothing leaves the process. Tests can make it fail.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "platform/AnalyticsRecorder.h"

namespace platform {

class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Analytics {
public:
    // The outcome of the service's dependency check; the numbers are the service's own.
    enum DependencyStatus : int { Available = 0, UnavailableOther = 7 };

    // Starts the service; `OnInitialized` is raised once it runs (after the configured latency).
    static void Initialize();
    static bool IsInitialized();
    static inline engine::Event<> OnInitialized;

    // Throws AnalyticsError while a failure is set.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static std::string UserProperty(std::string_view name);

    // --- test controls ---
    // A non-empty message makes every LogEvent throw it; empty clears the failure.
    static void SetFailure(std::string message);
    static void SetInitializeLatency(double seconds);

    static void ResetForTests();
};

}  // namespace platform
