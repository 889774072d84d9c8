// The runtime library's versioned private module, which every generated
// path into it goes through: `_zelto::__private229::...`.
//
// Templates write the module as text, `_zelto::__private229::Result`. The
// identifier value serves only where a path is not written as template
// text at the call site: the paths to the runtime's default functions that
// the model build makes, and a path whose other tokens carry another
// location while the module name stays at the call site.
#pragma once

#include "syntax/token.hpp"

namespace zelto {

// A fresh identifier `__private229` at the call site.
syntax::Ident private_module_ident();

}  // namespace zelto
