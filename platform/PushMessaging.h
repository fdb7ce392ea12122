#pragma once
// Stand-in for the push-messaging service: topic subscriptions and its permission request.
// Answers come through the callback at once; a scripted failure answers with its error text.
#include <functional>
#include <set>
#include <string>

namespace platform {

class PushMessaging {
public:
    // `done` gets an empty text on success, else the error.
    static void SubscribeAsync(const std::string& topic, std::function<void(const std::string&)> done);
    static void UnsubscribeAsync(const std::string& topic, std::function<void(const std::string&)> done);
    static void RequestPermissionAsync(std::function<void()> done);

    // --- test controls ---
    static const std::set<std::string>& Topics();
    static void SetFailure(const std::string& error);  // empty: calls succeed
    static int PermissionRequests();
    static void ResetForTests();
};

}  // namespace platform
