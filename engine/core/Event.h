#pragma once
// Multicast events. Listeners may be added or removed while the event is being raised: a
// listener added then is not called until the next raise, one removed then is not called.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id AddListener(Listener fn) {
        Id id = nextId_++;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(fn), true}));
        return id;
    }
    Id operator+=(Listener fn) { return AddListener(std::move(fn)); }
    void RemoveListener(Id id) {
        for (auto& s : slots_)
            if (s->id == id) s->live = false;
        std::erase_if(slots_, [id](const auto& s) { return s->id == id; });
    }
    void RemoveAllListeners() {
        for (auto& s : slots_) s->live = false;
        slots_.clear();
    }
    size_t listenerCount() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // Replaces this event's listeners with a copy of each of the other's.
    void CopyListenersFrom(const Event& o) {
        if (this == &o) return;
        RemoveAllListeners();
        for (auto& s : o.slots_) AddListener(s->fn);
    }

    // Exceptions from a listener propagate to the raiser, as in the engine the Parts assume;
    // the engine's own call boundary catches and logs them.
    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (s->live) s->fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        Id id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    Id nextId_ = 1;
};

}  // namespace engine
