// A set kept as a sorted array: the small sets of the model and of the
// generators (lifetimes, the names a field or variant accepts, type
// parameters), read in order.
//
// Rather than std::set, whose tree is instantiated again in every file
// that fills one; an insert here shifts the later elements, which for these
// sets of a few elements is no cost.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "containers/vector.hpp"

namespace zelto::syntax {

// Ordered by `<`; two elements neither of which is before the other are one.
template <class T>
class SortedSet {
public:
    using value_type = T;
    using iterator = const T*;
    using const_iterator = const T*;

    SortedSet() = default;
    SortedSet(std::initializer_list<T> values) {
        for (const T& value : values) insert(value);
    }

    // The element equal to `value` and whether it was added. Unchanged if
    // memory runs out.
    std::pair<const T*, bool> insert(T value) {
        std::size_t at = lower_bound(value);
        if (at < items_.size() && !(value < items_[at])) return {items_.begin() + at, false};
        return {items_.insert(items_.begin() + at, std::move(value)), true};
    }
    // Valid but changed: the elements before a failed copy are in.
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    // The element equal to `value`, or end().
    const T* find(const T& value) const {
        std::size_t at = lower_bound(value);
        return at < items_.size() && !(value < items_[at]) ? items_.begin() + at : end();
    }
    bool contains(const T& value) const { return find(value) != end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T* begin() const { return items_.begin(); }
    const T* end() const { return items_.end(); }

    friend bool operator==(const SortedSet& a, const SortedSet& b) { return a.items_ == b.items_; }

private:
    // The position of the first element not before `value`.
    std::size_t lower_bound(const T& value) const {
        std::size_t low = 0, high = items_.size();
        while (low < high) {
            std::size_t mid = low + (high - low) / 2;
            if (items_[mid] < value) low = mid + 1;
            else high = mid;
        }
        return low;
    }

    Vector<T> items_;
};

}  // namespace zelto::syntax
