// An internally tagged enum: the tag is one entry of the variant's own map.
#pragma once

#include <span>
#include <string_view>

#include "fragment.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_internal_enum_deserializer(const DeParams& params, std::span<const internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, std::string_view tag);

}  // namespace zelto::de
