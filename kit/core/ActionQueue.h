#pragma once
// A lock-free queue of actions for many producers and one consumer (an intrusive list after
// Vyukov): a push is one exchange and one store, a pop touches only the consumer's end.
#include <atomic>
#include <cstddef>
#include <functional>

namespace kit {

class ActionQueue {
public:
    using Action = std::function<void()>;

    ActionQueue();
    ~ActionQueue();
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Any thread.
    void Push(Action action);
    // Consumer only. False when the queue is empty, or when the next action is still being
    // linked in by its producer (it is taken at a later pop).
    bool TryPop(Action& out);
    // Pushes completed so far; the consumer reads it to bound one drain.
    size_t PushedCount() const { return pushed_.load(std::memory_order_acquire); }
    size_t PoppedCount() const { return popped_; }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        Action action;
    };
    std::atomic<Node*> head_;  // the producers' end
    Node* tail_;               // the consumer's end, a node already taken
    std::atomic<size_t> pushed_{0};
    size_t popped_ = 0;
};

}  // namespace kit
