/*
 * Routes text messages to receivers by object name: Send queues a task for the main thread, and
 * that task looks the name up only when it runs.
 */
#include "platform/PluginMessages.h"

#include <map>
#include <mutex>

#include "engine/tasks/MainThreadDispatcher.h"

namespace platform {
namespace {

struct Listening {
    int id;
    PluginMessages::Receiver receiver;
};

std::mutex lock;
std::map<std::string, Listening>& Receivers() {
    static std::map<std::string, Listening> receivers;
    return receivers;
}
int nextId = 1;

}  // namespace

int PluginMessages::Listen(const std::string& objectName, Receiver receiver) {
    std::lock_guard guard(lock);
    const int id = nextId++;
    Receivers()[objectName] = {id, std::move(receiver)};
    return id;
}

// Matching by id rather than by name means that a replaced listener, stopping late, doesn't remove
// its successor.
void PluginMessages::Stop(int id) {
    std::lock_guard guard(lock);
    std::erase_if(Receivers(), [id](const auto& entry) { return entry.second.id == id; });
}

void PluginMessages::Send(const std::string& objectName, const std::string& method, const std::string& argument) {
    engine::MainThreadDispatcher::Post([objectName, method, argument] {
        Receiver receiver;
        {
            std::lock_guard guard(lock);
            auto it = Receivers().find(objectName);
            if (it == Receivers().end()) return;
            // The receiver is copied out and called after the lock is released. It may then call
            // Listen or Stop, which take the same non-recursive mutex, and may even remove itself
            // while running.
            receiver = it->second.receiver;
        }
        receiver(method, argument);
    });
}

void PluginMessages::ResetForTests() {
    std::lock_guard guard(lock);
    Receivers().clear();
}

}  // namespace platform
