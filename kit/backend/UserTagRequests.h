#pragma once
// The player's tag on the back end, read and written off the main thread: each request makes a
// new user-tag client with the account's current access token. A failure fails the task (no
// account yet, the back end's error, a time-out).
#include <string>

#include "engine/tasks/Task.h"

namespace kit {

class UserTagRequests {
public:
    // The stored tag; empty when the record has none.
    static engine::Task<std::string> ReadAsync();
    // The back end's answer text is not needed.
    static engine::Task<> SaveAsync(std::string tag, std::string company);
};

}  // namespace kit
