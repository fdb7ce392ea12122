#pragma once
// The replaceable analytics hooks and names of the user segmentation, one instance a process;
// the game's applier may overwrite any of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/analytics/AnalyticsParameter.h"

namespace kit {

class ZelvoUserSegmentationConfig;

class IZelvoUserSegmentationConfigApplier {
public:
    virtual ~IZelvoUserSegmentationConfigApplier() = default;
    virtual void Apply(ZelvoUserSegmentationConfig& config) = 0;
};

class ZelvoUserSegmentationConfig {
public:
    std::string AdjustAttributionLoggedPPKey = "AttributionLogged";
    std::function<bool()> IsFirebaseInitialized;
    std::function<void(std::function<void()>)> SubscribeFirebaseInitialized;
    std::function<void(const std::string&, const std::vector<EventParameter>&)> FirebaseLogEventWithParameters;
    std::function<void(const std::string&)> FirebaseLogEvent;
    std::string AttributionCustomEventNamePrefix = "c_adj_";
    std::string AttributionParametricEventName = "c_adjust_attribution";
    std::function<bool()> IsFirebaseRemoteConfigInitialized;
    std::function<void(std::function<void()>)> SubscribeFirebaseRemoteConfigInitialized;
    std::function<engine::Task<bool>()> FetchRemoteConfigAsync;
    std::function<bool()> IsUserPropertySet;
    std::function<void(const std::string&, const std::string&)> FirebaseSetUserProperty;
    std::string UserNetworkPropertyKey = "user_network";
    std::string UserCampaignPropertyKey = "user_campaign";

    // Made on the first call with the kit's hooks, and handed to the applier when one is set.
    static ZelvoUserSegmentationConfig& CreateInstance();
    static ZelvoUserSegmentationConfig* Instance();
    // Stores the applier (not owned) and applies it at once when the instance exists.
    static void Configure(IZelvoUserSegmentationConfigApplier* applier);
    void ApplyOverridesIfAny();

    static void ResetForTests();

private:
    ZelvoUserSegmentationConfig();
};

}  // namespace kit
