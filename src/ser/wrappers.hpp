// `__SerializeWith`: a hidden type that hands borrowed values to a user's
// `serialize_with` function where a `Serialize` value is expected.
#pragma once

#include "containers/vector.hpp"

#include "internals/ast.hpp"
#include "ser/params.hpp"
#include "syntax/ast.hpp"

namespace zelto::ser {

// `&{ struct __SerializeWith ...; impl ...; __SerializeWith { ... } }`: a
// reference to a wrapper around `exprs` (one per type in `types`) whose
// serialization calls `path`.
syntax::TokenStream emit_with_wrapper(const SerParams& params, const syntax::ExprPath& path,
                                      const syntax::Vector<const syntax::Type*>& types,
                                      const syntax::Vector<syntax::TokenStream>& exprs);

// The wrapper around one field value.
syntax::TokenStream field_with_wrapper_expr(const SerParams& params, const syntax::Type& field_type,
                                            const syntax::ExprPath& path,
                                            const syntax::TokenStream& field_expr);

// The names by which an enum's match arm binds a variant's fields by
// reference, and by which the variant's wrappers read them: a named field
// under its own name, a positional one as `__field{i}`.
syntax::Vector<syntax::TokenStream> variant_field_bindings(const internals::VariantModel& variant);

// The wrapper around every field binding of a variant with its own
// `serialize_with`.
syntax::TokenStream variant_with_wrapper_expr(const SerParams& params, const syntax::ExprPath& path,
                                              const internals::VariantModel& variant);

}  // namespace zelto::ser
