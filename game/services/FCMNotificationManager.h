#pragma once
// The push topic subscription. This is the least the game needs: InitFCM2 follows the in-game
// switch; the push service's handlers and permission request come with the notifications work.
#include <string_view>

namespace game {

class FCMNotificationManager {
public:
    static constexpr std::string_view Topic = "main";

    // With the in-game switch off: unsubscribes and stops. Otherwise subscribes the topic.
    static void InitFCM2();
    static void FCMSubscribe();
    static void FCMUnSubscribe();
    static bool IsSubscribed();

    static void ResetForTests();
};

}  // namespace game
