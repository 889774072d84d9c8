// The runtime library's versioned private module, which every generated
// path into it goes through: `_zelto::__private229::...`.
//
// Templates write the module as text, `_zelto::__private229::Result`. The
// identifier value serves only where a path is not written as template
// text at the call site: the paths to the runtime's default functions that
// the model build makes, and `located_private_path`.
#pragma once

#include "containers/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto {

// A fresh identifier `__private229` at the call site.
syntax::Ident private_module_ident();

// `_zelto::__private229::#item` (`item` being a path in the module, such as
// `de::missing_field`) with every token at `at` except the module name,
// which stays at the call site: a call that works on one field or variant
// through a private function points at that field or variant.
syntax::TokenStream located_private_path(syntax::Span at, syntax::StringView item);

}  // namespace zelto
