// The anonymous const around every expansion: it binds the runtime library
// under `_zelto`, the name every generated path starts with, so the output
// neither depends on nor leaks into the user's names.
#pragma once

#include "syntax/ast.hpp"

namespace zelto {

// `crate_path` is the container's `crate = "..."` path, when given.
syntax::TokenStream enclose_in_anonymous_const(const syntax::Path* crate_path,
                                               syntax::TokenStream impl_block);

}  // namespace zelto
