// The two derive entries. Each takes the token stream of one type
// definition and returns the generated code or its compile errors; a Stop
// unwinds out of them to the bridge.
#pragma once

#include "syntax/token.hpp"

namespace zelto {

syntax::TokenStream derive_serialize(const syntax::TokenStream& input);
syntax::TokenStream derive_deserialize(const syntax::TokenStream& input);

}  // namespace zelto
