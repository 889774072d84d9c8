// Shared by the grammar files only.
#pragma once

#include <utility>

#include "containers/string_view.hpp"
#include "syntax/parse_grammar.hpp"

// Evaluates a Result; returns its error from the enclosing function, or
// binds `var` to its value (in place: parse frames stay small, which keeps
// deep but legal nesting within a thread's stack).
#define ZELTO_TRY(var, expr)                                        \
    auto var##_result = (expr);                                     \
    if (!var##_result) return std::move(var##_result).error();      \
    auto& var = var##_result.value()

// Evaluates a Status; returns its error from the enclosing function.
#define ZELTO_CHECK(expr)                                           \
    do {                                                            \
        if (auto zelto_status = (expr); !zelto_status)              \
            return std::move(zelto_status).error();                 \
    } while (false)

namespace zelto::syntax {

// Reserved words that never name a path segment in type or expression
// position (`self`, `Self`, `super` and `crate` do).
bool is_reserved_word(StringView text);

// One more than the commas at the top of a group: room for every element of
// a comma-separated list in it (commas between generic arguments count too).
std::size_t list_room(const Group& group);

// True when `!` and a delimited group follow: a macro invocation after its path.
bool peek_macro_bang(const ParseStream& in);
// Reads the `!` and the group of a macro invocation whose path was read.
Macro finish_macro(ParseStream& in, Path path);

}  // namespace zelto::syntax
