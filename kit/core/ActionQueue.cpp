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
}

bool ActionQueue::TryPop(Action& out) {
    Node* next = tail_->next.load(std::memory_order_acquire);
    if (!next) return false;
    out = std::move(next->action);
    delete tail_;
    tail_ = next;
    return true;
}

void ActionQueue::RunPushedSoFar() {
    // The newest node exchanged so far marks the end of this run; a node it points to is
    // never freed before the consumer has taken it.
    Node* last = head_.load(std::memory_order_acquire);
    Action action;
    while (tail_ != last && TryPop(action)) {
        Action run = std::move(action);
        action = nullptr;
        run();
    }
}

size_t ActionQueue::Count() const {
    size_t n = 0;
    for (Node* p = tail_->next.load(std::memory_order_acquire); p; p = p->next.load(std::memory_order_acquire)) ++n;
    return n;
}

}  // namespace kit
