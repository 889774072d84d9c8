#include "ser/adjacent.hpp"

#include "containers/vector.hpp"

#include "containers/optional.hpp"
#include "self_path.hpp"
#include "ser/field_stmts.hpp"
#include "ser/hidden_type.hpp"
#include "ser/variant_body.hpp"
#include "ser/wrappers.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto::ser {

using internals::FieldModel;
using internals::FieldShape;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

ExprOrBlock emit_adjacent_variant(const SerParams& params, const VariantModel& variant,
                                  const internals::ContainerAttrs& container,
                                  std::uint32_t variant_index, syntax::StringView tag,
                                  syntax::StringView content) {
    const internals::SpannedName& type_name = container.wire_names().ser_name();
    const internals::SpannedName& variant_name = variant.attrs.wire_names().ser_name();
    syntax::Literal tag_literal = syntax::string_literal(tag);
    syntax::Literal content_literal = syntax::string_literal(content);
    TokenStream variant_id = quote(
        "&_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: #type_name, "
        "variant_index: #variant_index, variant_name: #variant_name, }",
        {{"type_name", type_name},
         {"variant_index", variant_index_literal(variant_index)},
         {"variant_name", variant_name}});

    syntax::Optional<ExprOrBlock> inner;
    if (const syntax::ExprPath* with = variant.attrs.serialize_with()) {
        inner = ExprOrBlock::expr(quote("_zelto::Serialize::serialize(#wrapper, __serializer)",
                                        {{"wrapper", variant_with_wrapper_expr(params, *with, variant)}}));
    } else {
        switch (variant_shape_for_ser(variant)) {
            case FieldShape::Unit:
                return ExprOrBlock::block(quote(R"(
                    let mut __struct = _zelto::Serializer::serialize_struct(__serializer, #type_name, 1)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_id)?;
                    _zelto::ser::SerializeStruct::end(__struct)
                )",
                                                {{"type_name", type_name}, {"tag", tag_literal}, {"variant_id", variant_id}}));
            case FieldShape::Newtype: {
                const FieldModel& field = variant.fields.front();
                TokenStream field_expr = syntax::tokens_of(field_ident_for_index(0));
                if (const syntax::ExprPath* with = field.attrs.serialize_with())
                    field_expr = field_with_wrapper_expr(params, field.field_type, *with, field_expr);
                return ExprOrBlock::block(quote(R"(
                    let mut __struct = _zelto::Serializer::serialize_struct(__serializer, #type_name, 2)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_id)?;
                    #method(&mut __struct, #content, #field_expr)?;
                    _zelto::ser::SerializeStruct::end(__struct)
                )",
                                                {{"type_name", type_name},
                                                 {"tag", tag_literal},
                                                 {"variant_id", variant_id},
                                                 {"method", field_call_path(FieldSink::Struct, field_location(field))},
                                                 {"content", content_literal},
                                                 {"field_expr", field_expr}}));
            }
            case FieldShape::Tuple:
                inner = emit_tuple_variant_body(TupleVariantSerForm{TupleVariantSerForm::Untagged{}},
                                                params, variant.fields);
                break;
            case FieldShape::Named:
                inner = emit_struct_variant_body(StructVariantSerForm{StructVariantSerForm::Untagged{}},
                                                 params, variant.fields, variant_name);
                break;
        }
    }
    syntax::Vector<TokenStream> bindings = variant_field_bindings(variant);
    syntax::Vector<TokenStream> types;
    for (const FieldModel& field : variant.fields) types.push_back(syntax::tokens_of(field.field_type));
    TokenStream body = quote(R"(
        #[allow(unused_variables)]
        let (#(#bindings,)*) = self.data;
        #inner
    )",
                             {{"bindings", bindings}, {"inner", StatementsView{*inner}}});
    HiddenType wrapper = emit_hidden_type(
        params, {.type = "__AdjacentlyTagged", .member = "data", .serializer = "__serializer"}, types, bindings,
        body);
    return ExprOrBlock::block(quote(R"(
        #wrapper_items
        let mut __struct = _zelto::Serializer::serialize_struct(__serializer, #type_name, 2)?;
        _zelto::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_id)?;
        _zelto::ser::SerializeStruct::serialize_field(&mut __struct, #content, &#wrapper)?;
        _zelto::ser::SerializeStruct::end(__struct)
    )",
                                    {{"wrapper_items", wrapper.items},
                                     {"type_name", type_name},
                                     {"tag", tag_literal},
                                     {"variant_id", variant_id},
                                     {"content", content_literal},
                                     {"wrapper", wrapper.value}}));
}

}  // namespace zelto::ser
