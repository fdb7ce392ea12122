#pragma once
// Ad-event analytics over the back-end facade: the event log and the QA session of ZelvoApi.
// The ad service starts it when it starts its mediation (ZelvoAdService::Hooks::startAdAnalytics,
// registered here); the service readies itself once the facade has created its services.
#include "kit/ads/AdAnalyticsBackend.h"

namespace kit {

class AdAnalyticsFacade {
public:
    static AdAnalyticsBackend Backend();
    // Sets the acquisition context and the facade as the back end, then readies the analytics
    // as soon as the facade's services exist (at once when they already do).
    static void Start();
};

}  // namespace kit
