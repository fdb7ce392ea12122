#pragma once
// Stand-in for the local-notification package: its manager's initialization with channels,
// and the reminders it keeps scheduled. A reminder scheduled under an id that is already
// pending replaces it, as the phone's alarm service does for one request code.
#include <map>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

class LocalNotifications {
public:
    struct Channel {
        std::string id, name, description;
        bool popup = false, showsBadge = false, showsLights = false, vibrates = false, highPriority = false;
        bool publicOnLockScreen = false;
        std::vector<int> vibrationPattern;
    };
    struct Notification {
        int id = 0;
        std::string title, subtitle, body, smallIcon, largeIcon, channelId;
        engine::DateTime deliveryTime;
        bool autoCancel = false;
        bool reschedule = false;  // kept across a reboot of the phone
        int badgeNumber = 0;
    };

    static bool Initialized();
    static void Initialize(const std::vector<Channel>& channels);
    static const std::vector<Channel>& Channels();

    static void Schedule(const Notification& notification);
    static void CancelAll();
    // Pending reminders by id.
    static const std::map<int, Notification>& Scheduled();
    // How many times anything was scheduled (a replacement counts too).
    static int ScheduleCalls();

    static void ResetForTests();
};

}  // namespace platform
