// Parsing token streams into syntax nodes. Every entry requires the whole
// input to form the node; errors are located at the offending token.
#pragma once

#include "syntax/ast.hpp"
#include "syntax/result.hpp"

namespace zelto::syntax {

// A struct, enum or union definition with its outer attributes.
Result<DeriveInput> parse_derive_input(const TokenStream& tokens);
Result<Type> parse_type(const TokenStream& tokens);
// A path in type position: `a::B<T>`, `Fn(A) -> B`.
Result<Path> parse_path(const TokenStream& tokens);
// A path in expression position: `<T as Trait>::f`, `f::<T>`.
Result<ExprPath> parse_expr_path(const TokenStream& tokens);
// Comma-separated where-predicates; a trailing comma and no predicate at all
// are accepted.
Result<WherePredicates> parse_where_predicates(const TokenStream& tokens);
Result<Expr> parse_expr(const TokenStream& tokens);
Result<Lifetime> parse_lifetime(const TokenStream& tokens);

}  // namespace zelto::syntax
