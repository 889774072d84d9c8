#include "ser/variant_body.hpp"

#include "self_path.hpp"
#include "ser/field_stmts.hpp"
#include "ser/hidden_type.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::FieldModel;
using internals::FieldShape;
using internals::SpannedName;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

syntax::Literal variant_index_literal(std::uint32_t index) {
    return syntax::integer_literal(index, "u32");
}

FieldShape variant_shape_for_ser(const VariantModel& variant) {
    if (variant.shape == FieldShape::Newtype && variant.fields.front().attrs.skip_serializing())
        return FieldShape::Unit;
    return variant.shape;
}

ExprOrBlock emit_tuple_variant_body(const TupleVariantSerForm& form, const SerParams& params,
                                    const syntax::Vector<FieldModel>& fields) {
    const auto* external = form.kind.get_if<TupleVariantSerForm::External>();
    syntax::Vector<TokenStream> stmts = emit_tuple_field_stmts(
        fields, params, true, external ? TupleSink::TupleVariant : TupleSink::Tuple);
    LengthTerms terms;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].attrs.skip_serializing()) continue;
        add_length_term(terms, fields[i], [i] { return syntax::tokens_of(field_ident_for_index(i)); });
    }
    TokenStream mut = optional_mut_kw(any_field_serialized(fields));
    TokenStream len = length_expr(quote("0", {}), terms);
    if (external)
        return ExprOrBlock::block(quote(R"(
            let #mut __zelto_state = _zelto::Serializer::serialize_tuple_variant(__serializer, #type_name, #variant_index, #variant_name, #len)?;
            #(#stmts)*
            _zelto::ser::SerializeTupleVariant::end(__zelto_state)
        )",
                                        {{"mut", mut},
                                         {"type_name", external->type_name},
                                         {"variant_index", variant_index_literal(external->variant_index)},
                                         {"variant_name", external->variant_name},
                                         {"len", len},
                                         {"stmts", stmts}}));
    return ExprOrBlock::block(quote(R"(
        let #mut __zelto_state = _zelto::Serializer::serialize_tuple(__serializer, #len)?;
        #(#stmts)*
        _zelto::ser::SerializeTuple::end(__zelto_state)
    )",
                                    {{"mut", mut}, {"len", len}, {"stmts", stmts}}));
}

ExprOrBlock emit_struct_variant_body(const StructVariantSerForm& form, const SerParams& params,
                                     const syntax::Vector<FieldModel>& fields, const SpannedName& name) {
    for (const FieldModel& field : fields)
        if (field.attrs.flatten()) return emit_flatten_struct_variant(form, params, fields, name);

    const auto* external = form.kind.get_if<StructVariantSerForm::External>();
    syntax::Vector<TokenStream> stmts = emit_named_field_stmts(
        fields, params, true, external ? FieldSink::StructVariant : FieldSink::Struct);
    LengthTerms terms;
    for (const FieldModel& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        add_length_term(terms, field, [&field] { return syntax::tokens_of(field.selector); });
    }
    TokenStream mut = optional_mut_kw(any_field_serialized(fields));
    TokenStream len = length_expr(quote("0", {}), terms);
    if (external)
        return ExprOrBlock::block(quote(R"(
            let #mut __zelto_state = _zelto::Serializer::serialize_struct_variant(__serializer, #name, #variant_index, #variant_name, #len,)?;
            #(#stmts)*
            _zelto::ser::SerializeStructVariant::end(__zelto_state)
        )",
                                        {{"mut", mut},
                                         {"name", name},
                                         {"variant_index", variant_index_literal(external->variant_index)},
                                         {"variant_name", external->variant_name},
                                         {"len", len},
                                         {"stmts", stmts}}));
    // The tag entry borrows the state, so the internal form is always `mut`.
    if (const auto* internal = form.kind.get_if<StructVariantSerForm::Internal>())
        return ExprOrBlock::block(quote(R"(
            let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, #name, #len + 1,)?;
            _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, #tag, #variant_name,)?;
            #(#stmts)*
            _zelto::ser::SerializeStruct::end(__zelto_state)
        )",
                                        {{"name", name},
                                         {"len", len},
                                         {"tag", syntax::string_literal(internal->tag)},
                                         {"variant_name", internal->variant_name},
                                         {"stmts", stmts}}));
    return ExprOrBlock::block(quote(R"(
        let #mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, #name, #len,)?;
        #(#stmts)*
        _zelto::ser::SerializeStruct::end(__zelto_state)
    )",
                                    {{"mut", mut}, {"name", name}, {"len", len}, {"stmts", stmts}}));
}

ExprOrBlock emit_flatten_struct_variant(const StructVariantSerForm& form, const SerParams& params,
                                        const syntax::Vector<FieldModel>& fields, const SpannedName& name) {
    syntax::Vector<TokenStream> stmts = emit_named_field_stmts(fields, params, true, FieldSink::Map);
    TokenStream mut = optional_mut_kw(any_field_serialized(fields));
    if (const auto* internal = form.kind.get_if<StructVariantSerForm::Internal>())
        return ExprOrBlock::block(quote(R"(
            let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
            _zelto::ser::SerializeMap::serialize_entry(&mut __zelto_state, #tag, #variant_name,)?;
            #(#stmts)*
            _zelto::ser::SerializeMap::end(__zelto_state)
        )",
                                        {{"tag", syntax::string_literal(internal->tag)},
                                         {"variant_name", internal->variant_name},
                                         {"stmts", stmts}}));
    const auto* external = form.kind.get_if<StructVariantSerForm::External>();
    if (!external)
        return ExprOrBlock::block(quote(R"(
            let #mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
            #(#stmts)*
            _zelto::ser::SerializeMap::end(__zelto_state)
        )",
                                        {{"mut", mut}, {"stmts", stmts}}));

    syntax::Vector<TokenStream> members;
    syntax::Vector<TokenStream> types;
    for (const FieldModel& field : fields) {
        members.push_back(syntax::tokens_of(field.selector));
        types.push_back(syntax::tokens_of(field.field_type));
    }
    TokenStream body = quote(R"(
        let (#(#members,)*) = self.data;
        let #mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
        #(#stmts)*
        _zelto::ser::SerializeMap::end(__zelto_state)
    )",
                             {{"members", members}, {"mut", mut}, {"stmts", stmts}});
    // The flattened field is among the members, so the wrapper always
    // declares its lifetime.
    HiddenType wrapper = emit_hidden_type(
        params, {.type = "__EnumFlatten", .member = "data", .serializer = "__serializer"}, types, members, body);
    return ExprOrBlock::block(quote(R"(
        #wrapper_items
        _zelto::Serializer::serialize_newtype_variant(__serializer, #name, #variant_index, #variant_name, &#wrapper)
    )",
                                    {{"wrapper_items", wrapper.items},
                                     {"name", name},
                                     {"variant_index", variant_index_literal(external->variant_index)},
                                     {"variant_name", external->variant_name},
                                     {"wrapper", wrapper.value}}));
}

}  // namespace zelto::ser
