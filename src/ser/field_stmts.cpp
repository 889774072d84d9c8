#include "ser/field_stmts.hpp"

#include <utility>

#include "containers/stop.hpp"
#include "self_path.hpp"
#include "ser/wrappers.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::ContainerAttrs;
using internals::FieldModel;
using internals::FieldSelector;
using syntax::Span;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

TokenStream element_call_path(TupleSink sink, Span at) {
    switch (sink) {
        case TupleSink::Tuple:
            return quote_spanned(at, "_zelto::ser::SerializeTuple::serialize_element", {});
        case TupleSink::TupleStruct:
            return quote_spanned(at, "_zelto::ser::SerializeTupleStruct::serialize_field", {});
        case TupleSink::TupleVariant:
            return quote_spanned(at, "_zelto::ser::SerializeTupleVariant::serialize_field", {});
    }
    unreachable("unknown tuple sink");
}

TokenStream field_call_path(FieldSink sink, Span at) {
    switch (sink) {
        case FieldSink::Map:
            return quote_spanned(at, "_zelto::ser::SerializeMap::serialize_entry", {});
        case FieldSink::Struct:
            return quote_spanned(at, "_zelto::ser::SerializeStruct::serialize_field", {});
        case FieldSink::StructVariant:
            return quote_spanned(at, "_zelto::ser::SerializeStructVariant::serialize_field", {});
    }
    unreachable("unknown field sink");
}

syntax::Optional<TokenStream> skip_call_path(FieldSink sink, Span at) {
    switch (sink) {
        case FieldSink::Map:
            return syntax::nullopt;
        case FieldSink::Struct:
            return quote_spanned(at, "_zelto::ser::SerializeStruct::skip_field", {});
        case FieldSink::StructVariant:
            return quote_spanned(at, "_zelto::ser::SerializeStructVariant::skip_field", {});
    }
    unreachable("unknown field sink");
}

TokenStream receiver_field_read(const SerParams& params, const FieldSelector& selector) {
    // A packed field may be unaligned: it is copied out by the braces
    // rather than borrowed in place.
    if (params.packed)
        return quote("&{#receiver.#member}", {{"receiver", params.receiver_ident}, {"member", selector}});
    return quote("&#receiver.#member", {{"receiver", params.receiver_ident}, {"member", selector}});
}

TokenStream field_access_expr(const SerParams& params, const FieldModel& field,
                              const FieldSelector& selector) {
    const syntax::ExprPath* getter = field.attrs.getter();
    if (!params.remote_impl && getter) unreachable("getter is only allowed for remote impls");
    if (params.remote_impl && getter)
        return quote("_zelto::__private229::ser::constrain::<#ty>(&#getter(#receiver))",
                     {{"ty", field.field_type}, {"getter", *getter}, {"receiver", params.receiver_ident}});
    TokenStream read = receiver_field_read(params, selector);
    if (!params.remote_impl) return read;
    return quote("_zelto::__private229::ser::constrain::<#ty>(#inner)",
                 {{"ty", field.field_type}, {"inner", read}});
}

TokenStream optional_mut_kw(bool needed) {
    TokenStream out;
    if (needed) out.push(syntax::make_ident("mut"));
    return out;
}

TokenStream tuple_field_skip_if_call(const syntax::ExprPath& pred, const TokenStream& field_expr) {
    return quote("#pred(#field_expr)", {{"pred", pred}, {"field_expr", field_expr}});
}

void add_length_term(LengthTerms& terms, const FieldModel& field, syntax::FunctionRef<TokenStream()> value) {
    const syntax::ExprPath* pred = field.attrs.skip_serializing_if();
    if (!pred) {
        ++terms.always;
        return;
    }
    terms.conditional.push_back(quote("if #pred(#value) { 0 } else { 1 }", {{"pred", *pred}, {"value", value()}}));
}

bool any_field_serialized(const syntax::Vector<FieldModel>& fields) {
    for (const FieldModel& field : fields)
        if (!field.attrs.skip_serializing()) return true;
    return false;
}

syntax::Vector<TokenStream> emit_tuple_field_stmts(const syntax::Vector<FieldModel>& fields,
                                                const SerParams& params, bool in_variant,
                                                TupleSink sink) {
    syntax::Vector<TokenStream> stmts;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldModel& field = fields[i];
        if (field.attrs.skip_serializing()) continue;
        TokenStream field_expr =
            in_variant ? syntax::tokens_of(field_ident_for_index(i))
                       : field_access_expr(params, field, FieldSelector{FieldSelector::Index{static_cast<std::uint32_t>(i)}});
        syntax::Optional<TokenStream> guard;
        if (const syntax::ExprPath* pred = field.attrs.skip_serializing_if())
            guard = tuple_field_skip_if_call(*pred, field_expr);
        if (const syntax::ExprPath* with = field.attrs.serialize_with())
            field_expr = field_with_wrapper_expr(params, field.field_type, *with, field_expr);
        TokenStream statement =
            quote("#method(&mut __zelto_state, #field_expr)?;",
                  {{"method", element_call_path(sink, field_location(field))}, {"field_expr", field_expr}});
        if (guard) statement = quote("if !#guard { #statement }", {{"guard", *guard}, {"statement", statement}});
        stmts.push_back(std::move(statement));
    }
    return stmts;
}

syntax::Vector<TokenStream> emit_named_field_stmts(const syntax::Vector<FieldModel>& fields,
                                                const SerParams& params, bool in_variant,
                                                FieldSink sink) {
    syntax::Vector<TokenStream> stmts;
    for (const FieldModel& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        TokenStream expr = in_variant ? syntax::tokens_of(field.selector)
                                      : field_access_expr(params, field, field.selector);
        const internals::SpannedName& key = field.attrs.wire_names().ser_name();
        syntax::Optional<TokenStream> test;
        if (const syntax::ExprPath* pred = field.attrs.skip_serializing_if())
            test = quote("#pred(#expr)", {{"pred", *pred}, {"expr", expr}});
        if (const syntax::ExprPath* with = field.attrs.serialize_with())
            expr = field_with_wrapper_expr(params, field.field_type, *with, expr);
        Span loc = field_location(field);
        TokenStream statement =
            field.attrs.flatten()
                ? quote("#serialize(&#expr, _zelto::__private229::ser::FlatMapSerializer(&mut __zelto_state))?;",
                        {{"serialize", quote_spanned(loc, "_zelto::Serialize::serialize", {})}, {"expr", std::move(expr)}})
                : quote("#call(&mut __zelto_state, #key, #expr)?;",
                        {{"call", field_call_path(sink, loc)}, {"key", key}, {"expr", std::move(expr)}});
        if (test) {
            if (syntax::Optional<TokenStream> skip = skip_call_path(sink, loc))
                statement = quote("if !#test { #statement } else { #skip(&mut __zelto_state, #key)?; }",
                                  {{"test", *test}, {"statement", std::move(statement)}, {"skip", *skip}, {"key", key}});
            else
                statement = quote("if !#test { #statement }", {{"test", *test}, {"statement", std::move(statement)}});
        }
        stmts.push_back(std::move(statement));
    }
    return stmts;
}

TokenStream emit_struct_tag_entry(const ContainerAttrs& container, FieldSink sink) {
    const internals::TagStyle::Internal* internal = container.tag_style().internal();
    if (!internal) return {};
    return quote("#call(&mut __zelto_state, #tag, #name)?;",
                 {{"call", field_call_path(sink, Span::call_site())},
                  {"tag", syntax::string_literal(internal->tag)},
                  {"name", container.wire_names().ser_name()}});
}

}  // namespace zelto::ser
