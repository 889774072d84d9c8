// Printing attributes, generics and the type definition back to their tokens.
#include "syntax/print_support.hpp"

namespace zelto::syntax {

using namespace print;

namespace {

// In a definition a written `where` stays, even with no predicate after it.
void print_where(TokenStream& out, const Optional<WhereClause>& w) {
    // Differs from to_tokens for a WhereClause, which drops the keyword when there are no
    // predicates. The predicates are printed directly here to avoid that.
    if (!w) return;
    ident(out, w->where_token);
    to_tokens(w->predicates, out);
}

}  // namespace

// One of three forms is held: a path `a`, a list `a(b)` with its own delimiter, or a pair `a = b`.
void to_tokens(const Meta& m, TokenStream& out) {
    if (auto p = m.get_if<MetaPath>()) to_tokens(*p, out);
    if (auto l = m.get_if<MetaList>()) {
        to_tokens(l->path, out);
        group(out, l->delimiter, l->delim, l->tokens);
    }
    if (auto nv = m.get_if<MetaNameValue>()) {
        to_tokens(nv->path, out);
        sym(out, nv->eq, "=");
        to_tokens(nv->value, out);
    }
}

void to_tokens(const Attribute& a, TokenStream& out) {
    sym(out, a.pound, "#");
    // Set for an inner attribute, `#![a]`; for `#[a]` it is empty and writes nothing.
    sym(out, a.bang, "!");
    group(out, Delimiter::Bracket, a.bracket, tokens_of(a.meta));
}

void to_tokens(const LifetimeParam& p, TokenStream& out) {
    attributes(out, p.attrs);
    to_tokens(p.lifetime, out);
    // A colon that was written stays even with no bounds, as in `'a:`. If bounds were added to a
    // parameter that had none, a default colon is supplied, since `'a 'b` would not parse.
    if (p.colon || !p.bounds.empty()) sym(out, p.colon.value_or(Sym<1>{}), ":");
    list(out, p.bounds, "+");
}

void to_tokens(const TypeParam& p, TokenStream& out) {
    attributes(out, p.attrs);
    ident(out, p.ident);
    if (p.colon || !p.bounds.empty()) sym(out, p.colon.value_or(Sym<1>{}), ":");
    list(out, p.bounds, "+");
    if (p.default_type) {
        // A default type set without its `=` gets one made here, so filling in `default_type` is
        // enough for code that builds the node.
        sym(out, p.eq.value_or(Sym<1>{}), "=");
        to_tokens(*p.default_type, out);
    }
}

void to_tokens(const ConstParam& p, TokenStream& out) {
    attributes(out, p.attrs);
    ident(out, p.const_token);
    ident(out, p.ident);
    sym(out, p.colon, ":");
    to_tokens(p.ty, out);
    if (p.default_value) {
        sym(out, p.eq.value_or(Sym<1>{}), "=");
        to_tokens(*p.default_value, out);
    }
}

void to_tokens(const GenericParam& p, TokenStream& out) {
    // The generic lambda lets overload resolution pick the printer for the parameter held, so a
    // new kind needs just its own to_tokens.
    p.visit([&out](const auto& param) { to_tokens(param, out); });
}

void to_tokens(const WherePredicate& p, TokenStream& out) {
    if (auto t = p.get_if<PredicateType>()) {
        // Lifetimes of the predicate come before the type they are used in: `for<'a> &'a T: A`.
        if (t->lifetimes) to_tokens(*t->lifetimes, out);
        to_tokens(t->bounded_ty, out);
        sym(out, t->colon, ":");
        list(out, t->bounds, "+");
    }
    if (auto l = p.get_if<PredicateLifetime>()) {
        to_tokens(l->lifetime, out);
        sym(out, l->colon, ":");
        list(out, l->bounds, "+");
    }
}

void to_tokens(const WherePredicates& p, TokenStream& out) { list(out, p, ","); }

void to_tokens(const WhereClause& w, TokenStream& out) {
    // A clause without predicates vanishes altogether, keyword included.
    if (w.predicates.empty()) return;
    ident(out, w.where_token);
    to_tokens(w.predicates, out);
}

// Keeps a written empty list: `<>` has no parameters but does have `lt`. With neither, nothing is
// written. Parameters added to an item that had no list get default brackets. The where clause is
// left to the caller, because its place depends on the item.
void to_tokens(const Generics& g, TokenStream& out) {
    if (g.params.empty() && !g.lt) return;
    sym(out, g.lt.value_or(Sym<1>{}), "<");
    list(out, g.params, ",");
    sym(out, g.gt.value_or(Sym<1>{}), ">");
}

// Private visibility matches neither test and writes nothing. The `in` is optional: `pub(crate)`
// has none, `pub(in a::b)` does.
void to_tokens(const Visibility& v, TokenStream& out) {
    if (auto p = v.get_if<VisPublic>()) ident(out, p->pub_token);
    if (auto r = v.get_if<VisRestricted>()) {
        ident(out, r->pub_token);
        TokenStream inner;
        if (r->in_token) ident(inner, *r->in_token);
        to_tokens(r->path, inner);
        group(out, Delimiter::Parenthesis, r->paren, std::move(inner));
    }
}

void to_tokens(const Field& f, TokenStream& out) {
    attributes(out, f.attrs);
    to_tokens(f.vis, out);
    // A tuple field has no name, and then any stored colon is skipped too.
    if (f.ident) {
        ident(out, *f.ident);
        sym(out, f.colon.value_or(Sym<1>{}), ":");
    }
    to_tokens(f.ty, out);
}

// Unit fields match neither test and write nothing.
void to_tokens(const Fields& f, TokenStream& out) {
    if (auto n = f.get_if<FieldsNamed>()) {
        TokenStream inner;
        list(inner, n->named, ",");
        group(out, Delimiter::Brace, n->brace, std::move(inner));
    }
    if (auto u = f.get_if<FieldsUnnamed>()) {
        TokenStream inner;
        list(inner, u->unnamed, ",");
        group(out, Delimiter::Parenthesis, u->paren, std::move(inner));
    }
}

void to_tokens(const Variant& v, TokenStream& out) {
    attributes(out, v.attrs);
    ident(out, v.ident);
    to_tokens(v.fields, out);
    // The value comes after the fields, as in `A = 1`.
    if (v.discriminant) {
        sym(out, v.discriminant->eq, "=");
        to_tokens(v.discriminant->expr, out);
    }
}

void to_tokens(const DeriveInput& d, TokenStream& out) {
    attributes(out, d.attrs);
    to_tokens(d.vis, out);
    if (auto s = d.data.get_if<DataStruct>()) {
        ident(out, s->struct_token);
        ident(out, d.ident);
        to_tokens(d.generics, out);
        // Rust puts the where clause before a braced body but after a tuple one: `struct S<T>
        // where T: A { x: T }` against `struct S<T>(T) where T: A;`. A unit struct takes the
        // second way as well, with nothing for its fields.
        if (s->fields.is<FieldsNamed>()) {
            print_where(out, d.generics.where_clause);
            to_tokens(s->fields, out);
        } else {
            to_tokens(s->fields, out);
            print_where(out, d.generics.where_clause);
            // The tuple and unit forms must end in a semicolon, so a default one stands in when
            // none is stored.
            sym(out, s->semi.value_or(Sym<1>{}), ";");
        }
    }
    if (auto e = d.data.get_if<DataEnum>()) {
        ident(out, e->enum_token);
        ident(out, d.ident);
        to_tokens(d.generics, out);
        print_where(out, d.generics.where_clause);
        TokenStream inner;
        list(inner, e->variants, ",");
        group(out, Delimiter::Brace, e->brace, std::move(inner));
    }
    if (auto u = d.data.get_if<DataUnion>()) {
        ident(out, u->union_token);
        ident(out, d.ident);
        to_tokens(d.generics, out);
        print_where(out, d.generics.where_clause);
        // Wrapped in a Fields so that the braces are written by the same code as for a struct.
        to_tokens(Fields(u->fields), out);
    }
}

}  // namespace zelto::syntax
