#pragma once
// A lock-free queue of actions for many producers and one consumer (an intrusive list after
// Vyukov): a push is one exchange and one store, a pop touches only the consumer's end, so
// producers share nothing but the head. Nodes come from blocks that each producer thread
// carves up alone, so a push rarely reaches the allocator; the consumer hands every taken node
// back, and the last one handed back frees its block.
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
    // Consumer only: takes the oldest action, if any is fully linked in.
    bool TryPop(Action& out);
    // Consumer only: runs, in order, the actions pushed before the call (as far as their
    // producers have linked them in); what is pushed meanwhile waits for the next call. An
    // exception from an action leaves through here, the rest staying queued.
    void RunPushedSoFar();
    // Consumer only: the actions linked in and not taken.
    size_t Count() const;

    struct Node;

private:
    std::atomic<Node*> head_;  // the producers' end
    Node* tail_;               // the consumer's end, a node already taken
};

}  // namespace kit
