// The hidden `__Visitor` that most bodies declare: its struct, the head of
// its `Visitor` impl with `expecting`, and its value.
#pragma once

#include "syntax/optional.hpp"
#include "syntax/string.hpp"
#include "syntax/string_view.hpp"
#include "syntax/token.hpp"

namespace zelto::de {

struct DeParams;

// `#[doc(hidden)] struct __Visitor #de_impl_generics #where_clause { marker: ..., lifetime: ..., }`
// followed by `#[automatically_derived] impl ... _zelto::de::Visitor<#delife> for __Visitor ... {
// type Value = #this_type #ty_generics; fn expecting(...) { ... } #methods }`, where the
// expecting text is written as one string literal at the call site.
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
