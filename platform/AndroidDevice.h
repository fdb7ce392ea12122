#pragma once
// Stand-in for the Android facts and system features the game asks the system for: opening an
// address outside the game (a web or store page, an app intent, a mail draft), the share
// sheet, and the notification permission with the app's notification settings page. It
// records what it was asked; leaving the app and coming back are the engine's pause and
// resume, which tests drive.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace platform {

class AndroidDevice {
public:
    static constexpr int DefaultSdkInt = 34;

    struct SharedText {
        std::string text, title;
        bool operator==(const SharedText&) const = default;
    };

    // The device's API level.
    static int SdkInt();

    // Opens an address outside the game; the stand-in only records it.
    static void OpenUrl(const std::string& address);
    // Opens the system share sheet with a text and a title.
    static void Share(const std::string& text, const std::string& title);
    // Whether the system lets the app post notifications (asked for from API level 33).
    static bool NotificationPermissionGranted();
    // Opens the system's notification settings page of the app.
    static void OpenAppNotificationSettings();
    enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };
    // Shows the system's permission dialog; `answered` gets the player's choice (a grant of the
    // notification permission is remembered by the system). Until the dialog is answered the
    // request stays pending; a newer request replaces it.
    static void RequestPermission(const std::string& permission, std::function<void(PermissionAnswer)> answered);
    // Whether the system reports a feature of the device (the package manager's
    // hasSystemFeature); throws std::runtime_error while the system is scripted to fail.
    static bool HasSystemFeature(const std::string& feature);
    // The part of the screen free of cut-outs, in pixels from the bottom left: the whole
    // screen unless a test sets one.
    static engine::Rect SafeArea();
    static void SetSafeArea(std::optional<engine::Rect> area);

    // --- test controls ---
    static void SetSdkInt(int level);
    static void SetNotificationPermissionGranted(bool granted);
    // The device's system features: the desktop window reports the desktop-class runtime's.
    static void SetSystemFeature(const std::string& feature, bool present);
    static void SetSystemFeatureQueryFails(bool fails);
    static const std::vector<std::string>& OpenedUrls();
    static const std::vector<SharedText>& SharedTexts();
    static int NotificationSettingsOpened();
    // The pending dialog's permission (empty: none), and the player's answer to it.
    static const std::string& PendingPermissionRequest();
    static int PermissionRequests();
    static void AnswerPermissionRequest(PermissionAnswer answer);
    // Answers every later dialog at once (nullopt: dialogs wait for AnswerPermissionRequest).
    static void SetPermissionAutoAnswer(std::optional<PermissionAnswer> answer);
    static void ResetForTests();
};

}  // namespace platform
