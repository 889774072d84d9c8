// The Deserialize derive: from the parsed definition to the generated impl.
#pragma once

#include "internals/forward.hpp"
#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto::de {

// Rewrites `Self` in `input`, then builds the impl, or gives every user
// error of the request as one error.
syntax::Result<syntax::TokenStream> build_deserialize_impl(syntax::DeriveInput& input);

// A struct ending in a slice cannot be read; `'de` is the name the impl
// takes for the input lifetime.
void check_deserialize_preconditions(const internals::ErrorCollector& collector,
                                     const internals::ContainerModel& model);

}  // namespace zelto::de
