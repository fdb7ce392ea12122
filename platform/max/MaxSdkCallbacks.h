#pragma once
// The MAX SDK's notices for one ad format; each list may hold several handlers. The stand-in
// calls them on the thread its script names (the real SDK uses the main thread for these).
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/max/MaxAdInfo.h"
#include "platform/max/MaxErrorInfo.h"

namespace platform::max {

template <class... Args>
class MaxNotice {
public:
    using Handler = std::function<void(Args...)>;
    // Handles start at 1 and are not reused, even after Clear, so an old handle cannot remove a
    // newer handler.
    int Add(Handler handler) {
        std::lock_guard hold(lock_);
        handlers_[next_] = std::move(handler);
        return next_++;
    }
    void Remove(int handle) {
        std::lock_guard hold(lock_);
        handlers_.erase(handle);
    }
    // Calls a copy of the list, so handlers may add, remove or clear without locking up. A handler
    // removed during a raise can still be called in that round, and one added waits for the next.
    void Raise(Args... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard hold(lock_);
            for (const auto& [handle, handler] : handlers_) copy.push_back(handler);
        }
        for (const Handler& handler : copy)
            if (handler) handler(args...);
    }
    size_t Count() const {
        std::lock_guard hold(lock_);
        return handlers_.size();
    }
    void Clear() {
        std::lock_guard hold(lock_);
        handlers_.clear();
    }

private:
    mutable std::mutex lock_;
    std::map<int, Handler> handlers_;
    int next_ = 1;
};

struct MaxReward {
    std::string Label = "coins";
    int Amount = 1;
};

struct MaxSdkCallbacks {
    MaxNotice<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    MaxNotice<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    MaxNotice<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    MaxNotice<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    MaxNotice<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    MaxNotice<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    MaxNotice<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    MaxNotice<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;

    void Clear() {
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdDisplayedEvent.Clear();
        OnAdDisplayFailedEvent.Clear();
        OnAdHiddenEvent.Clear();
        OnAdClickedEvent.Clear();
        OnAdRevenuePaidEvent.Clear();
        OnAdReceivedRewardEvent.Clear();
    }
};

}  // namespace platform::max
