#include "de/visitor.hpp"

#include <utility>

#include "de/params.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using syntax::TokenStream;
using syntax::quote;

TokenStream named_visitor_declaration(const syntax::Ident& name, const DeParams& params, TokenStream items) {
    return quote(R"(
        #[doc(hidden)]
        struct #name #de_impl_generics #where_clause {
            marker: _zelto::__private229::PhantomData<#this_type #ty_generics>,
            lifetime: _zelto::__private229::PhantomData<&#delife ()>,
        }
        #[automatically_derived]
        impl #de_impl_generics _zelto::de::Visitor<#delife> for #name #de_ty_generics #where_clause {
            type Value = #this_type #ty_generics;
            #items
        }
    )",
                 {{"name", name},
                  {"de_impl_generics", params.generics.de_impl_generics},
                  {"where_clause", params.generics.where_clause},
                  {"this_type", params.type_path},
                  {"ty_generics", params.generics.ty_generics},
                  {"delife", params.borrow_lifetime()},
                  {"de_ty_generics", params.generics.de_ty_generics},
                  {"items", std::move(items)}});
}

TokenStream visitor_declaration(const DeParams& params, syntax::StringView expecting, TokenStream methods) {
    TokenStream items = expecting_method(expecting);
    items.append(std::move(methods));
    return named_visitor_declaration(syntax::make_ident("__Visitor"), params, std::move(items));
}

TokenStream named_visitor_value(const syntax::Ident& name, const DeParams& params) {
    return quote(R"(
        #name {
            marker: _zelto::__private229::PhantomData::<#this_type #ty_generics>,
            lifetime: _zelto::__private229::PhantomData,
        }
    )",
                 {{"name", name}, {"this_type", params.type_path}, {"ty_generics", params.generics.ty_generics}});
}

TokenStream visitor_value(const DeParams& params) {
    return named_visitor_value(syntax::make_ident("__Visitor"), params);
}

TokenStream expecting_method(syntax::StringView expecting) {
    return quote(R"(
        fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
            _zelto::__private229::Formatter::write_str(__formatter, #expecting)
        }
    )",
                 {{"expecting", syntax::string_literal(expecting)}});
}

syntax::String expecting_text(syntax::Optional<syntax::StringView> container_text, syntax::String fallback) {
    if (container_text) return syntax::String(*container_text);
    return fallback;
}

}  // namespace zelto::de
