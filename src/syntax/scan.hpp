// Token extents shared by the lexer and literal inspection: where an
// identifier or a literal that starts at some offset ends.
#pragma once

#include <cstddef>

#include "containers/optional.hpp"
#include "containers/string_view.hpp"
#include "syntax/literal.hpp"

namespace zelto::syntax::scan {

bool is_ident_start(char32_t c);     // XID_Start or `_`
bool is_ident_continue(char32_t c);  // XID_Continue

// The character at `pos`, or 0 at the end of the text.
char32_t char_at(StringView text, std::size_t pos);
std::size_t char_size(StringView text, std::size_t pos);

// End of the identifier starting at `pos`; `pos` itself when none starts there.
std::size_t ident_end(StringView text, std::size_t pos);

// The names that `r#` cannot make raw.
bool may_not_be_raw(StringView name);

enum class Base { Binary, Octal, Decimal, Hexadecimal };

struct LiteralExtent {
    LiteralKind kind;
    std::size_t body_end;  // where the suffix starts
    std::size_t end;       // end of the suffix
    Base base = Base::Decimal;
    // Set when the literal has no proper end (unterminated, bad raw delimiter).
    const char* error = nullptr;
};

// The literal starting at `pos`, or nothing when none starts there (this
// includes a quote that opens a lifetime, and `r#ident`).
Optional<LiteralExtent> literal_at(StringView text, std::size_t pos);

// Whether a quote at `pos` opens a lifetime or label rather than a char.
bool quote_opens_lifetime(StringView text, std::size_t pos);

}  // namespace zelto::syntax::scan
