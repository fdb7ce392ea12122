#include "kit/core/ActionQueue.h"

#include <utility>

namespace kit {
namespace {

struct NodeBlock;

}  // namespace

struct ActionQueue::Node {
    std::atomic<Node*> next{nullptr};
    Action action;
    NodeBlock* block = nullptr;
};

namespace {

constexpr int kNodesPerBlock = 64;

// Nodes handed out by one producer thread; freed when every node has been handed back.
struct NodeBlock {
    ActionQueue::Node nodes[kNodesPerBlock];
    std::atomic<int> outstanding{kNodesPerBlock};

    NodeBlock() {
        for (auto& n : nodes) n.block = this;
    }
    void Release(int count) {
        if (outstanding.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
    }
};

// The block a thread is carving up; at thread exit its unused nodes are handed back.
struct ThreadNodes {
    NodeBlock* block = nullptr;
    int used = 0;

    ActionQueue::Node* Take() {
        if (!block || used == kNodesPerBlock) {
            block = new NodeBlock();
            used = 0;
        }
        return &block->nodes[used++];
    }
    ~ThreadNodes() {
        if (block && used < kNodesPerBlock) block->Release(kNodesPerBlock - used);
    }
};

ActionQueue::Node* NewNode() {
    thread_local ThreadNodes nodes;
    return nodes.Take();
}

void FreeNode(ActionQueue::Node* node) {
    node->action = nullptr;
    if (node->block) node->block->Release(1);
    else delete node;
}

}  // namespace

ActionQueue::ActionQueue() {
    Node* stub = new Node();
    head_.store(stub, std::memory_order_relaxed);
    tail_ = stub;
}

ActionQueue::~ActionQueue() {
    Node* n = tail_;
    while (n) {
        Node* next = n->next.load(std::memory_order_acquire);
        FreeNode(n);
        n = next;
    }
}

void ActionQueue::Push(Action action) {
    Node* node = NewNode();
    node->action = std::move(action);
    node->next.store(nullptr, std::memory_order_relaxed);
    Node* prev = head_.exchange(node, std::memory_order_acq_rel);
    prev->next.store(node, std::memory_order_release);
}

bool ActionQueue::TryPop(Action& out) {
    Node* next = tail_->next.load(std::memory_order_acquire);
    if (!next) return false;
    out = std::move(next->action);
    FreeNode(tail_);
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
