#pragma once
// The bounded queue of QA messages waiting for delivery; every operation takes its lock.
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/qa/LogMessage.h"

namespace kit {

class LogBuffer {
public:
    static constexpr size_t MaxMessages = 2000;
    // A full buffer drops the message, except a remote-configuration snapshot.
    void AddMessage(std::shared_ptr<const LogMessage> message);
    std::vector<std::shared_ptr<const LogMessage>> GetAndClearSessionMessages();
    void Clear();
    size_t Count() const;

private:
    mutable std::mutex lock_;
    std::deque<std::shared_ptr<const LogMessage>> messages_;
};

}  // namespace kit
