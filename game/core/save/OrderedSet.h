#pragma once
// A set that iterates in the order its elements were added, as the save record lists them.
// Small sets (most of a record's: hints of one level, costumes of one pet) are searched
// directly, and sets of a few plain values (integers) keep them inside the set, so that
// reading a record does not allocate once per level's hints; a hash index is kept only once
// a set grows past a few elements, so that adding n elements takes time linear in n however
// large the set grows (a save may hold many flags).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/save/FlatIndex.h"

namespace game {

template <class T>
class OrderedSet {
public:
    using const_iterator = typename std::span<const T>::iterator;
    static constexpr size_t IndexFrom = 16;
    // Elements kept inside the set before they move to the heap (none for text and the like).
    static constexpr size_t InlineCapacity = std::is_trivially_copyable_v<T> && sizeof(T) <= 8 ? 4 : 0;

    // Provided, not defaulted: a value-initialised set (a new map entry) is then not cleared
    // whole before its members' own initialisers run.
    OrderedSet() {}
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    // True when the element was not there yet.
    bool Add(const T& item) { return Insert(item); }
    bool Add(T&& item) { return Insert(std::move(item)); }

    // Room for `count` elements, so that adding up to that many allocates nothing more.
    void Reserve(size_t count) {
        if (count <= InlineCapacity) return;
        MoveToHeap(count);
        if (count > IndexFrom) index_.Build(Count(), At(), count);
    }
    bool Remove(const T& item) {
        auto place = std::find(begin(), end(), item) - begin();
        if (static_cast<size_t>(place) == Count()) return false;
        if (!heap_.empty()) {
            heap_.erase(heap_.begin() + place);
        } else {
            std::copy(inline_.begin() + place + 1, inline_.begin() + inlineCount_, inline_.begin() + place);
            --inlineCount_;
        }
        if (Count() <= IndexFrom) index_.Clear();
        else index_.Build(Count(), At());  // the places after it moved
        return true;
    }
    bool Contains(const T& item) const {
        if (!index_.Empty()) return index_.Find(item, At()) != FlatIndex<T>::npos;
        return std::find(begin(), end(), item) != end();
    }
    void Clear() {
        heap_.clear();
        inlineCount_ = 0;
        index_.Clear();
    }
    size_t Count() const { return heap_.empty() ? inlineCount_ : heap_.size(); }
    bool Empty() const { return Count() == 0; }

    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }

    // Same elements in the same order (the order is part of the saved form).
    bool operator==(const OrderedSet& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    template <class Item>
    bool Insert(Item&& item) {
        if (!index_.Empty()) {
            auto spot = index_.Prepare(item, heap_.size(), At());
            if (spot.place != FlatIndex<T>::npos) return false;
            heap_.push_back(std::forward<Item>(item));
            index_.Fill(spot.slot, heap_.size() - 1);
            return true;
        }
        if (std::find(begin(), end(), item) != end()) return false;
        if constexpr (InlineCapacity > 0) {
            if (heap_.empty() && inlineCount_ < InlineCapacity) {
                inline_[inlineCount_++] = item;
                return true;
            }
        }
        MoveToHeap(std::max<size_t>(2 * InlineCapacity, 4));  // one allocation for the small sets
        heap_.push_back(std::forward<Item>(item));
        if (heap_.size() > IndexFrom) index_.Build(heap_.size(), At());
        return true;
    }

    // The elements on the heap, with room for at least `room` of them.
    void MoveToHeap(size_t room) {
        heap_.reserve(room);
        if (inlineCount_ == 0) return;
        heap_.assign(inline_.begin(), inline_.begin() + inlineCount_);
        inlineCount_ = 0;
    }

    std::span<const T> Items() const {
        if (heap_.empty()) return {inline_.data(), inlineCount_};
        return heap_;
    }
    // An index is kept only for elements on the heap.
    auto At() const {
        return [this](size_t place) -> const T& { return heap_[place]; };
    }

    // The elements are either inside (while few and plain) or on the heap, never both.
    std::vector<T> heap_;
    std::array<T, InlineCapacity> inline_{};
    uint32_t inlineCount_ = 0;
    FlatIndex<T> index_;  // empty while the set is small
};

}  // namespace game
