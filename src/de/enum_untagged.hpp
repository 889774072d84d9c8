// An untagged enum: the input is buffered once and each variant is tried
// on it in turn. The variant attempts serve the tagged styles too.
#pragma once

#include "containers/optional.hpp"
#include "containers/slice.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {
struct ExprPath;
}

namespace zelto::internals {
struct VariantModel;
struct FieldModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

// `first_attempt`, when given, runs on the buffered input before the variants.
ExprOrBlock gen_untagged_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs,
                                           const syntax::Optional<syntax::TokenStream>& first_attempt);

// One variant read from whatever `__deserializer` is bound where it is
// placed: an expression of type `Result<T, E>`.
ExprOrBlock gen_variant_without_tag(const DeParams& params, const internals::VariantModel& variant,
                                    const internals::ContainerAttrs& attrs);

// A variant with its own `deserialize_with`: the function reads all its
// fields as one tuple, whatever the variant's shape.
ExprOrBlock gen_variant_read_by_function(const DeParams& params, const internals::VariantModel& variant,
                                         const syntax::ExprPath& path);

// `(#missing)`: the value of the skipped field of a newtype variant that is
// read as a unit variant.
syntax::TokenStream variant_without_tag_skipped_field_value(const internals::FieldModel& field,
                                                            const internals::ContainerAttrs& attrs);

ExprOrBlock gen_newtype_variant_without_tag(const syntax::Ident& variant, const DeParams& params,
                                            const internals::FieldModel& field);

}  // namespace zelto::de
