// Giving every token of a stream one location, group delimiters included.
#pragma once

#include "syntax/token.hpp"

namespace zelto::internals {

syntax::TokenStream apply_span_to_stream(const syntax::TokenStream& stream, syntax::Span span);
syntax::TokenTree apply_span_to_tree(const syntax::TokenTree& tree, syntax::Span span);

}  // namespace zelto::internals
