// An externally tagged enum: the variant name, then its content.
#pragma once

#include "containers/slice.hpp"
#include "fragment.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_external_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs);

}  // namespace zelto::de
