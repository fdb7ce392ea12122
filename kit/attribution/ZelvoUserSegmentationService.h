#pragma once
// Turns the first attribution of an install into analytics data once: the network and
// campaign user properties, a custom event named after the network and a parametric event;
// then makes sure remote configuration is fetched again once the user property counts, so that
// segment-dependent values reach the game. Main thread.
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "kit/attribution/AdjustAdapter.h"
#include "kit/attribution/ZelvoUserSegmentationConfig.h"

namespace kit {

class ZelvoUserSegmentationService {
public:
    static constexpr std::string_view AdjustPpKeyAttributionLogged = "AttributionLogged";
    static constexpr size_t MaxFirebaseUserPropertyValueLength = 36;
    static constexpr size_t MaxFirebaseEventNameLength = 40;
    static constexpr size_t MaxFirebaseEventParameterValueLength = 100;

    static void Init(ZelvoUserSegmentationConfig& config);
    static bool IsAttributionLoggedToFirebase();
    static void SetAttributionLogged(bool value);
    static std::vector<EventParameter> GetAttributionParameters(const AdjustAttribution& attribution,
                                                                const std::string& oldNetworkInfo = "",
                                                                const std::string& oldCampaignInfo = "",
                                                                const std::string& oldTrackerNameInfo = "");
    static std::string TruncateForFirebase(const std::string& value, size_t maxLength);
    static engine::Task<> TryFetchWithRetryAsync(int maxRetry);

    static void ResetForTests();

private:
    static void OnAttributionFetched(const AdjustAttribution& attribution);
    static void OnAttributionChanged(const std::optional<AdjustAttribution>& attribution);
    static void SendFirebaseEventAndUserProperty(const AdjustAttribution& attribution);
    static void WaitFirebaseThen(std::function<void()> onReady);
    static void WaitFirebaseRemoteConfigThen(std::function<void()> onReady);
    static void OnFirebaseRemoteConfigReady();
};

}  // namespace kit
