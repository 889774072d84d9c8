// The value of a field that the input did not supply.
#pragma once

#include <cstddef>
#include <string_view>

#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct FieldModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

// A skipped field, or a key that never came: its default, the container
// default's member, or the missing-field error. Always an expression; the
// error forms belong in a method whose access type is `__A`.
ExprOrBlock missing_field_expr(const internals::FieldModel& field, const internals::ContainerAttrs& attrs);

// A read field whose sequence element is missing: its default, the container
// default's member, or an early `invalid_length` with `element_index` and
// the sequence visitor's `expecting` text.
syntax::TokenStream missing_seq_element_expr(std::size_t element_index, const internals::FieldModel& field,
                                             const internals::ContainerAttrs& attrs,
                                             std::string_view expecting);

}  // namespace zelto::de
