#pragma once
// A set that iterates in the order its elements were added, as the save record lists them.
// Small sets (most of a record's: hints of one level, costumes of one pet) are searched
// directly; a hash index is kept only once a set grows past a few elements, so that adding n
// elements takes time linear in n however large the set grows (a save may hold many flags).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "game/core/save/FlatIndex.h"

namespace game {

template <class T>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;
    static constexpr size_t IndexFrom = 16;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    // True when the element was not there yet.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        if (items_.empty()) items_.reserve(4);  // one allocation for the small sets of a record
        items_.push_back(item);
        if (!index_.Empty()) index_.Add(items_.back(), items_.size() - 1, items_.size(), At());
        else if (items_.size() > IndexFrom) index_.Build(items_.size(), At());
        return true;
    }
    bool Remove(const T& item) {
        auto at = std::find(items_.begin(), items_.end(), item);
        if (at == items_.end()) return false;
        items_.erase(at);
        if (items_.size() <= IndexFrom) index_.Clear();
        else index_.Build(items_.size(), At());  // the places after it moved
        return true;
    }
    bool Contains(const T& item) const {
        if (!index_.Empty()) return index_.Find(item, At()) != FlatIndex<T>::npos;
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    void Clear() {
        items_.clear();
        index_.Clear();
    }
    size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Same elements in the same order (the order is part of the saved form).
    bool operator==(const OrderedSet& other) const { return items_ == other.items_; }

private:
    auto At() const {
        return [this](size_t place) -> const T& { return items_[place]; };
    }

    std::vector<T> items_;
    FlatIndex<T> index_;  // empty while the set is small
};

}  // namespace game
