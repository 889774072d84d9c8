// Generic parameters and where clauses.
#include "syntax/parse_support.hpp"

namespace zelto::syntax {

namespace {

// peek_punct also matches the first character of a longer operator, so `::` has to be ruled out.
bool peek_single_colon(const ParseStream& in) { return in.peek_punct(":") && !in.peek_punct("::"); }

bool peek_single_eq(const ParseStream& in) {
    return in.peek_punct("=") && !in.peek_punct("==") && !in.peek_punct("=>");
}

// Attributes come first for all three kinds. After them a lifetime or `const` settles the kind,
// and anything else is a type parameter.
Result<GenericParam> parse_generic_param(ParseStream& in) {
    Vector<Attribute> attrs;
    ZELTO_CHECK(parse_outer_attributes(in, attrs));
    if (in.peek_lifetime()) {
        LifetimeParam p;
        p.attrs = std::move(attrs);
        p.lifetime = in.parse_lifetime().value();
        if (peek_single_colon(in)) {
            p.colon = in.parse_sym<1>(":").value();
            ZELTO_TRY(bounds, parse_lifetime_bounds(in));
            p.bounds = std::move(bounds);
        }
        return GenericParam(std::move(p));
    }
    if (in.peek_keyword("const")) {
        ConstParam p;
        p.attrs = std::move(attrs);
        p.const_token = *in.next()->ident();
        ZELTO_TRY(ident, in.parse_ident());
        p.ident = std::move(ident);
        ZELTO_TRY(colon, in.parse_sym<1>(":"));
        p.colon = colon;
        ZELTO_CHECK(parse_type(in, p.ty));
        if (peek_single_eq(in)) {
            p.eq = in.parse_sym<1>("=").value();
            // A full expression cannot be read here: in `const N: usize = 3>` parse_expr would
            // take the closing `>` as a comparison and look for its right side.
            ZELTO_TRY(value, parse_const_argument(in));
            p.default_value = std::move(value);
        }
        return GenericParam(std::move(p));
    }
    TypeParam p;
    p.attrs = std::move(attrs);
    if (in.peek_ident() && is_reserved_word(in.peek()->ident()->text))
        return in.error("expected generic parameter, found keyword `" + in.peek()->ident()->text + "`");
    ZELTO_TRY(ident, in.parse_ident());
    p.ident = std::move(ident);
    if (peek_single_colon(in)) {
        p.colon = in.parse_sym<1>(":").value();
        ZELTO_TRY(bounds, parse_bounds(in));
        p.bounds = std::move(bounds);
    }
    if (peek_single_eq(in)) {
        p.eq = in.parse_sym<1>("=").value();
        // The optional is filled first, and the type is then read into it in place.
        ZELTO_CHECK(parse_type(in, p.default_type.emplace()));
    }
    return GenericParam(std::move(p));
}

bool ends_where_clause(const ParseStream& in) {
    return in.is_empty() || in.peek_group(Delimiter::Brace) || in.peek_punct(";");
}

}  // namespace

Status parse_generics(ParseStream& in, Generics& g) {
    // Without a parameter list this succeeds and leaves `g` as it was, so callers need not look
    // ahead.
    if (!in.peek_punct("<") || in.peek_punct("<=")) return ok_status();
    g.lt = in.parse_sym<1>("<").value();
    // `<>` is accepted as an empty list, and a trailing comma ends here as well.
    while (!in.peek_punct(">")) {
        ZELTO_TRY(param, parse_generic_param(in));
        g.params.pairs.push_back({std::move(param), nullopt});
        if (in.peek_punct(">")) break;
        ZELTO_TRY(comma, in.parse_sym<1>(","));
        g.params.pairs.back().punct = comma;
    }
    // Takes a single `>`, so that the second one of a `>>` is left to whoever encloses this list.
    g.gt = in.parse_sym<1>(">").value();
    return ok_status();
}

// Two forms: `'a: 'b + 'c`, and `T: Bound` with an optional `for<'a>` before it. The colon is
// required in both.
Result<WherePredicate> parse_where_predicate(ParseStream& in) {
    if (in.peek_lifetime()) {
        PredicateLifetime p;
        p.lifetime = in.parse_lifetime().value();
        ZELTO_TRY(colon, in.parse_sym<1>(":"));
        p.colon = colon;
        ZELTO_TRY(bounds, parse_lifetime_bounds(in));
        p.bounds = std::move(bounds);
        return WherePredicate(std::move(p));
    }
    PredicateType p;
    if (in.peek_keyword("for")) {
        ZELTO_TRY(lifetimes, parse_bound_lifetimes(in));
        p.lifetimes = std::move(lifetimes);
    }
    // No `+` is taken into the type; bounds are joined by `+` after the colon.
    ZELTO_CHECK(parse_type(in, p.bounded_ty, false));
    ZELTO_TRY(colon, in.parse_sym<1>(":"));
    p.colon = colon;
    ZELTO_TRY(bounds, parse_bounds(in));
    p.bounds = std::move(bounds);
    return WherePredicate(std::move(p));
}

Result<Optional<WhereClause>> parse_where_clause(ParseStream& in) {
    // No `where` gives an empty optional, while `where {` gives a clause without predicates.
    // parse_struct_body tells the two apart.
    if (!in.peek_keyword("where")) return Optional<WhereClause>();
    WhereClause w;
    w.where_token = *in.next()->ident();
    while (!ends_where_clause(in)) {
        ZELTO_TRY(pred, parse_where_predicate(in));
        w.predicates.pairs.push_back({std::move(pred), nullopt});
        // A predicate without a comma ends the clause. Whatever follows is left for the caller to
        // accept or refuse.
        if (!in.peek_punct(",")) break;
        w.predicates.pairs.back().punct = in.parse_sym<1>(",").value();
    }
    return Optional<WhereClause>(std::move(w));
}

}  // namespace zelto::syntax
