#include "ser/wrappers.hpp"

#include "self_path.hpp"
#include "ser/hidden_type.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::FieldModel;
using syntax::TokenStream;
using syntax::quote;

TokenStream emit_with_wrapper(const SerParams& params, const syntax::ExprPath& path,
                              const syntax::Vector<const syntax::Type*>& types,
                              const syntax::Vector<TokenStream>& exprs) {
    syntax::Vector<syntax::Literal> positions;
    for (std::size_t n = 0; n < exprs.size(); ++n) positions.push_back(syntax::integer_literal(n));
    syntax::Vector<TokenStream> type_tokens;
    for (const syntax::Type* type : types) type_tokens.push_back(syntax::tokens_of(*type));

    // The call's punctuation sits at the attribute's literal, like the path,
    // so that a mismatched function signature is reported there.
    TokenStream call = syntax::quote_spanned(
        path_location(path), "#path(#(#self_.values.#n, )* #s)",
        {{"path", path}, {"self_", syntax::make_ident("self")}, {"n", positions},
         {"s", syntax::make_ident("__s")}});
    HiddenType wrapper = emit_hidden_type(
        params, {.type = "__SerializeWith", .member = "values", .serializer = "__s"}, type_tokens, exprs, call);
    return quote("&{ #items #value }", {{"items", wrapper.items}, {"value", wrapper.value}});
}

TokenStream field_with_wrapper_expr(const SerParams& params, const syntax::Type& field_type,
                                    const syntax::ExprPath& path, const TokenStream& field_expr) {
    return emit_with_wrapper(params, path, {&field_type}, {field_expr});
}

syntax::Vector<TokenStream> variant_field_bindings(const internals::VariantModel& variant) {
    syntax::Vector<TokenStream> bindings;
    for (std::size_t i = 0; i < variant.fields.size(); ++i) {
        const syntax::Ident* name = variant.fields[i].selector.name();
        bindings.push_back(syntax::tokens_of(name ? *name : field_ident_for_index(i)));
    }
    return bindings;
}

TokenStream variant_with_wrapper_expr(const SerParams& params, const syntax::ExprPath& path,
                                      const internals::VariantModel& variant) {
    syntax::Vector<const syntax::Type*> types;
    for (const FieldModel& field : variant.fields) types.push_back(&field.field_type);
    return emit_with_wrapper(params, path, types, variant_field_bindings(variant));
}

}  // namespace zelto::ser
