// The Serialize derive: from the parsed definition to the generated impl.
#pragma once

#include "fragment.hpp"
#include "internals/forward.hpp"
#include "syntax/result.hpp"
#include "syntax/token.hpp"

namespace zelto::ser {

struct SerParams;

// Rewrites `Self` in `input`, then builds the impl, or gives every user
// error of the request as one error.
syntax::Result<syntax::TokenStream> build_serialize_impl(syntax::DeriveInput& input);

// Identifier enums only exist to be deserialized.
void reject_identifier_containers(const internals::ErrorCollector& collector,
                                  const internals::ContainerModel& model);

// The body of `serialize`, chosen by the container's attributes and shape.
ExprOrBlock emit_ser_body(const internals::ContainerModel& model, const SerParams& params);

}  // namespace zelto::ser
