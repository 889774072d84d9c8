// The runtime library's versioned private module, which every generated
// path into it goes through: `_zelto::__private229::...`.
#pragma once

#include "syntax/token.hpp"

namespace zelto {

// A fresh identifier `__private229` at the call site.
syntax::Ident private_module_ident();

// Renders `__private229`, a new identifier on every rendering, so that
// templates can write `_zelto::#private::Result`.
struct PrivateModuleMarker {};

void to_tokens(const PrivateModuleMarker&, syntax::TokenStream& out);

}  // namespace zelto
