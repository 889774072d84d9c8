// Whether the generated impl must silence the deprecation lint: it names the
// derived type and its variants, which may be deprecated themselves or
// already allow deprecated uses.
#pragma once

#include "containers/vector.hpp"

#include "containers/optional.hpp"
#include "syntax/ast.hpp"

namespace zelto {

// `#[allow(deprecated)]` at the call site, or nothing.
syntax::Optional<syntax::TokenStream> deprecation_lint_allowance(const syntax::DeriveInput& input);

// The type's own attributes and, for an enum, its variants'; never fields.
bool input_references_deprecation(const syntax::DeriveInput& input);
// A `deprecated` attribute of any form, or `deprecated` among the entries
// of an `allow(...)` list.
bool attrs_reference_deprecation(const syntax::Vector<syntax::Attribute>& attrs);

}  // namespace zelto
