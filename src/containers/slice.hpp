// A read-only view of consecutive elements: a pointer and a count.
//
// Written out rather than taken from std::span, whose header brings the
// standard ranges and iterator concepts into every file that declares a
// function over a run of variants. It never changes what it views, and
// requires the elements to outlive it: clang warns where one is bound to a
// temporary Vector.
#pragma once

#include <cstddef>

#include "containers/lifetime.hpp"
#include "containers/precondition.hpp"
#include "containers/vector.hpp"

namespace zelto::syntax {

template <class T>
class ZELTO_VIEW(T) Slice {
public:
    Slice() noexcept = default;
    Slice(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}
    Slice(const Vector<T>& elements) noexcept : data_(elements.data()), size_(elements.size()) {}

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const T* data() const noexcept { return data_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    // Require an index within the size, and a non-empty view for front and
    // back, as Vector's do.
    const T& operator[](std::size_t i) const {
        ZELTO_PRECONDITION(i < size_, "an index past the end of a slice");
        return data_[i];
    }
    const T& front() const {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty slice");
        return data_[0];
    }
    const T& back() const {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty slice");
        return data_[size_ - 1];
    }

    // The first `count` elements, and those from `offset` on; both require
    // a part within the view.
    Slice first(std::size_t count) const {
        ZELTO_PRECONDITION(count <= size_, "more elements than a slice holds");
        return Slice(data_, count);
    }
    Slice subspan(std::size_t offset) const {
        ZELTO_PRECONDITION(offset <= size_, "an offset past the end of a slice");
        return Slice(data_ + offset, size_ - offset);
    }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace zelto::syntax
