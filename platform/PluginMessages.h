#pragma once
// The engine's message-by-object-name mechanism as the phone's plug-ins use it: a plug-in names a
// scene object, an operation and one text argument, and the engine calls that operation on the
// object's components in a later frame, on the main thread. Safe to send from any thread.
#include <functional>
#include <string>

namespace platform {

class PluginMessages {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& argument)>;

    // The receiver of messages to `objectName`; a later one for the same name replaces it.
    static int Listen(const std::string& objectName, Receiver receiver);
    // Removes the receiver `id` (if it is still the one listening).
    static void Stop(int id);
    // Queues the message for the main thread; a message to a name nobody listens to is dropped
    // there, as the engine drops a message to a missing object.
    static void Send(const std::string& objectName, const std::string& method, const std::string& argument);
    static void ResetForTests();
};

}  // namespace platform
