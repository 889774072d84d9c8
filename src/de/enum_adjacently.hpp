// An adjacently tagged enum: a map or sequence of the tag and the content.
#pragma once

#include <string_view>

#include "fragment.hpp"
#include "syntax/slice.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_adjacent_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, std::string_view tag,
                                           std::string_view content);

}  // namespace zelto::de
