// An adjacently tagged enum: a map or sequence of the tag and the content.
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

ExprOrBlock gen_adjacent_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, syntax::StringView tag,
                                           syntax::StringView content);

}  // namespace zelto::de
