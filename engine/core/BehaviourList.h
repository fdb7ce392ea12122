#pragma once
// Enabled behaviours in the order they were enabled. A removal leaves a hole, so that a walk in
// progress keeps its indices and passes over what was disabled during it; Compact closes the
// holes between walks. Each behaviour keeps its slot in the list, for removal in constant time.
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
public:
    void Add(Behaviour* b, int& slot) {
        slot = static_cast<int>(items_.size());
        items_.push_back(b);
    }
    void Remove(const Behaviour* b, int& slot) {
        if (slot >= 0 && slot < static_cast<int>(items_.size()) && items_[slot] == b) {
            items_[slot] = nullptr;
            ++holes_;
        }
        slot = -1;
    }
    // `slotOf(b)` answers b's slot field for this list.
    template <class SlotOf>
    void Compact(SlotOf slotOf) {
        if (holes_ == 0) return;
        size_t w = 0;
        for (Behaviour* b : items_) {
            if (!b) continue;
            slotOf(b) = static_cast<int>(w);
            items_[w++] = b;
        }
        items_.resize(w);
        holes_ = 0;
    }
    size_t size() const { return items_.size(); }
    Behaviour* operator[](size_t i) const { return items_[i]; }
    void clear() {
        items_.clear();
        holes_ = 0;
    }

private:
    std::vector<Behaviour*> items_;
    size_t holes_ = 0;
};

}  // namespace engine
