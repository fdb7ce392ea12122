#pragma once
// Stand-in for Nefta's wrapper around MAX: its logging and consent switches, its start with the
// Nefta app id (answering the Nefta user id), and per format a logic over ad units A and B that
// loads, tells readiness and shows by the A id. An optimized logic loads B, and then A, until one
// fills (its own retries are left out); a plain one loads A. Loads and shows go through the MAX
// stand-in, so its scripts and callbacks apply. Calls are logged like the MAX stand-in's.
#include <functional>
#include <string>
#include <vector>

namespace platform::max {

class NeftaMaxWrapper {
public:
    enum class Format { Interstitial, Rewarded };

    static void EnableLogging(bool enabled);
    static void SetHasUserConsent(bool consent);
    static void Init(const std::string& appId, std::function<void(const std::string& nuid)> onInitialized);
    // A logic runs optimized only when asked to and both ids are set.
    static void InitLogic(Format format, bool optimized, const std::string& adUnitA, const std::string& adUnitB);
    static bool IsOptimized(Format format);
    static void Load(Format format, const std::string& adUnitA);
    static bool IsReady(Format format, const std::string& adUnitA);
    static void Show(Format format, const std::string& adUnitA);

    static std::vector<std::string> Calls();
    static int InitCount();
    static void ResetForTests();
};

}  // namespace platform::max
