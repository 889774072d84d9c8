// An optional value: a value of T or none.
//
// Written out rather than taken from std::optional, for the same reason as
// OneOf: the syntax nodes and attribute records hold optional members of
// some fifty types, and the standard one's layers of base classes and
// constraint traits were instantiated again in every file that includes
// them, a fifth of what the shared headers cost each file.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

namespace zelto::syntax {

struct NoValue {
    explicit constexpr NoValue(int) {}
};
// The empty optional, as in `Optional<T> x = nullopt`.
inline constexpr NoValue nullopt{0};

struct InPlace {
    explicit InPlace() = default;
};
// Makes the value in place from the arguments that follow.
inline constexpr InPlace in_place{};

// Stops the expansion: value() of an empty optional.
[[noreturn]] void empty_optional_access();

template <class T>
class Optional {
    // Moves never throw, so that a move leaves both sides valid.
    static_assert(__is_nothrow_constructible(T, T&&));

    template <class U>
    static constexpr bool converts_from =
        !__is_same(std::remove_cvref_t<U>, Optional) && !__is_same(std::remove_cvref_t<U>, NoValue) &&
        !__is_same(std::remove_cvref_t<U>, InPlace) && __is_constructible(T, U&&);

public:
    Optional() noexcept : engaged_(false) {}
    Optional(NoValue) noexcept : engaged_(false) {}
    template <class... Args>
    explicit Optional(InPlace, Args&&... args) : engaged_(false) {
        emplace(std::forward<Args>(args)...);
    }
    template <class U = T>
        requires converts_from<U>
    Optional(U&& value) : engaged_(false) {
        emplace(std::forward<U>(value));
    }
    Optional(const Optional& other)
        requires(__is_constructible(T, const T&))
        : engaged_(false) {
        if (other.engaged_) emplace(other.value_);
    }
    Optional(Optional&& other) noexcept : engaged_(false) {
        if (other.engaged_) emplace(std::move(other.value_));
    }
    // Copies first, so that a failed copy leaves this one as it was.
    Optional& operator=(const Optional& other)
        requires(__is_constructible(T, const T&))
    {
        if (this != &other) *this = Optional(other);
        return *this;
    }
    Optional& operator=(Optional&& other) noexcept {
        if (this != &other) {
            reset();
            if (other.engaged_) emplace(std::move(other.value_));
        }
        return *this;
    }
    Optional& operator=(NoValue) noexcept {
        reset();
        return *this;
    }
    template <class U = T>
        requires converts_from<U>
    Optional& operator=(U&& value) {
        if (engaged_) value_ = std::forward<U>(value);
        else emplace(std::forward<U>(value));
        return *this;
    }
    ~Optional() { reset(); }

    explicit operator bool() const noexcept { return engaged_; }
    bool has_value() const noexcept { return engaged_; }

    // Like the standard optional's: only on an engaged optional.
    T& operator*() & { return value_; }
    const T& operator*() const& { return value_; }
    T&& operator*() && { return std::move(value_); }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

    // Checked: an empty optional stops.
    T& value() & {
        if (!engaged_) empty_optional_access();
        return value_;
    }
    const T& value() const& {
        if (!engaged_) empty_optional_access();
        return value_;
    }
    T&& value() && {
        if (!engaged_) empty_optional_access();
        return std::move(value_);
    }
    template <class U>
    T value_or(U&& fallback) const& {
        return engaged_ ? value_ : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U>
    T value_or(U&& fallback) && {
        return engaged_ ? std::move(value_) : static_cast<T>(std::forward<U>(fallback));
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        reset();
        ::new (static_cast<void*>(&value_)) T(std::forward<Args>(args)...);
        engaged_ = true;
        return value_;
    }
    void reset() noexcept {
        if (engaged_) {
            value_.~T();
            engaged_ = false;
        }
    }

private:
    union {
        T value_;
    };
    bool engaged_;
};

template <class T>
bool operator==(const Optional<T>& a, NoValue) {
    return !a;
}
template <class T>
bool operator==(const Optional<T>& a, const Optional<T>& b) {
    return a ? b && *a == *b : !b;
}
template <class T, class U>
    requires(!__is_same(U, NoValue) && !__is_same(U, Optional<T>))
bool operator==(const Optional<T>& a, const U& b) {
    return a && *a == b;
}

}  // namespace zelto::syntax
