// A string literal read from an attribute: the token as written and its
// value with escapes resolved.
#pragma once

#include "containers/string.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {

struct LitStr {
    syntax::Literal token;
    syntax::String value;
};

inline void to_tokens(const LitStr& lit, syntax::TokenStream& out) { out.push(lit.token); }

}  // namespace zelto::internals
