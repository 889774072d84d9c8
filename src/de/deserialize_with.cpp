/*
 * Generates the tokens that let a user's `deserialize_with` function stand in for a `Deserialize`
 * impl, and the closures that turn a value read whole into an enum variant. The wrapper generator
 * declares a hidden struct with a `value` field whose `deserialize` calls the function. The
 * closure generator then takes the variant's fields either from that wrapper or from a plain
 * tuple, and the text of the access decides which.
 */
#include "de/deserialize_with.hpp"

#include "containers/vector.hpp"

#include "containers/stop.hpp"
#include "de/params.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::FieldModel;
using internals::FieldShape;
using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

namespace {

// `.0`, `.1`, ... after the value, one per field.
syntax::Vector<internals::FieldSelector> positional_reads(std::size_t count) {
    syntax::Vector<internals::FieldSelector> reads;
    for (std::size_t i = 0; i < count; ++i) reads.push_back(tuple_index_selector(i));
    return reads;
}

syntax::Vector<internals::FieldSelector> member_names(const VariantModel& variant) {
    syntax::Vector<internals::FieldSelector> members;
    for (const FieldModel& field : variant.fields) members.push_back(field.selector);
    return members;
}

// `param` is what stands between the closure's bars and `access` is the expression that reaches
// the value, so the two must agree. For a tuple variant of two fields with access `__wrap.value`,
// the result ends in `(__wrap.value.0, __wrap.value.1)`.
TokenStream variant_construction(const DeParams& params, const VariantModel& variant, const TokenStream& param,
                                 const TokenStream& access) {
    TokenStream closure = quote("|#param| #value_path::#variant",
                                {{"param", param}, {"value_path", params.value_path}, {"variant", variant.ident}});
    switch (variant.shape) {
        case FieldShape::Unit:
            return closure;
        case FieldShape::Newtype:
            // A single field takes the whole value, without `.0`, because the value is the field
            // itself and not a tuple around it.
            return quote("#closure(#access)", {{"closure", closure}, {"access", access}});
        case FieldShape::Tuple:
            return quote("#closure(#(#access.#reads),*)",
                         {{"closure", closure}, {"access", access}, {"reads", positional_reads(variant.fields.size())}});
        case FieldShape::Named:
            // One named field follows the newtype rule: `{ a: __wrap }`, not `{ a: __wrap.0 }`.
            // From two fields on, names and tuple positions are paired in declaration order.
            if (variant.fields.size() == 1)
                return quote("#closure { #member: #access }",
                             {{"closure", closure}, {"member", variant.fields.front().selector}, {"access", access}});
            return quote("#closure { #(#members: #access.#reads),* }",
                         {{"closure", closure},
                          {"members", member_names(variant)},
                          {"access", access},
                          {"reads", positional_reads(variant.fields.size())}});
    }
    unreachable("unknown variant shape");
}

}  // namespace

TokenStream deserialize_with_call(const syntax::ExprPath& path) {
    return syntax::quote_spanned(path_location(path), "#path(#deserializer)",
                                 {{"path", path}, {"deserializer", syntax::make_ident("__deserializer")}});
}

// `value_type` must be the type the user's function returns, as the result goes unconverted into
// the `value` field. It comes as tokens so that a caller can pass one field's type or a tuple of
// several.
DeserializeWithWrapper gen_deserialize_with_wrapper(const DeParams& params, const TokenStream& value_type,
                                                    const syntax::ExprPath& path) {
    TokenStream call = deserialize_with_call(path);
    // The `?` takes the path's location too, so an error type that does not convert is also
    // reported at the attribute.
    call.append(syntax::quote_spanned(path_location(path), "?", {}));
    TokenStream delife = params.borrow_lifetime();
    syntax::Ident wrapper = syntax::make_ident("__DeserializeWith");
    // The marker name `phantom` has to be the same here and in the struct declaration below, since
    // this literal fills that field.
    TokenStream value = hidden_de_value(wrapper, quote("value: #call,", {{"call", std::move(call)}}), "phantom");
    TokenStream deserialize = quote(R"(
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<#delife>,
        {
            _zelto::__private229::Ok(#value)
        }
    )",
                                    {{"delife", delife}, {"value", std::move(value)}});
    TokenStream declarations =
        hidden_de_struct(params, wrapper, quote("value: #value_type,", {{"value_type", value_type}}), "phantom");
    declarations.append(hidden_de_impl(params, quote("_zelto::Deserialize<#delife>", {{"delife", delife}}), wrapper,
                                       std::move(deserialize)));
    return {.declarations = std::move(declarations),
            .wrapper_type = quote("__DeserializeWith #de_ty_generics", {{"de_ty_generics", params.generics.de_ty_generics}})};
}

DeserializeWithWrapper gen_field_deserialize_with_wrapper(const DeParams& params, const syntax::Type& field_type,
                                                          const syntax::ExprPath& path) {
    return gen_deserialize_with_wrapper(params, syntax::tokens_of(field_type), path);
}

TokenStream gen_variant_constructor_closure(const DeParams& params, const VariantModel& variant,
                                            VariantValue value) {
    // The parameter needs no type when the value is a wrapper; the tuple form below spells its
    // type out.
    if (value == VariantValue::Wrapped)
        return variant_construction(params, variant, quote("__wrap", {}), quote("__wrap.value", {}));
    return variant_construction(params, variant,
                                quote("__wrap: #types", {{"types", variant_field_types_tuple(variant)}}),
                                quote("__wrap", {}));
}

TokenStream variant_field_types_tuple(const VariantModel& variant) {
    syntax::Vector<TokenStream> type_tokens;
    for (const FieldModel& field : variant.fields) type_tokens.push_back(syntax::tokens_of(field.field_type));
    // No trailing comma is written, so one field gives `(A)`, which Rust reads as plain `A`. The
    // constructor closure relies on this when it uses `__wrap` directly for a single field.
    return quote("(#(#types),*)", {{"types", type_tokens}});
}

internals::FieldShape variant_shape_for_de(const VariantModel& variant) {
    // The shape is tested first, so `front()` is reached only for a newtype, which has a field.
    if (variant.shape == FieldShape::Newtype && variant.fields.front().attrs.skip_deserializing())
        return FieldShape::Unit;
    return variant.shape;
}

}  // namespace zelto::de
