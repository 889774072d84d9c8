// A stop ends the expansion: an internal error, or a state no input may
// reach. It unwinds to the compiler bridge, which reports a failed derive
// carrying the message; nothing else catches it.
#pragma once

#include <utility>

#include "syntax/string.hpp"
#include "syntax/string_view.hpp"

namespace zelto {

struct Stop {
    syntax::String message;
};

[[noreturn]] inline void stop(syntax::String message) { throw Stop{std::move(message)}; }

// For states that validation rules out; the reason names the state.
[[noreturn]] inline void unreachable(syntax::StringView reason) {
    syntax::String m = "internal error: entered unreachable code: ";
    m += reason;
    stop(std::move(m));
}

}  // namespace zelto
