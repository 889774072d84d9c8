// The Deserialize derive: from the parsed definition to the generated impl.
#pragma once

#include "syntax/ast.hpp"
#include "syntax/result.hpp"

namespace zelto::de {

// Rewrites `Self` in `input`, then builds the impl, or gives every user
// error of the request as one error.
syntax::Result<syntax::TokenStream> build_deserialize_impl(syntax::DeriveInput& input);

}  // namespace zelto::de
