// A value or a located error; errors travel upward by early return.
//
// Reading the side a result does not hold stops, in every build.
// Assignment never fails: a copy is made before it, into its parameter.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "syntax/error.hpp"

namespace zelto::syntax {

// Stops the expansion: a result was read as what it does not hold.
[[noreturn]] void wrong_result_access(bool wanted_value);

// A tagged union rather than a std::variant: Result is instantiated for
// most node types in most files, and two alternatives written out cost the
// compiler far less than the general machinery.
template <class T>
class [[nodiscard]] Result {
    // Assignment destroys the old state before moving the new one in.
    static_assert(__is_nothrow_constructible(T, T&&));

public:
    Result(T value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(std::move(value)); }
    Result(Error error) : ok_(false) { ::new (static_cast<void*>(&error_)) Error(std::move(error)); }
    Result(const Result& other) : ok_(other.ok_) {
        if (ok_) ::new (static_cast<void*>(&value_)) T(other.value_);
        else ::new (static_cast<void*>(&error_)) Error(other.error_);
    }
    Result(Result&& other) noexcept : ok_(other.ok_) { move_from(other); }
    // Copy and move assignment both: `other` is a copy, or moved in.
    Result& operator=(Result other) noexcept {
        destroy();
        ok_ = other.ok_;
        move_from(other);
        return *this;
    }
    ~Result() { destroy(); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        if (!ok_) wrong_result_access(true);
        return value_;
    }
    const T& value() const& {
        if (!ok_) wrong_result_access(true);
        return value_;
    }
    T&& value() && { return std::move(value()); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(value()); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    Error& error() & {
        if (ok_) wrong_result_access(false);
        return error_;
    }
    const Error& error() const& {
        if (ok_) wrong_result_access(false);
        return error_;
    }
    Error&& error() && { return std::move(error()); }

private:
    void move_from(Result& other) noexcept {
        if (ok_) ::new (static_cast<void*>(&value_)) T(std::move(other.value_));
        else ::new (static_cast<void*>(&error_)) Error(std::move(other.error_));
    }
    void destroy() {
        if (ok_) value_.~T();
        else error_.~Error();
    }

    union {
        T value_;
        Error error_;
    };
    bool ok_;
};

// For steps that produce nothing but may fail.
struct Unit {};
using Status = Result<Unit>;
inline Status ok_status() { return Unit{}; }

}  // namespace zelto::syntax
