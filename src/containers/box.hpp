#pragma once

#include <utility>

#include "containers/precondition.hpp"

namespace zelto::syntax {

// An owning pointer with value semantics: copying copies the pointee. A
// default Box holds a default T. Only a moved-from Box is empty; reading
// one is a broken precondition, and copying one gives an empty one. (A
// plain pointer rather than std::unique_ptr, whose header costs every file
// that includes this one a tenth of a second.) The assignments leave the
// box unchanged when making the new value fails (it is made first); a
// move never fails.
template <class T>
class Box {
public:
    Box() : ptr_(new T()) {}
    Box(T value) : ptr_(new T(std::move(value))) {}
    Box(const Box& other) : ptr_(other.ptr_ ? new T(*other.ptr_) : nullptr) {}
    Box(Box&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    Box& operator=(const Box& other) {
        if (this != &other) reset(other.ptr_ ? new T(*other.ptr_) : nullptr);
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) reset(std::exchange(other.ptr_, nullptr));
        return *this;
    }
    Box& operator=(T value) {
        reset(new T(std::move(value)));
        return *this;
    }
    ~Box() { delete ptr_; }

    T& operator*() { return *held(); }
    const T& operator*() const { return *held(); }
    T* operator->() { return held(); }
    const T* operator->() const { return held(); }
    T* get() { return ptr_; }
    const T* get() const { return ptr_; }

private:
    T* held() const {
        ZELTO_PRECONDITION(ptr_ != nullptr, "the value of a moved-from box");
        return ptr_;
    }
    void reset(T* fresh) {
        delete ptr_;
        ptr_ = fresh;
    }

    T* ptr_;
};

}  // namespace zelto::syntax
