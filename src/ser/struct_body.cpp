#include "ser/struct_body.hpp"

#include <cstdint>

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "self_path.hpp"
#include "ser/field_stmts.hpp"
#include "ser/wrappers.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::ContainerAttrs;
using internals::FieldModel;
using internals::FieldSelector;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

constexpr std::uint64_t kMaxFieldCount = 4294967295u;

// The transparent field is read in place, except where an in-place borrow
// does not compile: a packed field is copied out, and a remote type's field
// with a getter goes through the getter, as every other read does.
TokenStream transparent_field_read(const SerParams& params, const FieldModel& field) {
    if (params.remote_impl && field.attrs.getter())
        return field_access_expr(params, field, field.selector);
    return receiver_field_read(params, field.selector);
}

}  // namespace

ExprOrBlock emit_transparent_body(const internals::ContainerModel& model, const SerParams& params) {
    const internals::ModelBody::Struct* body = model.body.as_struct();
    if (!body) unreachable("a transparent container is not a struct");
    const FieldModel* chosen = nullptr;
    for (const FieldModel& field : body->fields) {
        if (field.attrs.transparent()) {
            chosen = &field;
            break;
        }
    }
    if (!chosen) unreachable("no field of a transparent struct is marked as its field");

    TokenStream read = transparent_field_read(params, *chosen);
    if (const syntax::ExprPath* with = chosen->attrs.serialize_with())
        return ExprOrBlock::block(quote_spanned(path_location(*with),
                                                "#path(#read, #serializer)",
                                                {{"path", *with},
                                                 {"read", read},
                                                 {"serializer", syntax::make_ident("__serializer")}}));
    return ExprOrBlock::block(
        quote("#path(#read, __serializer)",
              {{"path", quote_spanned(field_location(*chosen), "_zelto::Serialize::serialize", {})},
               {"read", read}}));
}

ExprOrBlock emit_via_into_body(const SerParams& params, const syntax::Type& into_type) {
    return ExprOrBlock::block(quote(
        "_zelto::Serialize::serialize(&_zelto::__private229::Into::<#ty>::into("
        "_zelto::__private229::Clone::clone(#receiver)), __serializer)",
        {{"ty", into_type}, {"receiver", params.receiver_ident}}));
}

ExprOrBlock emit_unit_struct_body(const ContainerAttrs& container) {
    return ExprOrBlock::expr(quote("_zelto::Serializer::serialize_unit_struct(__serializer, #name)",
                                   {{"name", container.wire_names().ser_name()}}));
}

ExprOrBlock emit_newtype_struct_body(const SerParams& params, const FieldModel& field,
                                     const ContainerAttrs& container) {
    TokenStream value = field_access_expr(params, field, tuple_index_selector(0));
    if (const syntax::ExprPath* with = field.attrs.serialize_with())
        value = field_with_wrapper_expr(params, field.field_type, *with, value);
    return ExprOrBlock::expr(quote(
        "#method(__serializer, #name, #value)",
        {{"method", quote_spanned(field_location(field), "_zelto::Serializer::serialize_newtype_struct", {})},
         {"name", container.wire_names().ser_name()},
         {"value", value}}));
}

ExprOrBlock emit_tuple_struct_body(const SerParams& params, const syntax::Vector<FieldModel>& fields,
                                   const ContainerAttrs& container) {
    syntax::Vector<TokenStream> stmts = emit_tuple_field_stmts(fields, params, false, TupleSink::TupleStruct);
    LengthTerms terms;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].attrs.skip_serializing()) continue;
        add_length_term(terms, fields[i], [&, i] { return field_access_expr(params, fields[i], tuple_index_selector(i)); });
    }
    return ExprOrBlock::block(quote(R"(
        let #mut __zelto_state = _zelto::Serializer::serialize_tuple_struct(__serializer, #name, #len)?;
        #(#stmts)*
        _zelto::ser::SerializeTupleStruct::end(__zelto_state)
    )",
                                    {{"mut", optional_mut_kw(any_field_serialized(fields))},
                                     {"name", container.wire_names().ser_name()},
                                     {"len", length_expr(quote("0", {}), terms)},
                                     {"stmts", stmts}}));
}

ExprOrBlock emit_named_struct_dispatch(const SerParams& params, const syntax::Vector<FieldModel>& fields,
                                       const ContainerAttrs& container) {
    if (static_cast<std::uint64_t>(fields.size()) > kMaxFieldCount)
        stop("too many fields in " + container.wire_names().ser_name().text + ": " +
             syntax::to_string(fields.size()) + ", maximum supported count is " +
             syntax::to_string(kMaxFieldCount));
    for (const FieldModel& field : fields)
        if (field.attrs.flatten() && !field.attrs.skip_serializing())
            return emit_struct_map_body(params, fields, container);
    return emit_struct_record_body(params, fields, container);
}

ExprOrBlock emit_struct_record_body(const SerParams& params, const syntax::Vector<FieldModel>& fields,
                                    const ContainerAttrs& container) {
    syntax::Vector<TokenStream> stmts = emit_named_field_stmts(fields, params, false, FieldSink::Struct);
    TokenStream tag = emit_struct_tag_entry(container, FieldSink::Struct);
    LengthTerms terms;
    for (const FieldModel& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        add_length_term(terms, field, [&] { return field_access_expr(params, field, field.selector); });
    }
    TokenStream start = quote("#tagged as usize", {{"tagged", syntax::bool_ident(!tag.empty())}});
    return ExprOrBlock::block(quote(R"(
        let #mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, #name, #len)?;
        #tag
        #(#stmts)*
        _zelto::ser::SerializeStruct::end(__zelto_state)
    )",
                                    {{"mut", optional_mut_kw(any_field_serialized(fields) || !tag.empty())},
                                     {"name", container.wire_names().ser_name()},
                                     {"len", length_expr(std::move(start), terms)},
                                     {"tag", tag},
                                     {"stmts", stmts}}));
}

ExprOrBlock emit_struct_map_body(const SerParams& params, const syntax::Vector<FieldModel>& fields,
                                 const ContainerAttrs& container) {
    syntax::Vector<TokenStream> stmts = emit_named_field_stmts(fields, params, false, FieldSink::Map);
    TokenStream tag = emit_struct_tag_entry(container, FieldSink::Map);
    return ExprOrBlock::block(quote(R"(
        let #mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
        #tag
        #(#stmts)*
        _zelto::ser::SerializeMap::end(__zelto_state)
    )",
                                    {{"mut", optional_mut_kw(any_field_serialized(fields) || !tag.empty())},
                                     {"tag", tag},
                                     {"stmts", stmts}}));
}

}  // namespace zelto::ser
