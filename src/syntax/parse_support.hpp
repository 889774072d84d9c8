// Shared by the grammar files only.
#pragma once

#include <string_view>
#include <utility>

#include "syntax/parse_grammar.hpp"

// Evaluates a Result; returns its error from the enclosing function, or
// binds its value to `var`.
#define ZELTO_TRY(var, expr)                                        \
    auto var##_result = (expr);                                     \
    if (!var##_result) return std::move(var##_result).error();      \
    auto var = std::move(var##_result).value()

namespace zelto::syntax {

// Reserved words that never name a path segment in type or expression
// position (`self`, `Self`, `super` and `crate` do).
bool is_reserved_word(std::string_view text);

}  // namespace zelto::syntax
