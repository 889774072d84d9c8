#include "ser/hidden_type.hpp"

#include <utility>

#include "bound.hpp"
#include "hidden_struct.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using syntax::TokenStream;
using syntax::quote;

HiddenType emit_hidden_type(const SerParams& params, const HiddenTypeNames& names,
                            const syntax::Vector<TokenStream>& types, const syntax::Vector<TokenStream>& values,
                            const TokenStream& body) {
    syntax::Generics generics =
        types.empty() ? params.bounded_generics : prepend_lifetime_bound(params.bounded_generics, "'__a");
    syntax::Ident type = syntax::make_ident(names.type);
    syntax::Ident member = syntax::make_ident(names.member);
    TokenStream type_generics = syntax::type_generics_tokens(params.bounded_generics);
    TokenStream wrapper_impl_generics = syntax::impl_generics_tokens(generics);
    TokenStream wrapper_type_generics = syntax::type_generics_tokens(generics);
    TokenStream where_clause = syntax::where_clause_tokens(params.bounded_generics);
    HiddenTypeGenerics hidden{.impl_generics = wrapper_impl_generics,
                              .type_generics = wrapper_type_generics,
                              .where_clause = where_clause};
    TokenStream members = quote(R"(
        #member: (#(&'__a #types,)*),
        phantom: _zelto::__private229::PhantomData<#type_path #type_generics>,
    )",
                                {{"member", member},
                                 {"types", types},
                                 {"type_path", params.type_path},
                                 {"type_generics", type_generics}});
    TokenStream serialize_method = quote(R"(
        fn serialize<__S>(&self, #serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
        where
            __S: _zelto::Serializer,
        {
            #body
        }
    )",
                                         {{"serializer", syntax::make_ident(names.serializer)}, {"body", body}});
    TokenStream items = hidden_struct(type, hidden, std::move(members));
    items.append(hidden_impl(quote("_zelto::Serialize", {}), type, hidden, std::move(serialize_method)));
    TokenStream value = quote(R"(
        #type {
            #member: (#(#values,)*),
            phantom: _zelto::__private229::PhantomData::<#type_path #type_generics>,
        }
    )",
                              {{"type", type},
                               {"member", member},
                               {"values", values},
                               {"type_path", params.type_path},
                               {"type_generics", type_generics}});
    return {std::move(items), std::move(value)};
}

}  // namespace zelto::ser
