#include "de/tuple.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "de/deserialize_with.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::FieldModel;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

bool seq_field_not_skipped(const FieldModel& field) { return !field.attrs.skip_deserializing(); }

std::size_t tuple_read_count(const syntax::Vector<FieldModel>& fields) {
    std::size_t count = 0;
    for (const FieldModel& field : fields)
        if (seq_field_not_skipped(field)) ++count;
    return count;
}

// The text of a short sequence: the caller's text with the element count.
syntax::String seq_length_text(syntax::StringView expecting, std::size_t read_count) {
    if (read_count == 1) return syntax::String(expecting) + " with 1 element";
    return syntax::String(expecting) + " with " + syntax::to_string(read_count) + " elements";
}

const internals::FieldSelector& seq_result_selector(const FieldModel& field) { return field.selector; }

// `let __field{i} = ...;` for one field; a read field takes the next element
// and advances `element_index`.
TokenStream seq_element_statement(const syntax::Ident& var, const FieldModel& field, const ContainerAttrs& attrs,
                                  const DeParams& params, std::size_t& element_index, syntax::StringView expecting) {
    if (!seq_field_not_skipped(field)) {
        ExprOrBlock missing = missing_field_expr(field, attrs);
        return quote("let #var = #missing;", {{"var", var}, {"missing", ExprView(missing)}});
    }
    TokenStream visit;
    if (const syntax::ExprPath* with = field.attrs.deserialize_with()) {
        DeserializeWithWrapper wrapper = gen_field_deserialize_with_wrapper(params, field.field_type, *with);
        visit = quote(R"({
            #wrapper
            _zelto::__private229::Option::map(_zelto::de::SeqAccess::next_element::<#wrapper_ty>(&mut __seq)?, |__wrap| __wrap.value)
        })",
                      {{"wrapper", wrapper.declarations}, {"wrapper_ty", wrapper.wrapper_type}});
    } else {
        visit = quote("#next_element(&mut __seq)?",
                      {{"next_element", quote_spanned(field_location(field), "_zelto::de::SeqAccess::next_element::<#ty>",
                                                      {{"ty", field.field_type}})}});
    }
    TokenStream missing_element = missing_seq_element_expr(element_index, field, attrs, expecting);
    ++element_index;
    return quote(R"(
        let #var = match #visit {
            _zelto::__private229::Some(__value) => __value,
            _zelto::__private229::None => #missing_element,
        };
    )",
                 {{"var", var}, {"visit", std::move(visit)}, {"missing_element", std::move(missing_element)}});
}

// A newtype struct read from its inner value. A field skipped when
// deserializing takes no data: the input is consumed and the field gets its
// missing-field value, as in `visit_seq`.
TokenStream gen_visit_newtype_struct(const TokenStream& construct, const DeParams& params,
                                     const FieldModel& field, const ContainerAttrs& attrs) {
    TokenStream result = into_visitor_value(params, quote("#construct(__field0)", {{"construct", construct}}));
    TokenStream statements;
    if (!seq_field_not_skipped(field)) {
        ExprOrBlock missing = missing_field_expr(field, attrs);
        statements = quote(R"(
            let _ = <_zelto::de::IgnoredAny as _zelto::Deserialize>::deserialize(__e)?;
            #let_default
            let __field0: #field_ty = #missing;
        )",
                           {{"let_default", let_container_default(attrs.default_policy(), DefaultBindingType::VisitorValue)},
                            {"field_ty", field.field_type},
                            {"missing", ExprView(missing)}});
    } else {
        TokenStream value;
        if (const syntax::ExprPath* with = field.attrs.deserialize_with())
            value = quote_spanned(path_location(*with), "#path(#e)?",
                                  {{"path", *with}, {"e", syntax::make_ident("__e")}});
        else
            value = quote("#read(__e)?",
                          {{"read", quote_spanned(field_location(field), "<#field_ty as _zelto::Deserialize>::deserialize",
                                                  {{"field_ty", field.field_type}})}});
        statements = quote("let __field0: #field_ty = #value;", {{"field_ty", field.field_type}, {"value", std::move(value)}});
    }
    return quote(R"(
        #[inline]
        fn visit_newtype_struct<__E>(self, __e: __E) -> _zelto::__private229::Result<Self::Value, __E::Error>
        where
            __E: _zelto::Deserializer<#delife>,
        {
            #statements
            _zelto::__private229::Ok(#result)
        }
    )",
                 {{"delife", params.borrow_lifetime()}, {"statements", std::move(statements)}, {"result", std::move(result)}});
}

}  // namespace

bool is_unskipped_flatten(const FieldModel& field) { return field.attrs.flatten() && !field.attrs.skip_deserializing(); }

bool has_unskipped_flatten(const syntax::Vector<FieldModel>& fields) {
    for (const FieldModel& field : fields)
        if (is_unskipped_flatten(field)) return true;
    return false;
}

TokenStream visit_seq_method(const DeParams& params, const syntax::Vector<FieldModel>& fields, ExprOrBlock body) {
    TokenStream binding = tuple_read_count(fields) > 0 ? quote("mut __seq", {}) : quote("_", {});
    return quote(R"(
        #[inline]
        fn visit_seq<__A>(self, #binding: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
        where
            __A: _zelto::de::SeqAccess<#delife>,
        {
            #statements
        }
    )",
                 {{"binding", binding}, {"delife", params.borrow_lifetime()}, {"statements", std::move(body).take_statements()}});
}

TokenStream constructor_path(const DeParams& params, const syntax::Ident* variant) {
    TokenStream base = params.any_getter ? syntax::tokens_of(params.local_ident) : syntax::tokens_of(params.value_path);
    if (!variant) return base;
    return quote("#base::#variant", {{"base", base}, {"variant", *variant}});
}

TokenStream into_visitor_value(const DeParams& params, TokenStream value) {
    if (!params.any_getter) return value;
    return quote("_zelto::__private229::Into::<#this_type #ty_generics>::into(#value)",
                 {{"this_type", params.type_path},
                  {"ty_generics", params.generics.ty_generics},
                  {"value", value}});
}

ExprOrBlock gen_visit_seq_body(const TokenStream& construct, const DeParams& params, const syntax::Vector<FieldModel>& fields,
                               SeqResult result, const ContainerAttrs& attrs, syntax::StringView expecting) {
    syntax::String length_text = expecting_text(attrs.expecting(), seq_length_text(expecting, tuple_read_count(fields)));

    std::size_t element_index = 0;
    syntax::Vector<TokenStream> statements;
    syntax::Vector<TokenStream> members;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        syntax::Ident var = field_ident_for_index(i);
        statements.push_back(seq_element_statement(var, fields[i], attrs, params, element_index, length_text));
        if (result == SeqResult::Braced)
            members.push_back(quote("#member: #var", {{"member", seq_result_selector(fields[i])}, {"var", var}}));
        else
            members.push_back(syntax::tokens_of(var));
    }
    TokenStream value = result == SeqResult::Braced
                            ? quote("#construct { #(#members),* }", {{"construct", construct}, {"members", members}})
                            : quote("#construct(#(#members),*)", {{"construct", construct}, {"members", members}});
    value = into_visitor_value(params, std::move(value));
    return ExprOrBlock::block(quote(R"(
        #let_default
        #(#statements)*
        _zelto::__private229::Ok(#value)
    )",
                                    {{"let_default", let_container_default(attrs.default_policy(), DefaultBindingType::VisitorValue)},
                                     {"statements", statements},
                                     {"value", value}}));
}

ExprOrBlock gen_tuple_deserializer(const DeParams& params, const syntax::Vector<FieldModel>& fields,
                                   const ContainerAttrs& attrs, TupleDeTarget target) {
    if (has_unskipped_flatten(fields)) stop("tuples and tuple variants cannot have flatten fields");
    std::size_t read_count = tuple_read_count(fields);
    TokenStream construct = constructor_path(params, target.variant);

    syntax::String expecting =
        target.kind == TupleDeTarget::Kind::TupleStruct
            ? expecting_text(attrs.expecting(), "tuple struct " + params.type_name_text())
            : expecting_text(attrs.expecting(), "tuple variant " + params.type_name_text() + "::" + target.variant->text);

    // A skipped field counts: every newtype struct reads its inner value.
    bool newtype = target.kind == TupleDeTarget::Kind::TupleStruct && fields.size() == 1;
    TokenStream methods;
    if (newtype) methods = gen_visit_newtype_struct(construct, params, fields[0], attrs);

    ExprOrBlock seq_body = gen_visit_seq_body(construct, params, fields, SeqResult::Positional, attrs, expecting);
    methods.append(visit_seq_method(params, fields, std::move(seq_body)));

    TokenStream visitor = visitor_value(params);
    syntax::Literal field_count = syntax::integer_literal(read_count, "usize");
    TokenStream dispatch;
    switch (target.kind) {
        case TupleDeTarget::Kind::TupleStruct:
            if (newtype)
                dispatch = quote("_zelto::Deserializer::deserialize_newtype_struct(__deserializer, #de_name, #visitor)",
                                 {{"de_name", attrs.wire_names().de_name()}, {"visitor", visitor}});
            else
                dispatch = quote(
                    "_zelto::Deserializer::deserialize_tuple_struct(__deserializer, #de_name, #field_count, #visitor)",
                    {{"de_name", attrs.wire_names().de_name()}, {"field_count", field_count}, {"visitor", visitor}});
            break;
        case TupleDeTarget::Kind::ExternallyTaggedVariant:
            dispatch = quote("_zelto::de::VariantAccess::tuple_variant(__variant, #field_count, #visitor)",
                             {{"field_count", field_count}, {"visitor", visitor}});
            break;
        case TupleDeTarget::Kind::UntaggedVariant:
            dispatch = quote("_zelto::Deserializer::deserialize_tuple(__deserializer, #field_count, #visitor)",
                             {{"field_count", field_count}, {"visitor", visitor}});
            break;
    }
    return ExprOrBlock::block(quote("#declaration #dispatch",
                                    {{"declaration", visitor_declaration(params, expecting, std::move(methods))},
                                     {"dispatch", dispatch}}));
}

}  // namespace zelto::de
