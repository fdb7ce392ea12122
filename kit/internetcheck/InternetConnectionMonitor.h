#pragma once
// Decides whether the device is online: the device's reachability, optionally confirmed by a
// request to a connectivity-check endpoint, spaced out while connected and backed off after
// failures. Main thread only; the request is polled.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kit/internetcheck/InternetCheckConfig.h"
#include "kit/internetcheck/InternetProbe.h"

namespace kit::internetcheck {

class InternetConnectionMonitor {
public:
    using StatusHandler = std::function<void(ConnectionStatus)>;
    static constexpr double MaxFailureBackoffSeconds = 30;

    // Replaceable for tests; Reset puts the platform's back.
    static std::function<bool()> ReachabilityProbe;
    static std::function<std::unique_ptr<IInternetProbe>(const std::string& url, int timeoutSeconds)> ProbeFactory;
    static std::function<double()> TimeProvider;

    static void Configure(const InternetCheckConfig& config);
    static void Tick();
    static void ForceCheck();
    static void PumpPendingProbe();
    static bool IsProbeInFlight();
    static ConnectionStatus Status();
    // Raised on a change only / after every decision. Answer ids for removal.
    static int AddStatusChanged(StatusHandler handler);
    static int AddCheckCompleted(StatusHandler handler);
    static void RemoveHandler(int id);
    static void Reset();

    // The spacing before the next request may start, from the last one's end.
    static double MinimumSpacingSeconds();
    static int ConsecutiveFailures();

private:
    static void DropPendingProbe();
    static void CompleteEvaluation(ConnectionStatus status);
};

}  // namespace kit::internetcheck
