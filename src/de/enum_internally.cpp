#include "de/enum_internally.hpp"

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "containers/string.hpp"
#include "containers/vector.hpp"
#include "de/deserialize_with.hpp"
#include "de/enum_untagged.hpp"
#include "de/params.hpp"
#include "de/struct_.hpp"
#include "de/variant_names.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::ContainerAttrs;
using internals::FieldShape;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

namespace {

// What is left of the input beside the tag must be empty, or be ignored.
ExprOrBlock internal_unit_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    syntax::Optional<TokenStream> field_value;
    if (!variant.fields.empty()) field_value = variant_without_tag_skipped_field_value(variant.fields.front(), attrs);
    return ExprOrBlock::block(quote(R"(
        _zelto::Deserializer::deserialize_any(
            __deserializer,
            _zelto::__private229::de::InternallyTaggedUnitVisitor::new(#type_name, #variant_name)
        )?;
        _zelto::__private229::Ok(#value_path::#variant #default)
    )",
                                    {{"type_name", syntax::string_literal(params.type_name_text())},
                                     {"variant_name", syntax::string_literal(variant.ident.text)},
                                     {"value_path", params.value_path},
                                     {"variant", variant.ident},
                                     {"default", field_value}}));
}

ExprOrBlock gen_internal_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    if (const syntax::ExprPath* with = variant.attrs.deserialize_with())
        return gen_variant_read_by_function(params, variant, *with);
    switch (variant_shape_for_de(variant)) {
        case FieldShape::Named:
            return gen_struct_deserializer(params, variant.fields, attrs,
                                           StructDeTarget::internally_tagged(variant.ident));
        case FieldShape::Newtype:
            return gen_newtype_variant_without_tag(variant.ident, params, variant.fields.front());
        case FieldShape::Unit:
            return internal_unit_variant(params, variant, attrs);
        case FieldShape::Tuple:
            break;
    }
    unreachable("checked in zelto_derive_internals");
}

TokenStream internal_enum_deserializer_variant_arm(std::size_t position, const VariantModel& variant,
                                                   const DeParams& params, const ContainerAttrs& attrs) {
    ExprOrBlock body = gen_internal_variant(params, variant, attrs);
    return quote("__Field::#ident => #body", {{"ident", field_ident_for_index(position)}, {"body", MatchArmView(body)}});
}

}  // namespace

ExprOrBlock gen_internal_enum_deserializer(const DeParams& params, syntax::Slice<VariantModel> variants,
                                           const ContainerAttrs& attrs, syntax::StringView tag) {
    VariantNameTable names = gen_variant_name_table_and_identifier(variants);
    syntax::Vector<TokenStream> arms;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (variant_is_kept(variants[i]))
            arms.push_back(internal_enum_deserializer_variant_arm(i, variants[i], params, attrs));
    syntax::String expecting = expecting_text(attrs.expecting(), "internally tagged enum " + params.type_name_text());
    // The tag comes out as the variant identifier, the rest of the input as
    // buffered content that the chosen variant then reads.
    return ExprOrBlock::block(quote(R"(
        #identifier
        #variants_const
        let (__tag, __content) = _zelto::Deserializer::deserialize_any(
            __deserializer,
            _zelto::__private229::de::TaggedContentVisitor::<__Field>::new(#tag, #expecting))?;
        let __deserializer = _zelto::__private229::de::ContentDeserializer::<__D::Error>::new(__content);
        match __tag {
            #(#arms)*
        }
    )",
                                    {{"identifier", StatementsView(names.identifier)},
                                     {"variants_const", names.variants_const},
                                     {"tag", syntax::string_literal(tag)},
                                     {"expecting", syntax::string_literal(expecting)},
                                     {"arms", arms}}));
}

}  // namespace zelto::de
