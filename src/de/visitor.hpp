// The hidden types that the Deserialize bodies declare (`__Visitor`,
// `__FieldVisitor`, `__Seed`, `__DeserializeWith`): a struct tied to the
// derived type and to `'de` by two phantom members, its impl of one of the
// runtime's traits, and its value.
#pragma once

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto::de {

struct DeParams;

// `#[doc(hidden)] struct #name #de_impl_generics #where_clause { #members
// #marker: _zelto::__private229::PhantomData<#this_type #ty_generics>,
// lifetime: _zelto::__private229::PhantomData<&#delife ()>, }`
syntax::TokenStream hidden_de_struct(const DeParams& params, const syntax::Ident& name, syntax::TokenStream members,
                                     syntax::StringView marker);

// `#[automatically_derived] impl #de_impl_generics #trait for #name #de_ty_generics #where_clause { #items }`
syntax::TokenStream hidden_de_impl(const DeParams& params, const syntax::TokenStream& trait, const syntax::Ident& name,
                                   syntax::TokenStream items);

// `#name { #members #marker: _zelto::__private229::PhantomData, lifetime: _zelto::__private229::PhantomData, }`
syntax::TokenStream hidden_de_value(const syntax::Ident& name, syntax::TokenStream members, syntax::StringView marker);

// The `DeserializeSeed<#delife>` impl for `name`, whose `deserialize` gives
// `#this_type #ty_generics` by `body`, with `self` and `__deserializer` in
// scope.
syntax::TokenStream deserialize_seed_impl(const DeParams& params, const syntax::Ident& name, syntax::TokenStream body);

// The struct `__Visitor` and its `Visitor<#delife>` impl: `type Value =
// #this_type #ty_generics;`, `expecting` with the text written as one string
// literal at the call site, and `methods`.
syntax::TokenStream visitor_declaration(const DeParams& params, syntax::StringView expecting,
                                        syntax::TokenStream methods);

// The same struct and impl under another name, with the impl's items
// (`expecting` among them) given whole: the identifier container's
// `__FieldVisitor`.
syntax::TokenStream named_visitor_declaration(const syntax::Ident& name, const DeParams& params,
                                              syntax::TokenStream items);

// `__Visitor { marker: _zelto::__private229::PhantomData::<#this_type #ty_generics>,
// lifetime: _zelto::__private229::PhantomData, }`
syntax::TokenStream visitor_value(const DeParams& params);
syntax::TokenStream named_visitor_value(const syntax::Ident& name, const DeParams& params);

// `fn expecting(&self, __formatter: ...) -> ... { ...write_str(__formatter, #text) }`
syntax::TokenStream expecting_method(syntax::StringView expecting);

// The container's `expecting` text when given, else `fallback`.
syntax::String expecting_text(syntax::Optional<syntax::StringView> container_text, syntax::String fallback);

}  // namespace zelto::de
