// Never-run statements for the impl of a `remote` type.
//
// The generated code works on the remote type and never touches the local
// mirror, so the compiler would call the mirror's fields and variants
// unused. These statements name every field in a pattern and build every
// variant, each inside a `match` on a literal `None`, so none of them runs.
#pragma once

#include "syntax/token.hpp"

namespace zelto::internals {
struct ContainerModel;
}

namespace zelto {

// The field use stub (none for a unit struct), then for an enum one
// construct stub per variant. A packed struct's fields are reached through
// `addr_of!`, never by reference.
syntax::TokenStream emit_use_stubs(const internals::ContainerModel& model, bool packed);

}  // namespace zelto
