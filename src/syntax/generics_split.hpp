// The three views of a type's generics that an impl block needs.
#pragma once

#include "syntax/ast.hpp"

namespace zelto::syntax {

// `<'a: 'b, T: Bound, const N: usize>`: parameters with their bounds, no
// defaults; lifetimes first. Nothing when there are no parameters.
TokenStream impl_generics_tokens(const Generics& generics);
// `<'a, T, N>`: the parameters as arguments. Nothing when there are none.
TokenStream type_generics_tokens(const Generics& generics);
// `::<'a, T, N>`: the same in expression position. Nothing when there are none.
TokenStream turbofish_tokens(const Generics& generics);
// `where ...`; nothing when there is no clause or it has no predicate.
TokenStream where_clause_tokens(const Generics& generics);

}  // namespace zelto::syntax
