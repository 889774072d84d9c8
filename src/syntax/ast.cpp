#include "syntax/ast.hpp"

namespace zelto::syntax {

String Operator::text() const {
    String s;
    for (const auto& p : puncts) s += p.ch;
    return s;
}

const Path& Meta::path() const {
    return visit(
        [](const auto& m) -> const Path& {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, Path>) {
                return m;
            } else {
                return m.path;
            }
        });
}

Path& Meta::path() { return const_cast<Path&>(std::as_const(*this).path()); }

WhereClause& Generics::make_where_clause() {
    if (!where_clause) where_clause.emplace();
    return *where_clause;
}

Punctuated<Field, Sym<1>>* Fields::list() {
    return const_cast<Punctuated<Field, Sym<1>>*>(std::as_const(*this).list());
}

const Punctuated<Field, Sym<1>>* Fields::list() const {
    if (auto n = get_if<FieldsNamed>()) return &n->named;
    if (auto u = get_if<FieldsUnnamed>()) return &u->unnamed;
    return nullptr;
}

std::size_t Fields::size() const {
    auto l = list();
    return l ? l->size() : 0;
}

const Type& strip_type_groups(const Type& ty) {
    const Type* t = &ty;
    while (auto g = t->get_if<TypeGroup>()) t = g->elem.get();
    return *t;
}

const Expr& strip_expr_groups(const Expr& expr) {
    const Expr* e = &expr;
    while (auto g = e->get_if<ExprGroup>()) e = g->expr.get();
    return *e;
}

bool path_equals_keyword(const Path& path, StringView keyword) {
    return !path.leading_colon && path.segments.size() == 1 &&
           path.segments[0].arguments.is_none() && path.segments[0].ident.text == keyword;
}

Path path_from_ident(Ident ident) {
    Path p;
    p.segments.push(PathSegment{std::move(ident), {}});
    return p;
}

Path call_site_path(std::initializer_list<StringView> names) {
    Path p;
    for (StringView name : names) p.segments.push(PathSegment{Ident{String(name), Span::call_site()}, {}});
    return p;
}

}  // namespace zelto::syntax
