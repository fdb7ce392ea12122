#include "kit/core/ActionQueue.h"

#include <utility>

namespace kit {

ActionQueue::ActionQueue() {
    Node* stub = new Node();
    head_.store(stub, std::memory_order_relaxed);
    tail_ = stub;
}

ActionQueue::~ActionQueue() {
    Node* n = tail_;
    while (n) {
        Node* next = n->next.load(std::memory_order_acquire);
        delete n;
        n = next;
    }
}

void ActionQueue::Push(Action action) {
    Node* node = new Node();
    node->action = std::move(action);
    Node* prev = head_.exchange(node, std::memory_order_acq_rel);
    prev->next.store(node, std::memory_order_release);
    pushed_.fetch_add(1, std::memory_order_release);
}

bool ActionQueue::TryPop(Action& out) {
    Node* next = tail_->next.load(std::memory_order_acquire);
    if (!next) return false;
    out = std::move(next->action);
    delete tail_;
    tail_ = next;
    ++popped_;
    return true;
}

}  // namespace kit
