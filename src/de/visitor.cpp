#include "de/visitor.hpp"

#include <utility>

#include "de/params.hpp"
#include "hidden_struct.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using syntax::TokenStream;
using syntax::quote;

namespace {

HiddenTypeGenerics hidden_generics(const DeParams& params) {
    return {.impl_generics = params.generics.de_impl_generics,
            .type_generics = params.generics.de_ty_generics,
            .where_clause = params.generics.where_clause};
}

}  // namespace

TokenStream hidden_de_struct(const DeParams& params, const syntax::Ident& name, TokenStream members,
                             syntax::StringView marker) {
    members.append(quote(R"(
        #marker: _zelto::__private229::PhantomData<#this_type #ty_generics>,
        lifetime: _zelto::__private229::PhantomData<&#delife ()>,
    )",
                         {{"marker", syntax::make_ident(marker)},
                          {"this_type", params.type_path},
                          {"ty_generics", params.generics.ty_generics},
                          {"delife", params.borrow_lifetime()}}));
    return hidden_struct(name, hidden_generics(params), std::move(members));
}

TokenStream hidden_de_impl(const DeParams& params, const TokenStream& trait, const syntax::Ident& name,
                           TokenStream items) {
    return hidden_impl(trait, name, hidden_generics(params), std::move(items));
}

TokenStream hidden_de_value(const syntax::Ident& name, TokenStream members, syntax::StringView marker) {
    members.append(quote("#marker: _zelto::__private229::PhantomData, lifetime: _zelto::__private229::PhantomData,",
                         {{"marker", syntax::make_ident(marker)}}));
    return quote("#name { #members }", {{"name", name}, {"members", std::move(members)}});
}

TokenStream deserialize_seed_impl(const DeParams& params, const syntax::Ident& name, TokenStream body) {
    TokenStream delife = params.borrow_lifetime();
    return hidden_de_impl(params, quote("_zelto::de::DeserializeSeed<#delife>", {{"delife", delife}}), name,
                          quote(R"(
        type Value = #this_type #ty_generics;
        fn deserialize<__D>(self, __deserializer: __D) -> _zelto::__private229::Result<Self::Value, __D::Error>
        where
            __D: _zelto::Deserializer<#delife>,
        {
            #body
        }
    )",
                                {{"this_type", params.type_path},
                                 {"ty_generics", params.generics.ty_generics},
                                 {"delife", delife},
                                 {"body", std::move(body)}}));
}

TokenStream named_visitor_declaration(const syntax::Ident& name, const DeParams& params, TokenStream items) {
    TokenStream delife = params.borrow_lifetime();
    TokenStream declaration = hidden_de_struct(params, name, {}, "marker");
    declaration.append(hidden_de_impl(params, quote("_zelto::de::Visitor<#delife>", {{"delife", delife}}), name,
                                      quote("type Value = #this_type #ty_generics; #items",
                                            {{"this_type", params.type_path},
                                             {"ty_generics", params.generics.ty_generics},
                                             {"items", std::move(items)}})));
    return declaration;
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
