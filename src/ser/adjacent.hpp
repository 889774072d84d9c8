// The match-arm body of an adjacently tagged variant: a two-field struct of
// the variant's identity and its content.
#pragma once

#include <cstdint>

#include "containers/string_view.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/params.hpp"

namespace zelto::ser {

ExprOrBlock emit_adjacent_variant(const SerParams& params, const internals::VariantModel& variant,
                                  const internals::ContainerAttrs& container,
                                  std::uint32_t variant_index, syntax::StringView tag,
                                  syntax::StringView content);

}  // namespace zelto::ser
