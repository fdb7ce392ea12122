#pragma once
// Stand-in for the phone's analytics service: events with parameters go to the
// AnalyticsRecorder, nothing leaves the process. Tests can make it fail.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // The four consent types of the SDK's consent mode, granted or denied.
    enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
    static void SetConsent(const std::vector<std::pair<ConsentType, bool>>& consent);
    static bool ConsentGranted(ConsentType type);  // false until set
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();        // true by default
    // Clears the analytics data kept for this device and starts a new app instance id; throws
    // while a reset failure is set.
    static void ResetAnalyticsData();

    // --- test controls ---
    // Every consent, collection and user-property call, in order ("SetConsent(1,1,0,0)", ...).
    static std::vector<std::string> Calls();
    // A non-empty message makes every LogEvent throw it; empty clears the failure.
    static void SetFailure(std::string message);
    static void SetInitializeLatency(double seconds);
    static void SetResetFailure(std::string message);

    static void ResetForTests();
};

}  // namespace platform
