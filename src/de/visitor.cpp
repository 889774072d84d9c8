#include "de/visitor.hpp"

#include <utility>

#include "de/params.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using syntax::TokenStream;
using syntax::quote;

TokenStream visitor_declaration(const DeParams& params, const DeGenerics& generics, std::string_view expecting,
                                const TokenStream& methods) {
    return quote(R"(
        #[doc(hidden)]
        struct __Visitor #de_impl_generics #where_clause {
            marker: _zelto::__private229::PhantomData<#this_type #ty_generics>,
            lifetime: _zelto::__private229::PhantomData<&#delife ()>,
        }
        #[automatically_derived]
        impl #de_impl_generics _zelto::de::Visitor<#delife> for __Visitor #de_ty_generics #where_clause {
            type Value = #this_type #ty_generics;
            #expecting
            #methods
        }
    )",
                 {{"de_impl_generics", generics.de_impl_generics},
                  {"where_clause", generics.where_clause},
                  {"this_type", params.type_path},
                  {"ty_generics", generics.ty_generics},
                  {"delife", params.borrow_lifetime()},
                  {"de_ty_generics", generics.de_ty_generics},
                  {"expecting", expecting_method(expecting)},
                  {"methods", methods}});
}

TokenStream visitor_value(const DeParams& params, const DeGenerics& generics) {
    return quote(R"(
        __Visitor {
            marker: _zelto::__private229::PhantomData::<#this_type #ty_generics>,
            lifetime: _zelto::__private229::PhantomData,
        }
    )",
                 {{"this_type", params.type_path}, {"ty_generics", generics.ty_generics}});
}

TokenStream expecting_method(std::string_view expecting) {
    return quote(R"(
        fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
            _zelto::__private229::Formatter::write_str(__formatter, #expecting)
        }
    )",
                 {{"expecting", syntax::string_literal(expecting)}});
}

std::string expecting_text(std::optional<std::string_view> container_text, std::string fallback) {
    if (container_text) return std::string(*container_text);
    return fallback;
}

}  // namespace zelto::de
