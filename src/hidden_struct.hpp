// The skeleton of the hidden types that generated bodies declare beside the
// code that uses them: a struct tied to the derived type's generics, and its
// impl of one of the runtime's traits.
#pragma once

#include "syntax/token.hpp"

namespace zelto {

// What the struct is declared with and the impl written for.
struct HiddenTypeGenerics {
    const syntax::TokenStream& impl_generics;
    const syntax::TokenStream& type_generics;
    const syntax::TokenStream& where_clause;
};

// `#[doc(hidden)] struct #name #impl_generics #where_clause { #members }`
syntax::TokenStream hidden_struct(const syntax::Ident& name, const HiddenTypeGenerics& generics,
                                  syntax::TokenStream members);

// `#[automatically_derived] impl #impl_generics #trait for #name #type_generics #where_clause { #items }`
syntax::TokenStream hidden_impl(const syntax::TokenStream& trait, const syntax::Ident& name,
                                const HiddenTypeGenerics& generics, syntax::TokenStream items);

}  // namespace zelto
