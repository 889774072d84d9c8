#include "internals/receiver.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "internals/respan.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/parse.hpp"

namespace zelto::internals {

namespace {

using namespace zelto::syntax;

Path parse_self_path(const TokenStream& tokens) {
    auto path = parse_path(tokens);
    if (!path || path->segments.empty())
        unreachable("the derived type does not read back as a type path");
    return std::move(path).value();
}

// `Self` alone: one segment, no leading `::`, no arguments.
bool is_lone_self(const syntax::Optional<QSelf>& qself, const Path& path) {
    return !qself && path_equals_keyword(path, "Self");
}

}  // namespace

void rewrite_self_in_input(DeriveInput& input) {
    SelfTypeRewriter rewriter(input);
    rewriter.rewrite_generics(input.generics);
    rewriter.rewrite_data(input.data);
}

Path SelfTypeRewriter::self_type_at(Span span) {
    if (!self_type_) {
        TokenStream tokens;
        tokens.push(input_.ident);
        tokens.append(type_generics_tokens(input_.generics));
        self_type_ = parse_self_path(tokens);
    }
    return parse_self_path(apply_span_to_stream(tokens_of(*self_type_), span));
}

void SelfTypeRewriter::rewrite_data(Data& data) {
    if (auto s = data.get_if<DataStruct>()) {
        rewrite_fields(s->fields);
    } else if (auto e = data.get_if<DataEnum>()) {
        for (auto& variant : e->variants) rewrite_fields(variant.fields);
    }
}

void SelfTypeRewriter::rewrite_fields(Fields& fields) {
    if (auto list = fields.list())
        for (auto& field : *list) rewrite_type(field.ty);
}

void SelfTypeRewriter::rewrite_generics(Generics& generics) {
    for (auto& param : generics.params) {
        if (auto type_param = param.get_if<TypeParam>())
            for (auto& bound : type_param->bounds) rewrite_bound(bound);
    }
    if (!generics.where_clause) return;
    for (auto& predicate : generics.where_clause->predicates) {
        if (auto p = predicate.get_if<PredicateType>()) {
            rewrite_type(p->bounded_ty);
            for (auto& bound : p->bounds) rewrite_bound(bound);
        }
    }
}

void SelfTypeRewriter::rewrite_bound(TypeParamBound& bound) {
    // Only the arguments: the head of a bound path names a trait.
    if (auto trait = bound.get_if<TraitBound>()) rewrite_path_segments(trait->path);
}

void SelfTypeRewriter::rewrite_type(Type& ty) {
    auto path = ty.get_if<TypePath>();
    if (!path) {
        rewrite_other_type(ty);
    } else if (is_lone_self(path->qself, path->path)) {
        Span at = path->path.segments.front().ident.span;
        ty = TypePath{syntax::nullopt, self_type_at(at)};
    } else {
        rewrite_type_path(*path);
    }
}

void SelfTypeRewriter::rewrite_other_type(Type& ty) {
    ty.visit(
        [this](auto& t) {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, TypeArray>) {
                rewrite_type(*t.elem);
                rewrite_expr(*t.len);
            } else if constexpr (std::is_same_v<T, TypeBareFn>) {
                for (auto& arg : t.inputs) rewrite_type(*arg.ty);
                rewrite_return_type(t.output);
            } else if constexpr (std::is_same_v<T, TypeImplTrait> ||
                                 std::is_same_v<T, TypeTraitObject>) {
                for (auto& bound : t.bounds) rewrite_bound(bound);
            } else if constexpr (std::is_same_v<T, TypeGroup> || std::is_same_v<T, TypeParen> ||
                                 std::is_same_v<T, TypePtr> || std::is_same_v<T, TypeReference> ||
                                 std::is_same_v<T, TypeSlice>) {
                rewrite_type(*t.elem);
            } else if constexpr (std::is_same_v<T, TypeTuple>) {
                for (auto& elem : t.elems) rewrite_type(elem);
            } else if constexpr (std::is_same_v<T, TypeMacro>) {
                rewrite_macro(t.mac);
            }
            // Paths are handled by rewrite_type; `_`, `!` and unparsed
            // types hold no `Self` to rewrite.
        });
}

void SelfTypeRewriter::rewrite_macro(Macro&) {}

void SelfTypeRewriter::rewrite_type_path(TypePath& ty) {
    if (!ty.qself) qualify_self_path(ty.qself, ty.path);
    rewrite_type_path_parts(ty);
}

void SelfTypeRewriter::rewrite_type_path_parts(TypePath& ty) {
    if (ty.qself) rewrite_type(*ty.qself->ty);
    rewrite_path_segments(ty.path);
}

void SelfTypeRewriter::rewrite_expr_path(ExprPath& expr) {
    if (is_lone_self(expr.qself, expr.path)) {
        expand_lone_self(expr.path);
    } else if (!expr.qself) {
        qualify_self_path(expr.qself, expr.path);
    }
    rewrite_expr_path_parts(expr);
}

void SelfTypeRewriter::rewrite_expr_path_parts(ExprPath& expr) {
    if (expr.qself) rewrite_type(*expr.qself->ty);
    rewrite_path_segments(expr.path);
}

void SelfTypeRewriter::qualify_self_path(syntax::Optional<QSelf>& qself, Path& path) {
    if (path.leading_colon || path.segments.size() < 2 ||
        path.segments.front().ident.text != "Self")
        return;
    Span at = path.segments.front().ident.span;
    QSelf q;
    q.lt = Sym<1>::at(at);
    q.ty = Type(TypePath{syntax::nullopt, self_type_at(at)});
    q.position = 0;
    q.gt = Sym<1>::at(at);
    qself = std::move(q);
    // The `::` after `Self` now follows the `>`.
    path.leading_colon = path.segments.pairs.front().punct;
    path.segments.erase(0);
}

void SelfTypeRewriter::expand_lone_self(Path& path) {
    path = self_type_at(path.segments.front().ident.span);
    for (auto& segment : path.segments) {
        auto args = segment.arguments.get_if<AngleBracketedArgs>();
        if (args && !args->args.empty() && !args->colon2) args->colon2 = Sym<2>::at(Span::call_site());
    }
}

void SelfTypeRewriter::rewrite_path_segments(Path& path) {
    for (auto& segment : path.segments) rewrite_path_arguments(segment.arguments);
}

void SelfTypeRewriter::rewrite_path_arguments(PathArguments& arguments) {
    if (auto angle = arguments.get_if<AngleBracketedArgs>()) {
        for (auto& arg : angle->args) {
            if (auto ty = arg.get_if<Type>()) {
                rewrite_type(*ty);
            } else if (auto assoc = arg.get_if<AssocType>()) {
                rewrite_type(assoc->ty);
            }
        }
    } else if (auto paren = arguments.get_if<ParenthesizedArgs>()) {
        for (auto& input : paren->inputs) rewrite_type(input);
        rewrite_return_type(paren->output);
    }
}

void SelfTypeRewriter::rewrite_return_type(syntax::Optional<ReturnType>& output) {
    if (output) rewrite_type(*output->ty);
}

void SelfTypeRewriter::rewrite_expr(Expr& expr) {
    expr.visit(
        [this](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ExprBinary>) {
                rewrite_expr(*e.left);
                rewrite_expr(*e.right);
            } else if constexpr (std::is_same_v<E, ExprCall>) {
                rewrite_expr(*e.func);
                for (auto& arg : e.args) rewrite_expr(arg);
            } else if constexpr (std::is_same_v<E, ExprCast>) {
                rewrite_expr(*e.expr);
                rewrite_type(*e.ty);
            } else if constexpr (std::is_same_v<E, ExprField>) {
                rewrite_expr(*e.base);
            } else if constexpr (std::is_same_v<E, ExprIndex>) {
                rewrite_expr(*e.expr);
                rewrite_expr(*e.index);
            } else if constexpr (std::is_same_v<E, ExprParen> || std::is_same_v<E, ExprUnary> ||
                                 std::is_same_v<E, ExprGroup>) {
                rewrite_expr(*e.expr);
            } else if constexpr (std::is_same_v<E, ExprPath>) {
                rewrite_expr_path(e);
            }
        });
}

}  // namespace zelto::internals
