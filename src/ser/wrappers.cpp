#include "ser/wrappers.hpp"

#include "bound.hpp"
#include "ser/field_stmts.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::FieldModel;
using syntax::TokenStream;
using syntax::quote;

syntax::Generics wrapper_generics(const SerParams& params, bool holds_references) {
    if (!holds_references) return params.bounded_generics;
    return prepend_lifetime_bound(params.bounded_generics, "'__a");
}

TokenStream emit_with_wrapper(const SerParams& params, const syntax::ExprPath& path,
                              const std::vector<const syntax::Type*>& types,
                              const std::vector<TokenStream>& exprs) {
    syntax::Generics generics = wrapper_generics(params, !exprs.empty());
    std::vector<syntax::Literal> positions;
    for (std::size_t n = 0; n < exprs.size(); ++n) positions.push_back(syntax::integer_literal(n));
    std::vector<TokenStream> type_tokens;
    for (const syntax::Type* type : types) type_tokens.push_back(syntax::tokens_of(*type));

    // The call's punctuation sits at the attribute's literal, like the path,
    // so that a mismatched function signature is reported there.
    TokenStream call = syntax::quote_spanned(
        syntax::first_span(syntax::tokens_of(path)), "#path(#(#self_.values.#n, )* #s)",
        {{"path", path}, {"self_", syntax::make_ident("self")}, {"n", positions},
         {"s", syntax::make_ident("__s")}});

    return quote(R"(&{
        #[doc(hidden)]
        struct __SerializeWith #wrapper_impl_generics #where_clause {
            values: (#(&'__a #types, )*),
            phantom: _zelto::__private229::PhantomData<#type_path #type_generics>,
        }
        #[automatically_derived]
        impl #wrapper_impl_generics _zelto::Serialize for __SerializeWith #wrapper_type_generics #where_clause {
            fn serialize<__S>(&self, __s: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where
                __S: _zelto::Serializer,
            {
                #call
            }
        }
        __SerializeWith {
            values: (#(#exprs, )*),
            phantom: _zelto::__private229::PhantomData::<#type_path #type_generics>,
        }
    })",
                 {{"wrapper_impl_generics", syntax::impl_generics_tokens(generics)},
                  {"wrapper_type_generics", syntax::type_generics_tokens(generics)},
                  {"where_clause", syntax::where_clause_tokens(params.bounded_generics)},
                  {"types", type_tokens},
                  {"type_path", params.type_path},
                  {"type_generics", syntax::type_generics_tokens(params.bounded_generics)},
                  {"call", call},
                  {"exprs", exprs}});
}

TokenStream field_with_wrapper_expr(const SerParams& params, const syntax::Type& field_type,
                                    const syntax::ExprPath& path, const TokenStream& field_expr) {
    return emit_with_wrapper(params, path, {&field_type}, {field_expr});
}

TokenStream variant_with_wrapper_expr(const SerParams& params, const syntax::ExprPath& path,
                                      const internals::VariantModel& variant) {
    std::vector<const syntax::Type*> types;
    for (const FieldModel& field : variant.fields) types.push_back(&field.field_type);
    return emit_with_wrapper(params, path, types, variant_field_bindings(variant));
}

}  // namespace zelto::ser
