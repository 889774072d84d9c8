// How generated code names the derived type and its positional fields, and
// where it places what stands for a field, a variant or a path as written.
#pragma once

#include <cstddef>

#include "syntax/ast.hpp"

namespace zelto::internals {
struct ContainerModel;
struct FieldModel;
struct FieldSelector;
struct VariantModel;
}

namespace zelto {

// `__field{index}` at the call site: the binding of a positional field, or
// a variant of a generated identifier enum.
syntax::Ident field_ident_for_index(std::size_t index);

// The member of a positional field: its position as an unsuffixed integer
// at the call site.
internals::FieldSelector tuple_index_selector(std::size_t index);

// The location of the whole field as written: the span of its first token.
// A generated call that reads or writes one field through its type's own
// trait carries it, so that the compiler's complaint about that type points
// at the field.
syntax::Span field_location(const internals::FieldModel& field);
// The same for a variant.
syntax::Span variant_location(const internals::VariantModel& variant);
// The span of a path's first token: a call through a path given in an
// attribute has its punctuation there, so that a function of the wrong
// signature is reported at the attribute.
syntax::Span path_location(const syntax::ExprPath& path);

// The derived type in type position: its identifier (without generics; the
// caller appends the type generics), or for a `remote` container the remote
// path in plain form (`a::B<T>`).
syntax::Path self_type_path(const internals::ContainerModel& model);
// The same in value position: a remote path's arguments get the turbofish
// (`a::B::<T>`).
syntax::Path self_value_path(const internals::ContainerModel& model);

// The path rewrites behind the two: every angle-bracketed segment without,
// or with, the `::` in front of its `<`.
syntax::Path path_in_type_position(syntax::Path path);
syntax::Path path_in_value_position(syntax::Path path);

}  // namespace zelto
