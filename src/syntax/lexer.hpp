// The Rust lexer: text to token trees.
#pragma once

#include "containers/string_view.hpp"
#include "syntax/result.hpp"
#include "syntax/source_map.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

// Every token gets its own span in `map` (its first character's position);
// a group gets spans for its open delimiter, its close delimiter and its
// whole (at the open). Doc comments become `#[doc = "..."]` (`#![...]` for
// inner ones), every token of it at the comment. Errors (unbalanced
// delimiters, unterminated literals or comments, stray characters, nesting
// deeper than kMaxNesting) are located at the offending token.
Result<TokenStream> lex(StringView text, SourceMap& map);

// The same, with every token, group delimiters and errors included, at `span`.
Result<TokenStream> lex_at(StringView text, Span span);

}  // namespace zelto::syntax
