// The parsed definition handed to a derive's driver, for callers that need
// not see the syntax tree: the derive entries.
#pragma once

#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {

struct DeriveInput;

using DeriveDriver = Result<TokenStream> (*)(DeriveInput& input);

// What the driver makes of the definition in `tokens`; a definition that
// does not parse gets only its parse error.
Result<TokenStream> drive_derive_input(const TokenStream& tokens, DeriveDriver driver);

}  // namespace zelto::syntax
