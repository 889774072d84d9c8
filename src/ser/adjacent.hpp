// The match-arm body of an adjacently tagged variant: a two-field struct of
// the variant's identity and its content.
#pragma once

#include <cstdint>
#include <string_view>

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/params.hpp"

namespace zelto::ser {

ExprOrBlock emit_adjacent_variant(const SerParams& params, const internals::VariantModel& variant,
                                  const internals::ContainerAttrs& container,
                                  std::uint32_t variant_index, std::string_view tag,
                                  std::string_view content);

}  // namespace zelto::ser
