/*
 * Holds messages in arrival order and hands them over as one batch, emptying itself under the same
 * lock, so a concurrent add lands in this batch or the next.
 */
#include "kit/qa/LogBuffer.h"

#include "kit/qa/RemoteConfigSnapshotMessage.h"

namespace kit {

void LogBuffer::AddMessage(std::shared_ptr<const LogMessage> message) {
    if (!message) return;
    const bool snapshot = dynamic_cast<const RemoteConfigSnapshotMessage*>(message.get()) != nullptr;
    std::lock_guard lock(lock_);
    // At 2000 held messages an ordinary one is discarded, while a snapshot still becomes the
    // 2001st.
    if (messages_.size() < MaxMessages || snapshot) messages_.push_back(std::move(message));
}

std::vector<std::shared_ptr<const LogMessage>> LogBuffer::GetAndClearSessionMessages() {
    std::lock_guard lock(lock_);
    std::vector<std::shared_ptr<const LogMessage>> out(messages_.begin(), messages_.end());
    messages_.clear();
    return out;
}

void LogBuffer::Clear() {
    std::lock_guard lock(lock_);
    messages_.clear();
}

size_t LogBuffer::Count() const {
    std::lock_guard lock(lock_);
    return messages_.size();
}

}  // namespace kit
