// Making literal tokens from values.
#pragma once

#include <cstdint>

#include "containers/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

// A string literal whose value reads back as exactly `value`.
Literal string_literal(StringView value, Span span = Span::call_site());
// A byte-string literal b"..." of the given bytes.
Literal byte_string_literal(StringView bytes, Span span = Span::call_site());
// Integer literals; `suffix` is "", "u32", "u64" or "usize".
Literal integer_literal(std::uint64_t value, StringView suffix = "",
                        Span span = Span::call_site());

}  // namespace zelto::syntax
