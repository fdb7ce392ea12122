#pragma once
// What a stand-in SDK is scripted to answer for each ad unit; a unit never scripted gets the
// default script. Read from any thread.
#include <map>
#include <mutex>
#include <string>

namespace platform {

template <class Script>
class UnitScripts {
public:
    void Set(const std::string& adUnitId, Script script) {
        std::lock_guard hold(lock_);
        scripts_[adUnitId] = std::move(script);
    }
    void SetDefault(Script script) {
        std::lock_guard hold(lock_);
        default_ = std::move(script);
    }
    Script Of(const std::string& adUnitId) const {
        std::lock_guard hold(lock_);
        auto found = scripts_.find(adUnitId);
        return found == scripts_.end() ? default_ : found->second;
    }
    // No unit scripted, and the default back to a default-made script.
    void Clear() {
        std::lock_guard hold(lock_);
        scripts_.clear();
        default_ = Script();
    }

private:
    mutable std::mutex lock_;
    std::map<std::string, Script> scripts_;
    Script default_{};
};

}  // namespace platform
