/*
 * Keeps an ordered list of call lines behind one mutex, and readers get a copy, so they can walk
 * it while other threads go on recording.
 */
#include "platform/CallLog.h"

#include <algorithm>

namespace platform {

void CallLog::Record(std::string call) {
    std::lock_guard hold(lock_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> CallLog::Calls() const {
    std::lock_guard hold(lock_);
    return calls_;
}

int CallLog::Count(const std::string& prefix) const {
    std::lock_guard hold(lock_);
    // rfind from position 0 can match only at the start of the line; an empty prefix counts every
    // call.
    return int(std::count_if(calls_.begin(), calls_.end(), [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

void CallLog::Clear() {
    std::lock_guard hold(lock_);
    calls_.clear();
}

}  // namespace platform
