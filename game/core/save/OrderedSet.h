#pragma once
// A set that iterates in the order its elements were added, as the save record lists them.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace game {

template <class T>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    // True when the element was not there yet.
    bool Add(const T& item) {
        if (!index_.insert(item).second) return false;
        items_.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        if (index_.erase(item) == 0) return false;
        items_.erase(std::find(items_.begin(), items_.end(), item));
        return true;
    }
    bool Contains(const T& item) const { return index_.contains(item); }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Same elements in the same order (the order is part of the saved form).
    bool operator==(const OrderedSet& other) const { return items_ == other.items_; }

private:
    std::vector<T> items_;
    std::unordered_set<T> index_;
};

}  // namespace game
