/*
 * Keeps the notification channels and the pending reminders in file-level variables, without
 * delivering anything or checking that initialization came first.
 */
#include "platform/LocalNotifications.h"

namespace platform {
namespace {
bool initialized = false;
std::vector<LocalNotifications::Channel> channels;
std::map<int, LocalNotifications::Notification> scheduled;
int scheduleCalls = 0;
}  // namespace

bool LocalNotifications::Initialized() { return initialized; }

void LocalNotifications::Initialize(const std::vector<Channel>& given) {
    // Replaces the whole list; channels from an earlier call are not merged in.
    channels = given;
    initialized = true;
}

const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() { return channels; }

void LocalNotifications::Schedule(const Notification& notification) {
    scheduled[notification.id] = notification;
    ++scheduleCalls;
}

// Empties the pending reminders but leaves the call count, so a test can still tell that something
// was scheduled before.
void LocalNotifications::CancelAll() { scheduled.clear(); }
const std::map<int, LocalNotifications::Notification>& LocalNotifications::Scheduled() { return scheduled; }
int LocalNotifications::ScheduleCalls() { return scheduleCalls; }

void LocalNotifications::ResetForTests() {
    initialized = false;
    channels.clear();
    scheduled.clear();
    scheduleCalls = 0;
}

}  // namespace platform
