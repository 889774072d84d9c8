// Helpers for tests of deeply nested input: building it, and running the
// code under test on the smallest stack that a compiler host may give the
// derive (four times that under AddressSanitizer, whose frames are larger).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "containers/string.hpp"

namespace zelto::test {

syntax::String repeat(syntax::StringView piece, std::size_t n);

// `open` n times, then `middle`, then `close` n times, between `prefix`
// and `suffix`.
struct NestedForm {
    const char* prefix;
    const char* open;
    const char* middle;
    const char* close;
    const char* suffix;

    syntax::String at(std::size_t n) const;
};

void on_small_stack(std::function<void()> body);

}  // namespace zelto::test
