#pragma once
// Switches ad networks and formats off by device model and device memory, from two remote
// lists, without a new build. Every ad adapter asks before it starts, loads or shows. A list is
// taken once it has parsed and kept for the run; an unreadable one blocks nothing. Main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/AnalyticsParameter.h"

namespace kit {

class AdBlockHelper {
public:
    using TextGetter = std::function<std::string()>;
    using EventAction = std::function<void(const std::string&, const std::vector<EventParameter>&)>;

    static constexpr std::string_view LoggedDeviceModelKey = "isLoggedDeviceModelBefore";

    static void Init(TextGetter deviceJsonGetter, TextGetter ramJsonGetter, EventAction logFirebaseEventAction);
    static bool IsInitialized();
    // `adIndex` 0 when the caller has none; a type other than banner, inter or rewarded tests
    // only the network's "all" entries.
    static bool IsAdTypeBlocked(std::string_view adNetwork, std::string_view adType, int adIndex = 0);
    static void LogDeviceModelIfNotLoggedBefore();

    static void ResetForTests();
};

}  // namespace kit
