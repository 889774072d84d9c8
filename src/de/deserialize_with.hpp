// `__DeserializeWith`: the hidden type through which a user's
// `deserialize_with` function is called where a `Deserialize` type is
// expected; and the closures that build a variant from a value read whole.
#pragma once

#include <cstdint>

#include "syntax/token.hpp"

namespace zelto::syntax {
struct ExprPath;
struct Type;
}  // namespace zelto::syntax

namespace zelto::internals {
struct VariantModel;
enum class FieldShape : std::uint8_t;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

struct DeserializeWithWrapper {
    // The struct and its `Deserialize` impl; every wrapper has the one name,
    // so the caller puts these in a block of their own beside the one use.
    syntax::TokenStream declarations;
    // `__DeserializeWith #de_ty_generics`
    syntax::TokenStream wrapper_type;
};

DeserializeWithWrapper gen_deserialize_with_wrapper(const DeParams& params, const syntax::TokenStream& value_type,
                                                    const syntax::ExprPath& path);
DeserializeWithWrapper gen_field_deserialize_with_wrapper(const DeParams& params, const syntax::Type& field_type,
                                                          const syntax::ExprPath& path);

// `#path(__deserializer)`: the call's punctuation sits at the path, so that
// a function of the wrong signature is reported at the attribute.
syntax::TokenStream deserialize_with_call(const syntax::ExprPath& path);

// What the constructor closure receives.
enum class VariantValue : std::uint8_t {
    Wrapped,  // a `__DeserializeWith` wrapper: `|__wrap| ... __wrap.value ...`
    Tuple,    // the tuple of the field types: `|__wrap: (A, B)| ... __wrap.0 ...`
};

// `|__wrap| #value_path::#variant(...)`, every field taken from the value.
syntax::TokenStream gen_variant_constructor_closure(const DeParams& params, const internals::VariantModel& variant,
                                                    VariantValue value);

// The parenthesised list of the variant's field types: `()`, `(A)`, `(A, B)`.
syntax::TokenStream variant_field_types_tuple(const internals::VariantModel& variant);

// A newtype variant whose field is skipped reads as a unit variant.
internals::FieldShape variant_shape_for_de(const internals::VariantModel& variant);

}  // namespace zelto::de
