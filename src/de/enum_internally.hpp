// An internally tagged enum: the tag is one entry of the variant's own map.
#pragma once

#include "containers/slice.hpp"
#include "containers/string_view.hpp"
#include "fragment.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_internal_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, syntax::StringView tag);

}  // namespace zelto::de
