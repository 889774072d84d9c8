#include "hidden_struct.hpp"

#include <utility>

#include "syntax/quote.hpp"

namespace zelto {

using syntax::TokenStream;

TokenStream hidden_struct(const syntax::Ident& name, const HiddenTypeGenerics& generics, TokenStream members) {
    return syntax::quote(R"(
        #[doc(hidden)]
        struct #name #impl_generics #where_clause {
            #members
        }
    )",
                         {{"name", name},
                          {"impl_generics", generics.impl_generics},
                          {"where_clause", generics.where_clause},
                          {"members", std::move(members)}});
}

TokenStream hidden_impl(const TokenStream& trait, const syntax::Ident& name, const HiddenTypeGenerics& generics,
                        TokenStream items) {
    return syntax::quote(R"(
        #[automatically_derived]
        impl #impl_generics #trait for #name #type_generics #where_clause {
            #items
        }
    )",
                         {{"impl_generics", generics.impl_generics},
                          {"trait", trait},
                          {"name", name},
                          {"type_generics", generics.type_generics},
                          {"where_clause", generics.where_clause},
                          {"items", std::move(items)}});
}

}  // namespace zelto
