#pragma once
// Between the Firebase service and the analytics SDK: turns the kit's loose parameters into SDK
// parameters, sets consent, collection and user properties, and writes the check-list lines.
// Writes through the kit's logger.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/AnalyticsParameter.h"
#include "kit/analytics/FirebaseEventKeys.h"

namespace kit {

class FirebaseAnalyticsAdapter {
public:
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::span<const SdkParameter> parameters);
    void LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters);
    void LogEvent(FirebaseEventKeys key, const std::vector<EventParameter>& parameters);
    void LogEvent(std::string_view eventName, const std::map<std::string, RemoteValue>& parameters);

    // Throws what the SDK throws; the service catches it.
    void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    void SetCollectionEnabled(bool enabled);
    void SetUserProperty(std::string_view propertyName, std::string_view value);

    static SdkParameter ToSdkParameter(const EventParameter& p);
};

}  // namespace kit
