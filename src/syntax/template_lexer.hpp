// The tokens of a quote() template, one at a time and without building
// trees: the quoting expander writes its output trees straight from them.
//
// Templates are ASCII Rust text that we write ourselves. Within that, a
// token here starts and ends where the general lexer's does; what the
// general lexer rejects, and what templates never hold (comments, other
// bytes than ASCII), is Unsupported.
#pragma once

#include <cstddef>

#include "containers/string_view.hpp"

namespace zelto::syntax {

enum class TemplateTokenKind : unsigned char {
    End,       // no token before the end of the text
    Ident,     // raw ones with their `r#`
    Lifetime,  // `'a`: a joint apostrophe and the identifier after it
    Literal,
    Punct,     // one character
    Open,      // `(`, `[` or `{`
    Close,     // `)`, `]` or `}`
    Unsupported,
};

struct TemplateToken {
    TemplateTokenKind kind;
    bool joint;         // a Punct followed at once by another punctuation character
    std::size_t start;  // the first byte (at the end of the text for End)
    std::size_t end;    // past the last byte
};

// The token that starts at `pos` or after the blanks there.
TemplateToken template_token_at(StringView text, std::size_t pos);

}  // namespace zelto::syntax
