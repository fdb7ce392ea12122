/*
 * Plays the part of the device in memory: it records opened addresses, shares and settings visits,
 * and reports whatever facts were set. A permission request is parked with its callback until
 * AnswerPermissionRequest settles it, or is settled inside the request itself when an automatic
 * answer is set. The state is plain file-level variables without locking, which ResetForTests puts
 * back to their defaults one by one.
 */
#include "platform/AndroidDevice.h"

#include <stdexcept>

#include "engine/io/Application.h"

namespace platform {
namespace {
int sdkInt = AndroidDevice::DefaultSdkInt;
bool notificationsGranted = false;
int notificationSettingsOpened = 0;
std::vector<std::string> openedUrls;
std::vector<AndroidDevice::SharedText> sharedTexts;
std::set<std::string> features;
bool featureQueryFails = false;
std::optional<engine::Rect> safeArea;
// Empty means that no request is pending; AnswerPermissionRequest relies on this to ignore an
// answer nobody is waiting for.
std::string pendingPermission;
std::function<void(AndroidDevice::PermissionAnswer)> pendingAnswer;
std::optional<AndroidDevice::PermissionAnswer> autoAnswer;
int permissionRequests = 0;
constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";
}  // namespace

int AndroidDevice::SdkInt() { return sdkInt; }
void AndroidDevice::SetSdkInt(int level) { sdkInt = level; }
void AndroidDevice::OpenUrl(const std::string& address) { openedUrls.push_back(address); }
void AndroidDevice::Share(const std::string& text, const std::string& title) { sharedTexts.push_back({text, title}); }
bool AndroidDevice::NotificationPermissionGranted() { return notificationsGranted; }
void AndroidDevice::SetNotificationPermissionGranted(bool granted) { notificationsGranted = granted; }
void AndroidDevice::OpenAppNotificationSettings() { ++notificationSettingsOpened; }
void AndroidDevice::RequestPermission(const std::string& permission, std::function<void(PermissionAnswer)> answered) {
    ++permissionRequests;
    // Overwrites a request still waiting, whose callback is then dropped without being called.
    pendingPermission = permission;
    pendingAnswer = std::move(answered);
    // Must follow the two assignments, since the answer is delivered from the pending fields. The
    // callback then runs before RequestPermission returns.
    if (autoAnswer) AnswerPermissionRequest(*autoAnswer);
}
const std::string& AndroidDevice::PendingPermissionRequest() { return pendingPermission; }
int AndroidDevice::PermissionRequests() { return permissionRequests; }
void AndroidDevice::AnswerPermissionRequest(PermissionAnswer answer) {
    if (pendingPermission.empty()) return;
    // Only this permission changes the remembered grant, and either kind of denial turns an
    // earlier grant off.
    if (pendingPermission == PostNotifications) notificationsGranted = answer == PermissionAnswer::Granted;
    // The callback is moved out and the pending fields are emptied before it runs. It may request
    // another permission straight away; clearing afterwards would wipe that new request.
    auto answered = std::move(pendingAnswer);
    pendingPermission.clear();
    pendingAnswer = nullptr;
    if (answered) answered(answer);
}
void AndroidDevice::SetPermissionAutoAnswer(std::optional<PermissionAnswer> answer) { autoAnswer = answer; }
bool AndroidDevice::HasSystemFeature(const std::string& feature) {
    // A scripted failure throws before the lookup, so it hides features that are set as well as
    // those that are not.
    if (featureQueryFails) throw std::runtime_error("the package manager is not reachable");
    return features.count(feature) > 0;
}
void AndroidDevice::SetSystemFeature(const std::string& feature, bool present) {
    if (present) features.insert(feature);
    else features.erase(feature);
}
engine::Rect AndroidDevice::SafeArea() {
    // Without an override the screen size is read at each call, so the area follows a resize.
    return safeArea.value_or(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
}
void AndroidDevice::SetSafeArea(std::optional<engine::Rect> area) { safeArea = area; }
void AndroidDevice::SetSystemFeatureQueryFails(bool fails) { featureQueryFails = fails; }
const std::vector<std::string>& AndroidDevice::OpenedUrls() { return openedUrls; }
const std::vector<AndroidDevice::SharedText>& AndroidDevice::SharedTexts() { return sharedTexts; }
int AndroidDevice::NotificationSettingsOpened() { return notificationSettingsOpened; }
// A new file-level variable needs its own line here, or its value leaks into the next test. A
// pending request is discarded without an answer.
void AndroidDevice::ResetForTests() {
    sdkInt = DefaultSdkInt;
    notificationsGranted = false;
    notificationSettingsOpened = 0;
    openedUrls.clear();
    sharedTexts.clear();
    features.clear();
    featureQueryFails = false;
    safeArea.reset();
    pendingPermission.clear();
    pendingAnswer = nullptr;
    autoAnswer.reset();
    permissionRequests = 0;
}

}  // namespace platform
