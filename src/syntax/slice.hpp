// A read-only view of consecutive elements: a pointer and a count.
//
// Written out rather than taken from std::span, whose header brings the
// standard ranges and iterator concepts into every file that declares a
// function over a run of variants.
#pragma once

#include <cstddef>

#include "syntax/vector.hpp"

namespace zelto::syntax {

template <class T>
class Slice {
public:
    Slice() noexcept = default;
    Slice(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}
    Slice(const Vector<T>& elements) noexcept : data_(elements.data()), size_(elements.size()) {}

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const T* data() const noexcept { return data_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    // Unchecked, like Vector's.
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

    // The first `count` elements, and those from `offset` on; both within
    // the view.
    Slice first(std::size_t count) const { return Slice(data_, count); }
    Slice subspan(std::size_t offset) const { return Slice(data_ + offset, size_ - offset); }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace zelto::syntax
