// The two derive entries. Each takes the token stream of one type
// definition and returns the generated code or its compile errors; a Stop
// unwinds out of them to the bridge.
#pragma once

#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto {

syntax::TokenStream derive_serialize(const syntax::TokenStream& input);
syntax::TokenStream derive_deserialize(const syntax::TokenStream& input);

// The same requests before their errors are rendered as compile errors:
// the generated code, or the one combined error with every message and its
// location (for tools and tests that read the messages back).
syntax::Result<syntax::TokenStream> expand_serialize(const syntax::TokenStream& input);
syntax::Result<syntax::TokenStream> expand_deserialize(const syntax::TokenStream& input);

}  // namespace zelto
