#include "de/enum_untagged.hpp"

#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "de/deserialize_with.hpp"
#include "de/missing.hpp"
#include "de/params.hpp"
#include "de/struct_.hpp"
#include "de/tuple.hpp"
#include "de/variant_names.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::FieldModel;
using internals::FieldShape;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;
using syntax::quote_spanned;

namespace {

TokenStream untagged_enum_deserializer_variant_attempt(const DeParams& params, const VariantModel& variant,
                                                       const ContainerAttrs& attrs) {
    ExprOrBlock attempt = gen_variant_without_tag(params, variant, attrs);
    return quote("if let _zelto::__private229::Ok(__ok) = #attempt { return _zelto::__private229::Ok(__ok); }",
                 {{"attempt", ExprView(attempt)}});
}

ExprOrBlock untagged_unit_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    syntax::Optional<TokenStream> field_value;
    if (!variant.fields.empty()) field_value = variant_without_tag_skipped_field_value(variant.fields.front(), attrs);
    return ExprOrBlock::expr(quote(R"(
        match _zelto::Deserializer::deserialize_any(
            __deserializer,
            _zelto::__private229::de::UntaggedUnitVisitor::new(#type_name, #variant_name)
        ) {
            _zelto::__private229::Ok(()) => _zelto::__private229::Ok(#this_value::#variant #default),
            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
        }
    )",
                                   {{"type_name", syntax::string_literal(params.type_name_text())},
                                    {"variant_name", syntax::string_literal(variant.ident.text)},
                                    {"this_value", params.value_path},
                                    {"variant", variant.ident},
                                    {"default", field_value}}));
}

}  // namespace

ExprOrBlock gen_untagged_enum_deserializer(const DeParams& params, syntax::Slice<VariantModel> variants,
                                           const ContainerAttrs& attrs,
                                           const syntax::Optional<TokenStream>& first_attempt) {
    syntax::Vector<TokenStream> attempts;
    for (const VariantModel& variant : variants)
        if (variant_is_kept(variant))
            attempts.push_back(untagged_enum_deserializer_variant_attempt(params, variant, attrs));
    syntax::String message =
        expecting_text(attrs.expecting(), "data did not match any variant of untagged enum " + params.type_name_text());
    // Each attempt reads the buffered input by reference, so a failed one
    // leaves the whole input for the next.
    return ExprOrBlock::block(quote(R"(
        let __content = _zelto::de::DeserializeSeed::deserialize(_zelto::__private229::de::ContentVisitor::new(), __deserializer)?;
        let __deserializer = _zelto::__private229::de::ContentRefDeserializer::<__D::Error>::new(&__content);
        #first_attempt
        #(#attempts)*
        _zelto::__private229::Err(_zelto::de::Error::custom(#message))
    )",
                                    {{"first_attempt", first_attempt},
                                     {"attempts", attempts},
                                     {"message", syntax::string_literal(message)}}));
}

ExprOrBlock gen_variant_read_by_function(const DeParams& params, const VariantModel& variant,
                                         const syntax::ExprPath& path) {
    return ExprOrBlock::block(
        quote("_zelto::__private229::Result::map(#call, #constructor)",
              {{"call", deserialize_with_call(path)},
               {"constructor", gen_variant_constructor_closure(params, variant, VariantValue::Tuple)}}));
}

TokenStream variant_without_tag_skipped_field_value(const FieldModel& field, const ContainerAttrs& attrs) {
    ExprOrBlock missing = missing_field_expr(field, attrs);
    return quote("(#missing)", {{"missing", ExprView(missing)}});
}

ExprOrBlock gen_variant_without_tag(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    if (const syntax::ExprPath* with = variant.attrs.deserialize_with())
        return gen_variant_read_by_function(params, variant, *with);
    switch (variant_shape_for_de(variant)) {
        case FieldShape::Unit:
            return untagged_unit_variant(params, variant, attrs);
        case FieldShape::Newtype:
            return gen_newtype_variant_without_tag(variant.ident, params, variant.fields.front());
        case FieldShape::Tuple:
            return gen_tuple_deserializer(params, variant.fields, attrs, TupleDeTarget::untagged(variant.ident));
        case FieldShape::Named:
            return gen_struct_deserializer(params, variant.fields, attrs, StructDeTarget::untagged(variant.ident));
    }
    unreachable("unknown variant shape");
}

ExprOrBlock gen_newtype_variant_without_tag(const syntax::Ident& variant, const DeParams& params,
                                            const FieldModel& field) {
    if (const syntax::ExprPath* with = field.attrs.deserialize_with())
        return ExprOrBlock::block(quote(R"(
            let __value: _zelto::__private229::Result<#field_type, _> = #call;
            _zelto::__private229::Result::map(__value, #this_value::#variant)
        )",
                                        {{"field_type", field.field_type},
                                         {"call", deserialize_with_call(*with)},
                                         {"this_value", params.value_path},
                                         {"variant", variant}}));
    TokenStream deserialize = quote_spanned(field_location(field), "<#field_type as _zelto::Deserialize>::deserialize",
                                            {{"field_type", field.field_type}});
    return ExprOrBlock::expr(quote("_zelto::__private229::Result::map(#deserialize(__deserializer), #this_value::#variant)",
                                   {{"deserialize", deserialize}, {"this_value", params.value_path}, {"variant", variant}}));
}

}  // namespace zelto::de
