#pragma once
// The push topic subscription: subscribed while the in-game notification switch is on and
// the push service is usable; what arrives is only logged.
#include <map>
#include <string>
#include <string_view>

namespace game {

class FCMNotificationManager {
public:
    static constexpr std::string_view Topic = "main";

    struct Message {
        std::string from, link, title, body, androidChannelId;
        bool hasNotification = false, hasAndroid = false;
        std::map<std::string, std::string> data;
    };

    // With the in-game switch off: unsubscribes and stops. Otherwise attaches the handlers
    // once, subscribes the topic and asks the push service for its permission.
    static void InitFCM2();
    // The service's dependencies are available and the notification permission was decided.
    static bool IsMessagingReady();
    static void FCMSubscribe();
    static void FCMUnSubscribe();
    static bool IsSubscribed();

    static void OnMessageReceived(const Message& message);
    static void OnTokenReceived(const std::string& token);

    static void ResetForTests();
};

}  // namespace game
