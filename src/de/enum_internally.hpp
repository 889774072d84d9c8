// An internally tagged enum: the tag is one entry of the variant's own map.
#pragma once

#include "fragment.hpp"
#include "syntax/slice.hpp"
#include "syntax/string_view.hpp"

namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

ExprOrBlock gen_internal_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, syntax::StringView tag);

}  // namespace zelto::de
