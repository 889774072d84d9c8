// The value of a field that the input did not supply.
#pragma once

#include <cstddef>
#include <cstdint>

#include "containers/optional.hpp"
#include "containers/string_view.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::syntax {
struct ExprPath;
}

namespace zelto::internals {
struct FieldModel;
class ContainerAttrs;
struct DefaultPolicy;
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
                                             syntax::StringView expecting);

// `#path()`, the parentheses at the path: a `default = "path"` call.
syntax::TokenStream default_path_call(const syntax::ExprPath& path);

// The type that the container default is bound as: `Self` in the
// `deserialize` function, `Self::Value` in a visitor method.
enum class DefaultBindingType : std::uint8_t { SelfType, VisitorValue };

// `let __default: Self = ...;` for a container with `default`, which every
// missing field then reads its member of; nothing without. A `default` path
// lends its location to the whole statement.
syntax::Optional<syntax::TokenStream> let_container_default(const internals::DefaultPolicy& policy,
                                                         DefaultBindingType type);

}  // namespace zelto::de
