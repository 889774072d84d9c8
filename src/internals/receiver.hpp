// Rewriting `Self` in a type definition into the derived type itself.
//
// Generated impls restate the field types and bounds of the definition in
// places where `Self` would name something else (helper structs, visitor
// impls), so every `Self` in the generics and field types is replaced by the
// type's identifier with its own parameter list, at the location of the
// `Self` it replaces. Attributes, discriminants, parameter defaults, const
// parameter types and macro types are left as written.
#pragma once

#include "containers/optional.hpp"

#include "syntax/ast.hpp"

namespace zelto::internals {

void rewrite_self_in_input(syntax::DeriveInput& input);

class SelfTypeRewriter {
public:
    // Rewrites towards the derived type path `Name<params>` of `input`
    // (names only), which is read only when a `Self` is met: most
    // definitions have none. Rewriting changes no parameter's name.
    explicit SelfTypeRewriter(const syntax::DeriveInput& input) : input_(input) {}

    // A fresh copy of the derived type path, every token at `span`.
    syntax::Path self_type_at(syntax::Span span);

    void rewrite_data(syntax::Data& data);
    void rewrite_generics(syntax::Generics& generics);
    void rewrite_type(syntax::Type& ty);
    void rewrite_other_type(syntax::Type& ty);
    void rewrite_type_path(syntax::TypePath& ty);
    void rewrite_type_path_parts(syntax::TypePath& ty);
    void rewrite_expr(syntax::Expr& expr);
    void rewrite_expr_path(syntax::ExprPath& expr);
    void rewrite_expr_path_parts(syntax::ExprPath& expr);
    // `Self::Rest` becomes `<Name<params>>::Rest`.
    void qualify_self_path(syntax::Optional<syntax::QSelf>& qself, syntax::Path& path);
    // The expression `Self` becomes `Name::<params>`.
    void expand_lone_self(syntax::Path& path);
    void rewrite_path_segments(syntax::Path& path);
    void rewrite_path_arguments(syntax::PathArguments& arguments);
    void rewrite_return_type(syntax::Optional<syntax::ReturnType>& output);
    void rewrite_bound(syntax::TypeParamBound& bound);
    // Macro bodies are opaque tokens: a `Self` in them is left alone.
    void rewrite_macro(syntax::Macro& mac);

private:
    void rewrite_fields(syntax::Fields& fields);

    const syntax::DeriveInput& input_;
    syntax::Optional<syntax::Path> self_type_;
};

}  // namespace zelto::internals
