// The grammar pieces, each reading one node from the front of a stream and
// leaving the rest. The TokenStream entries in parse.hpp are built on these.
#pragma once

#include "syntax/ast.hpp"
#include "syntax/parse_stream.hpp"
#include "syntax/result.hpp"

namespace zelto::syntax {

enum class PathStyle : std::uint8_t {
    Type,  // `a::B<T>`, `Fn(A) -> B`, also `B::<T>`
    Expr,  // generic arguments only after `::`
    Mod,   // no generic arguments; any identifier, keywords included
};

// The pieces that read into an `out` parameter fill a default made node in
// place: the nodes of paths and types are the most often built, and each
// level of Result around them cost a move and a destruction.
Status parse_path(ParseStream& in, PathStyle style, Path& out);
// A path that may begin with a qualified self: `<T as Trait>::x`.
Status parse_qualified_path(ParseStream& in, PathStyle style, Optional<QSelf>& qself, Path& path);
Status parse_angle_bracketed_args(ParseStream& in, AngleBracketedArgs& out);
Status parse_generic_argument(ParseStream& in, GenericArgument& out);
// A const argument or a const parameter's default: a literal, `-` and a
// literal, `true`, `false`, a block, an expression in an invisible group
// (`$n:literal`, `$n:expr`, `$n:block`), or a path.
Result<Expr> parse_const_argument(ParseStream& in);
Result<BoundLifetimes> parse_bound_lifetimes(ParseStream& in);
Result<TypeParamBound> parse_type_param_bound(ParseStream& in);
// `A + B + 'a`; stops before a token that cannot begin a bound; a trailing
// `+` is kept.
Result<Punctuated<TypeParamBound, Sym<1>>> parse_bounds(ParseStream& in);
// `'a + 'b`, for lifetime parameters and lifetime predicates.
Result<Punctuated<Lifetime, Sym<1>>> parse_lifetime_bounds(ParseStream& in);

// `allow_plus` is false where a `+` belongs to the enclosing syntax
// (`&'a T + ...` is not a reference to a trait object).
Status parse_type(ParseStream& in, Type& out, bool allow_plus = true);
// An expression up to the first token that cannot continue it (`,`, `;`,
// `=>`, or the end of the input).
Result<Expr> parse_expr(ParseStream& in);
// An expression that is one group: a block, a parenthesised or tuple
// expression, an array, or an expression in an invisible group.
Result<Expr> parse_group_expr(ParseStream& in);

Status parse_attribute(ParseStream& in, Attribute& out);
// Appends to `out`.
Status parse_outer_attributes(ParseStream& in, Vector<Attribute>& out);
Status parse_meta(ParseStream& in, Meta& out);
Status parse_visibility(ParseStream& in, Visibility& out);
Status parse_generics(ParseStream& in, Generics& out);
Result<WherePredicate> parse_where_predicate(ParseStream& in);
Status parse_derive_input(ParseStream& in, DeriveInput& out);
// `where ...` when the next token is `where`; stops before `{`, `;` or the
// end.
Result<Optional<WhereClause>> parse_where_clause(ParseStream& in);

}  // namespace zelto::syntax
