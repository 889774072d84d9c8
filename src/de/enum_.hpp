// The body of an enum that is no identifier: the split at the first
// `untagged` variant, and the choice by tagging style.
#pragma once

#include "containers/slice.hpp"
#include "fragment.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                  const internals::ContainerAttrs& attrs);

ExprOrBlock gen_enum_by_tag_style(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                  const internals::ContainerAttrs& attrs);

}  // namespace zelto::de
