// A value whose copy throws once armed: for the checks that a failed copy
// leaves its target as it was and leaks nothing.
#pragma once

#include <utility>

struct ThrowingCopy {
    static inline bool armed = false;
    zelto::syntax::String text;
    explicit ThrowingCopy(zelto::syntax::String t) : text(std::move(t)) {}
    ThrowingCopy(const ThrowingCopy& other) : text(other.text) {
        if (armed) throw zelto::syntax::String("copy failed");
    }
    ThrowingCopy(ThrowingCopy&&) noexcept = default;
    ThrowingCopy& operator=(const ThrowingCopy&) = default;
    ThrowingCopy& operator=(ThrowingCopy&&) noexcept = default;
};
