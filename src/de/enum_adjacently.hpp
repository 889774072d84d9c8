// An adjacently tagged enum: a map or sequence of the tag and the content.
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

ExprOrBlock gen_adjacent_enum_deserializer(const DeParams& params, syntax::Slice<internals::VariantModel> variants,
                                           const internals::ContainerAttrs& attrs, syntax::StringView tag,
                                           syntax::StringView content);

}  // namespace zelto::de
