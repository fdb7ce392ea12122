#pragma once
// Stand-in for the Amazon Publisher Services SDK's start and switches: initialise with the app
// id (it reports itself initialised after a scripted wait on real time, or never), the MRAID
// policy and versions, the ad-network information, test mode and logging. Calls are logged.
#include <string>
#include <vector>

namespace platform::aps {

class AmazonAds {
public:
    enum class MraidPolicy { Auto, Custom };
    enum class AdNetwork { Max, Admob, Other };

    static void Initialize(const std::string& appId);
    static bool IsInitialized();
    static void SetMRAIDPolicy(MraidPolicy policy);
    static void SetAdNetworkInfo(AdNetwork network);
    static void SetMRAIDSupportedVersions(const std::vector<std::string>& versions);
    static void EnableTesting(bool enabled);
    static void EnableLogging(bool enabled);

    // --- what was asked ---
    static std::vector<std::string> Calls();
    static int CountCalls(const std::string& prefix);
    static void Record(std::string call);

    // --- test controls ---
    // Seconds of real time from Initialize until it reports itself initialised; negative: never.
    static void SetInitializationDelay(double seconds);
    static void ResetForTests();
};

}  // namespace platform::aps
