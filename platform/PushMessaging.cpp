/*
 * Keeps topic subscriptions in a set and answers each request before it returns, with the scripted
 * failure text, where empty means success.
 */
#include "platform/PushMessaging.h"

namespace platform {
namespace {
std::set<std::string> topics;
std::string failure;
int permissionRequests = 0;
}  // namespace

void PushMessaging::SubscribeAsync(const std::string& topic, std::function<void(const std::string&)> done) {
    // With a failure set the topics stay as they were. Subscribing twice to a topic keeps one
    // entry, since it is a set.
    if (failure.empty()) topics.insert(topic);
    if (done) done(failure);
}

void PushMessaging::UnsubscribeAsync(const std::string& topic, std::function<void(const std::string&)> done) {
    if (failure.empty()) topics.erase(topic);
    if (done) done(failure);
}

void PushMessaging::RequestPermissionAsync(std::function<void()> done) {
    // Counted with or without a callback; the scripted failure plays no part here.
    ++permissionRequests;
    if (done) done();
}

const std::set<std::string>& PushMessaging::Topics() { return topics; }
void PushMessaging::SetFailure(const std::string& error) { failure = error; }
int PushMessaging::PermissionRequests() { return permissionRequests; }

void PushMessaging::ResetForTests() {
    topics.clear();
    failure.clear();
    permissionRequests = 0;
}

}  // namespace platform
