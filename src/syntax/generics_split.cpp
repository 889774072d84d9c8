/*
 * Prints a definition's generics in the forms an impl block needs. One routine writes the angle
 * brackets, commas and order, and takes a printer for the single parameter: one with bounds for
 * the declaration, one with bare names for the arguments. Since both go through it, the two lists
 * agree in order.
 */
#include "syntax/generics_split.hpp"

#include "syntax/print_support.hpp"

namespace zelto::syntax {

using namespace print;

namespace {

// Lifetimes first, as the compiler requires, then types and constants in
// their written order; `each` prints one parameter.
template <class Each>
TokenStream angle_list(const Generics& g, Each each) {
    TokenStream out;
    if (g.params.empty()) return out;
    sym(out, g.lt.value_or(Sym<1>{}), "<");
    bool first = true;
    auto emit = [&](const GenericParam& p) {
        // The comma goes before every parameter but the first, across both passes, so none trails.
        if (!first) sym(out, Sym<1>{}, ",");
        first = false;
        each(out, p);
    };
    // Two passes give the order: `<T, 'a, U>` comes out as `<'a, T, U>`.
    for (const auto& p : g.params)
        if (p.is<LifetimeParam>()) emit(p);
    for (const auto& p : g.params)
        if (!p.is<LifetimeParam>()) emit(p);
    sym(out, g.gt.value_or(Sym<1>{}), ">");
    return out;
}

void impl_param(TokenStream& out, const GenericParam& p) {
    if (auto l = p.get_if<LifetimeParam>()) to_tokens(*l, out);
    if (auto t = p.get_if<TypeParam>()) {
        for (const auto& a : t->attrs) to_tokens(a, out);
        ident(out, t->ident);
        // A parameter written as `T:` with no bounds prints as plain `T`.
        if (!t->bounds.empty()) {
            sym(out, t->colon.value_or(Sym<1>{}), ":");
            list(out, t->bounds, "+");
        }
    }
    if (auto c = p.get_if<ConstParam>()) {
        for (const auto& a : c->attrs) to_tokens(a, out);
        ident(out, c->const_token);
        ident(out, c->ident);
        sym(out, c->colon, ":");
        to_tokens(c->ty, out);
    }
}

void type_param(TokenStream& out, const GenericParam& p) {
    if (auto l = p.get_if<LifetimeParam>()) to_tokens(l->lifetime, out);
    if (auto t = p.get_if<TypeParam>()) ident(out, t->ident);
    // A constant is passed by name alone: `const N: usize` becomes `N`.
    if (auto c = p.get_if<ConstParam>()) ident(out, c->ident);
}

}  // namespace

TokenStream impl_generics_tokens(const Generics& generics) { return angle_list(generics, impl_param); }

TokenStream type_generics_tokens(const Generics& generics) { return angle_list(generics, type_param); }

TokenStream turbofish_tokens(const Generics& generics) {
    TokenStream out;
    if (generics.params.empty()) return out;
    sym(out, Sym<2>{}, "::");
    out.append(type_generics_tokens(generics));
    return out;
}

TokenStream where_clause_tokens(const Generics& generics) {
    TokenStream out;
    if (generics.where_clause) to_tokens(*generics.where_clause, out);
    return out;
}

}  // namespace zelto::syntax
