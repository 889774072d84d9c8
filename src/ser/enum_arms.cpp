#include "ser/enum_arms.hpp"

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "private_module.hpp"
#include "self_path.hpp"
#include "ser/adjacent.hpp"
#include "ser/variant_body.hpp"
#include "ser/wrappers.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::ContainerAttrs;
using internals::FieldModel;
using internals::FieldShape;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

constexpr std::uint64_t kMaxVariantCount = 4294967295u;

TokenStream skipped_variant_arm(const SerParams& params, const VariantModel& variant) {
    syntax::String message = "the enum variant " + params.type_name_text() + "::" + variant.ident.text +
                          " cannot be serialized";
    TokenStream rest;
    if (variant.shape == FieldShape::Named)
        rest = quote("{ .. }", {});
    else if (variant.shape != FieldShape::Unit)
        rest = quote("(..)", {});
    return quote(
        "#value_path::#ident #rest => _zelto::__private229::Err(_zelto::ser::Error::custom(#message)),",
        {{"value_path", params.value_path},
         {"ident", variant.ident},
         {"rest", rest},
         {"message", syntax::string_literal(message)}});
}

// Every field is bound by reference, skipped ones too.
TokenStream arm_pattern(const SerParams& params, const VariantModel& variant) {
    if (variant.shape == FieldShape::Unit)
        return quote("#value_path::#ident", {{"value_path", params.value_path}, {"ident", variant.ident}});
    syntax::Vector<TokenStream> bindings = variant_field_bindings(variant);
    const char* tmpl = variant.shape == FieldShape::Named ? "#value_path::#ident { #(ref #bindings),* }"
                                                          : "#value_path::#ident(#(ref #bindings),*)";
    return quote(tmpl, {{"value_path", params.value_path}, {"ident", variant.ident}, {"bindings", bindings}});
}

// `__field0`, or the wrapper around it when the field has `serialize_with`.
TokenStream newtype_value(const SerParams& params, const VariantModel& variant) {
    const FieldModel& field = variant.fields.front();
    TokenStream value = syntax::tokens_of(field_ident_for_index(0));
    if (const syntax::ExprPath* with = field.attrs.serialize_with())
        value = field_with_wrapper_expr(params, field.field_type, *with, value);
    return value;
}

}  // namespace

ExprOrBlock emit_enum_body(const SerParams& params, const syntax::Vector<VariantModel>& variants,
                           const ContainerAttrs& container) {
    if (static_cast<std::uint64_t>(variants.size()) > kMaxVariantCount)
        stop("assertion failed: variants.len() as u64 <= u64::from(u32::MAX)");
    syntax::Vector<TokenStream> arms;
    for (std::size_t i = 0; i < variants.size(); ++i)
        arms.push_back(emit_variant_arm(params, variants[i], static_cast<std::uint32_t>(i), container));
    // A remote non-exhaustive enum may hold variants that the local mirror
    // does not list.
    if (container.remote() && container.non_exhaustive())
        arms.push_back(quote(
            "ref unrecognized => _zelto::__private229::Err(_zelto::ser::Error::custom("
            "_zelto::__private229::ser::CannotSerializeVariant(unrecognized))),",
            {}));
    return ExprOrBlock::expr(
        quote("match *#receiver { #(#arms)* }", {{"receiver", params.receiver_ident}, {"arms", arms}}));
}

TokenStream emit_variant_arm(const SerParams& params, const VariantModel& variant,
                             std::uint32_t variant_index, const ContainerAttrs& container) {
    if (variant.attrs.skip_serializing()) return skipped_variant_arm(params, variant);
    const internals::TagStyle& style = container.tag_style();
    ExprOrBlock body = [&]() -> ExprOrBlock {
        if (variant.attrs.untagged() || style.is_untagged())
            return emit_untagged_variant(params, variant, container);
        if (style.is_external()) return emit_external_variant(params, variant, variant_index, container);
        if (const auto* internal = style.internal())
            return emit_internal_variant(params, variant, container, internal->tag);
        const auto* adjacent = style.adjacent();
        return emit_adjacent_variant(params, variant, container, variant_index, adjacent->tag,
                                     adjacent->content);
    }();
    return quote("#pattern => #body",
                 {{"pattern", arm_pattern(params, variant)}, {"body", MatchArmView{body}}});
}

ExprOrBlock emit_external_variant(const SerParams& params, const VariantModel& variant,
                                  std::uint32_t variant_index, const ContainerAttrs& container) {
    const internals::SpannedName& name = container.wire_names().ser_name();
    const internals::SpannedName& variant_name = variant.attrs.wire_names().ser_name();
    syntax::Literal index = variant_index_literal(variant_index);
    if (const syntax::ExprPath* with = variant.attrs.serialize_with())
        return ExprOrBlock::expr(quote(
            "_zelto::Serializer::serialize_newtype_variant(__serializer, #name, #index, #variant_name, #wrapper,)",
            {{"name", name},
             {"index", index},
             {"variant_name", variant_name},
             {"wrapper", variant_with_wrapper_expr(params, *with, variant)}}));
    switch (variant_shape_for_ser(variant)) {
        case FieldShape::Unit:
            return ExprOrBlock::expr(quote(
                "_zelto::Serializer::serialize_unit_variant(__serializer, #name, #index, #variant_name,)",
                {{"name", name}, {"index", index}, {"variant_name", variant_name}}));
        case FieldShape::Newtype:
            return ExprOrBlock::expr(quote(
                "#method(__serializer, #name, #index, #variant_name, #value,)",
                {{"method", quote_spanned(field_location(variant.fields.front()),
                                          "_zelto::Serializer::serialize_newtype_variant", {})},
                 {"name", name},
                 {"index", index},
                 {"variant_name", variant_name},
                 {"value", newtype_value(params, variant)}}));
        case FieldShape::Tuple:
            return emit_tuple_variant_body(
                TupleVariantSerForm{TupleVariantSerForm::External{name, variant_index, variant_name}},
                params, variant.fields);
        case FieldShape::Named:
            return emit_struct_variant_body(
                StructVariantSerForm{StructVariantSerForm::External{variant_index, variant_name}}, params,
                variant.fields, name);
    }
    unreachable("unknown variant shape");
}

ExprOrBlock emit_internal_variant(const SerParams& params, const VariantModel& variant,
                                  const ContainerAttrs& container, syntax::StringView tag) {
    const internals::SpannedName& name = container.wire_names().ser_name();
    const internals::SpannedName& variant_name = variant.attrs.wire_names().ser_name();
    syntax::Literal tag_literal = syntax::string_literal(tag);
    syntax::Literal enum_name = syntax::string_literal(params.type_name_text());
    syntax::Literal variant_ident = syntax::string_literal(variant.ident.text);
    if (const syntax::ExprPath* with = variant.attrs.serialize_with())
        return ExprOrBlock::expr(quote(
            "_zelto::__private229::ser::serialize_tagged_newtype(__serializer, #enum_name, #variant_ident, "
            "#tag, #variant_name, #wrapper,)",
            {{"enum_name", enum_name},
             {"variant_ident", variant_ident},
             {"tag", tag_literal},
             {"variant_name", variant_name},
             {"wrapper", variant_with_wrapper_expr(params, *with, variant)}}));
    switch (variant_shape_for_ser(variant)) {
        case FieldShape::Unit:
            return ExprOrBlock::block(quote(R"(
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, #name, 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_name)?;
                _zelto::ser::SerializeStruct::end(__struct)
            )",
                                            {{"name", name}, {"tag", tag_literal}, {"variant_name", variant_name}}));
        case FieldShape::Newtype:
            return ExprOrBlock::expr(quote(
                "#method(__serializer, #enum_name, #variant_ident, #tag, #variant_name, #value,)",
                {{"method", located_private_path(field_location(variant.fields.front()),
                                                 "ser::serialize_tagged_newtype")},
                 {"enum_name", enum_name},
                 {"variant_ident", variant_ident},
                 {"tag", tag_literal},
                 {"variant_name", variant_name},
                 {"value", newtype_value(params, variant)}}));
        case FieldShape::Tuple:
            unreachable("checked in zelto_derive_internals");
        case FieldShape::Named:
            return emit_struct_variant_body(
                StructVariantSerForm{StructVariantSerForm::Internal{tag, variant_name}}, params,
                variant.fields, name);
    }
    unreachable("unknown variant shape");
}

ExprOrBlock emit_untagged_variant(const SerParams& params, const VariantModel& variant,
                                  const ContainerAttrs& container) {
    if (const syntax::ExprPath* with = variant.attrs.serialize_with())
        return ExprOrBlock::expr(quote("_zelto::Serialize::serialize(#wrapper, __serializer)",
                                       {{"wrapper", variant_with_wrapper_expr(params, *with, variant)}}));
    switch (variant_shape_for_ser(variant)) {
        case FieldShape::Unit:
            return ExprOrBlock::expr(quote("_zelto::Serializer::serialize_unit(__serializer)", {}));
        case FieldShape::Newtype:
            return ExprOrBlock::expr(quote(
                "#method(#value, __serializer)",
                {{"method", quote_spanned(field_location(variant.fields.front()),
                                          "_zelto::Serialize::serialize", {})},
                 {"value", newtype_value(params, variant)}}));
        case FieldShape::Tuple:
            return emit_tuple_variant_body(TupleVariantSerForm{TupleVariantSerForm::Untagged{}}, params,
                                           variant.fields);
        case FieldShape::Named:
            return emit_struct_variant_body(StructVariantSerForm{StructVariantSerForm::Untagged{}},
                                            params, variant.fields, container.wire_names().ser_name());
    }
    unreachable("unknown variant shape");
}

}  // namespace zelto::ser
