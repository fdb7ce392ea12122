#pragma once
// The kit's static events: handlers may be added and removed from any thread; raising calls a
// snapshot of the handlers in subscription order. A handler added twice runs twice.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace kit {

template <class... Args>
class KitEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Add(Handler handler) {
        std::lock_guard lock(mutex_);
        Id id = nextId_++;
        auto next = std::make_shared<List>(*slots_);
        next->push_back({id, std::move(handler)});
        slots_ = std::move(next);
        return id;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*slots_);
        std::erase_if(*next, [id](const Slot& s) { return s.id == id; });
        slots_ = std::move(next);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        slots_ = std::make_shared<List>();
    }
    size_t Count() const { return Snapshot()->size(); }

    // A handler's exception reaches the raiser and stops the handlers after it.
    void Invoke(Args... args) const {
        // Held for the whole loop: a handler may remove itself (and its captures) meanwhile.
        std::shared_ptr<const List> snapshot = Snapshot();
        for (const Slot& s : *snapshot) s.handler(args...);
    }
    // Each handler on its own: an exception is logged as "<what> handler failed: <message>"
    // and the others still run.
    void InvokeEach(std::string_view what, Args... args) const {
        std::shared_ptr<const List> snapshot = Snapshot();
        for (const Slot& s : *snapshot) {
            try {
                s.handler(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(what) + " handler failed: " + e.what());
            } catch (...) {
                engine::Log::Error(std::string(what) + " handler failed: unknown error");
            }
        }
    }

private:
    struct Slot {
        Id id;
        Handler handler;
    };
    using List = std::vector<Slot>;
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return slots_;
    }
    mutable std::mutex mutex_;
    std::shared_ptr<const List> slots_ = std::make_shared<List>();
    Id nextId_ = 1;
};

}  // namespace kit
