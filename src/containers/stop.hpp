// A stop ends the expansion: an internal error, or a state no input may
// reach. It unwinds to the compiler bridge, which reports a failed derive
// carrying the message; nothing else catches it. It sits with the containers
// because they end in it too, when one of their preconditions breaks.
#pragma once

#include <utility>

#include "containers/string.hpp"
#include "containers/string_view.hpp"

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
