#include "de/enum_externally.hpp"

#include <utility>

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

struct VariantDeserializeWithWrapper {
    DeserializeWithWrapper wrapper;
    TokenStream unwrap;  // the closure that builds the variant from the wrapper
};

// The user's function reads every field of the variant at once, as a tuple.
VariantDeserializeWithWrapper gen_variant_deserialize_with_wrapper(const DeParams& params,
                                                                   const VariantModel& variant,
                                                                   const syntax::ExprPath& path) {
    return {.wrapper = gen_deserialize_with_wrapper(params, variant_field_types_tuple(variant), path),
            .unwrap = gen_variant_constructor_closure(params, variant, VariantValue::Wrapped)};
}

ExprOrBlock gen_external_newtype_variant(const syntax::Ident& variant, const DeParams& params,
                                         const FieldModel& field, const ContainerAttrs& attrs) {
    if (field.attrs.skip_deserializing()) {
        ExprOrBlock missing = missing_field_expr(field, attrs);
        return ExprOrBlock::block(quote(R"(
            _zelto::de::VariantAccess::unit_variant(__variant)?;
            _zelto::__private229::Ok(#value_path::#variant(#missing))
        )",
                                        {{"value_path", params.value_path},
                                         {"variant", variant},
                                         {"missing", ExprView(missing)}}));
    }
    if (const syntax::ExprPath* with = field.attrs.deserialize_with()) {
        DeserializeWithWrapper wrapper = gen_field_deserialize_with_wrapper(params, field.field_type, *with);
        return ExprOrBlock::block(quote(R"(
            #wrapper
            _zelto::__private229::Result::map(
                _zelto::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant),
                |__wrapper| #value_path::#variant(__wrapper.value))
        )",
                                        {{"wrapper", wrapper.declarations},
                                         {"wrapper_ty", wrapper.wrapper_type},
                                         {"value_path", params.value_path},
                                         {"variant", variant}}));
    }
    TokenStream newtype_variant = quote_spanned(field_location(field), "_zelto::de::VariantAccess::newtype_variant::<#field_ty>",
                                                {{"field_ty", field.field_type}});
    return ExprOrBlock::expr(quote("_zelto::__private229::Result::map(#newtype_variant(__variant), #value_path::#variant)",
                                   {{"newtype_variant", newtype_variant},
                                    {"value_path", params.value_path},
                                    {"variant", variant}}));
}

ExprOrBlock gen_external_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    if (const syntax::ExprPath* with = variant.attrs.deserialize_with()) {
        VariantDeserializeWithWrapper with_wrapper = gen_variant_deserialize_with_wrapper(params, variant, *with);
        return ExprOrBlock::block(quote(R"(
            #wrapper
            _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant), #unwrap)
        )",
                                        {{"wrapper", with_wrapper.wrapper.declarations},
                                         {"wrapper_ty", with_wrapper.wrapper.wrapper_type},
                                         {"unwrap", with_wrapper.unwrap}}));
    }
    switch (variant.shape) {
        case FieldShape::Unit:
            return ExprOrBlock::block(quote(R"(
                _zelto::de::VariantAccess::unit_variant(__variant)?;
                _zelto::__private229::Ok(#value_path::#variant)
            )",
                                            {{"value_path", params.value_path}, {"variant", variant.ident}}));
        case FieldShape::Newtype:
            return gen_external_newtype_variant(variant.ident, params, variant.fields.front(), attrs);
        case FieldShape::Tuple:
            return gen_tuple_deserializer(params, variant.fields, attrs, TupleDeTarget::externally_tagged(variant.ident));
        case FieldShape::Named:
            return gen_struct_deserializer(params, variant.fields, attrs, StructDeTarget::externally_tagged(variant.ident));
    }
    unreachable("unknown variant shape");
}

TokenStream external_enum_deserializer_variant_arm(std::size_t position, const VariantModel& variant,
                                                   const DeParams& params, const ContainerAttrs& attrs) {
    ExprOrBlock body = gen_external_variant(params, variant, attrs);
    return quote("_zelto::__private229::Ok((__Field::#ident, __variant)) => #body",
                 {{"ident", field_ident_for_index(position)}, {"body", MatchArmView(body)}});
}

bool all_external_variants_skipped(syntax::Slice<VariantModel> variants) {
    for (const VariantModel& variant : variants)
        if (variant_is_kept(variant)) return false;
    return true;
}

TokenStream external_match_variant(const DeParams& params, syntax::Slice<VariantModel> variants,
                                   const ContainerAttrs& attrs) {
    // Without a variant to read, `__Field` has no value to match.
    if (all_external_variants_skipped(variants))
        return quote(
            "_zelto::__private229::Result::map(_zelto::de::EnumAccess::variant::<__Field>(__data), "
            "|(__impossible, _)| match __impossible {})",
            {});
    syntax::Vector<TokenStream> arms;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (variant_is_kept(variants[i]))
            arms.push_back(external_enum_deserializer_variant_arm(i, variants[i], params, attrs));
    return quote(R"(
        match _zelto::de::EnumAccess::variant(__data) {
            #(#arms)*
            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
        }
    )",
                 {{"arms", arms}});
}

}  // namespace

ExprOrBlock gen_external_enum_deserializer(const DeParams& params, syntax::Slice<VariantModel> variants,
                                           const ContainerAttrs& attrs) {
    syntax::String expecting = expecting_text(attrs.expecting(), "enum " + params.type_name_text());
    VariantNameTable names = gen_variant_name_table_and_identifier(variants);
    TokenStream visit_enum = quote(R"(
        fn visit_enum<__A>(self, __data: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
        where
            __A: _zelto::de::EnumAccess<#delife>,
        {
            #match_variant
        }
    )",
                                   {{"delife", params.borrow_lifetime()},
                                    {"match_variant", external_match_variant(params, variants, attrs)}});
    return ExprOrBlock::block(quote(R"(
        #identifier
        #visitor
        #variants_const
        _zelto::Deserializer::deserialize_enum(__deserializer, #de_name, VARIANTS, #visitor_value,)
    )",
                                    {{"identifier", StatementsView(names.identifier)},
                                     {"visitor", visitor_declaration(params, expecting, std::move(visit_enum))},
                                     {"variants_const", names.variants_const},
                                     {"de_name", attrs.wire_names().de_name()},
                                     {"visitor_value", visitor_value(params)}}));
}

}  // namespace zelto::de
