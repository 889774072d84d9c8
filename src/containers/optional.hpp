// An optional value: a value of T or none.
//
// Written out rather than taken from std::optional, for the same reason as
// OneOf: the syntax nodes and attribute records hold optional members of
// some fifty types, and the standard one's layers of base classes and
// constraint traits were instantiated again in every file that includes
// them, a fifth of what the shared headers cost each file.
//
// Converts from a value as T does: implicitly only where T's constructor
// is implicit. What each operation that changes it leaves when the value's
// construction or assignment throws is said at it.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "containers/precondition.hpp"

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

// Whether a `From` converts to a `To` implicitly, as in `To to = from;`.
// (g++ 12 has no builtin for it, and the standard trait is a class template
// instantiated again in every file.)
template <class From, class To>
concept ImplicitlyConverts = requires(void (*take)(To), From (*make)()) { take(make()); };

template <class T>
class Optional;

template <class T>
constexpr bool is_optional = false;
template <class T>
constexpr bool is_optional<Optional<T>> = true;

template <class T>
class Optional {
    // Moves never throw, so that a move leaves both sides valid.
    static_assert(__is_nothrow_constructible(T, T&&));

    // An optional of another type does not make a value (its emptiness
    // would be lost: `Optional<bool> b = Optional<int>()` would hold false),
    // unless the value is itself that optional.
    template <class U>
    static constexpr bool converts_from =
        !__is_same(std::remove_cvref_t<U>, Optional) && !__is_same(std::remove_cvref_t<U>, NoValue) &&
        !__is_same(std::remove_cvref_t<U>, InPlace) &&
        (!is_optional<std::remove_cvref_t<U>> || __is_same(std::remove_cvref_t<U>, T)) &&
        __is_constructible(T, U&&);
    // Assigning a value; not a T of a non-class type, so that `o = {}`
    // empties `o` (by the move assignment) rather than assigning T().
    template <class U>
    static constexpr bool assigns_from = converts_from<U> && __is_assignable(T&, U&&) &&
                                         !(__is_same(std::remove_cvref_t<U>, T) && !__is_class(T) && !__is_union(T));

public:
    Optional() noexcept : engaged_(false) {}
    Optional(NoValue) noexcept : engaged_(false) {}
    template <class... Args>
    explicit Optional(InPlace, Args&&... args) : engaged_(false) {
        emplace(std::forward<Args>(args)...);
    }
    template <class U = T>
        requires converts_from<U>
    explicit(!ImplicitlyConverts<U&&, T>) Optional(U&& value) : engaged_(false) {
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
    // Unchanged: the copy is made first.
    Optional& operator=(const Optional& other)
        requires(__is_constructible(T, const T&))
    {
        if (this != &other) *this = Optional(other);
        return *this;
    }
    // Never fails, as does assigning nullopt.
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
    // Onto a value held, what T's assignment leaves; else as emplace.
    template <class U = T>
        requires assigns_from<U>
    Optional& operator=(U&& value) {
        if (engaged_) value_ = std::forward<U>(value);
        else emplace(std::forward<U>(value));
        return *this;
    }
    ~Optional() { reset(); }

    explicit operator bool() const noexcept { return engaged_; }
    bool has_value() const noexcept { return engaged_; }

    // Like the standard optional's: require an engaged optional, checked
    // only where ZELTO_CHECKED is defined.
    T& operator*() & { return *held(); }
    const T& operator*() const& { return *held(); }
    T&& operator*() && { return std::move(*held()); }
    T* operator->() { return held(); }
    const T* operator->() const { return held(); }

    // Checked in every build: an empty optional stops.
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
    // The fallback converts to T as in `T t = fallback;`.
    template <class U>
        requires ImplicitlyConverts<U&&, T>
    T value_or(U&& fallback) const& {
        return engaged_ ? value_ : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U>
        requires ImplicitlyConverts<U&&, T>
    T value_or(U&& fallback) && {
        return engaged_ ? std::move(value_) : static_cast<T>(std::forward<U>(fallback));
    }

    // Valid but changed: empty if making the value fails.
    template <class... Args>
    T& emplace(Args&&... args) {
        reset();
        ::new (static_cast<void*>(&value_)) T(std::forward<Args>(args)...);
        engaged_ = true;
        return value_;
    }
    // Never fails.
    void reset() noexcept {
        if (engaged_) {
            value_.~T();
            engaged_ = false;
        }
    }

private:
    T* held() {
        ZELTO_PRECONDITION(engaged_, "the value of an empty optional");
        return &value_;
    }
    const T* held() const {
        ZELTO_PRECONDITION(engaged_, "the value of an empty optional");
        return &value_;
    }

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
