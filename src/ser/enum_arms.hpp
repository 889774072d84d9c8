// The Serialize body of an enum: one match arm per variant, framed by the
// container's tagging style.
#pragma once

#include <cstdint>

#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/params.hpp"

namespace zelto::ser {

ExprOrBlock emit_enum_body(const SerParams& params, const syntax::Vector<internals::VariantModel>& variants,
                           const internals::ContainerAttrs& container);

syntax::TokenStream emit_variant_arm(const SerParams& params, const internals::VariantModel& variant,
                                     std::uint32_t variant_index,
                                     const internals::ContainerAttrs& container);

ExprOrBlock emit_external_variant(const SerParams& params, const internals::VariantModel& variant,
                                  std::uint32_t variant_index,
                                  const internals::ContainerAttrs& container);
ExprOrBlock emit_internal_variant(const SerParams& params, const internals::VariantModel& variant,
                                  const internals::ContainerAttrs& container, syntax::StringView tag);
ExprOrBlock emit_untagged_variant(const SerParams& params, const internals::VariantModel& variant,
                                  const internals::ContainerAttrs& container);

}  // namespace zelto::ser
