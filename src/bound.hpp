// The generics of a generated impl: the derived type's parameters without
// defaults, and where-predicates that make the generated code type-check
// without asking more of the user's type parameters than the code uses.
//
// Every operation takes the generics by reference and returns a changed copy.
#pragma once

#include "containers/string_view.hpp"
#include "syntax/ast.hpp"
#include "syntax/parse.hpp"

namespace zelto::internals {
struct ContainerModel;
class FieldAttrs;
class VariantAttrs;
}  // namespace zelto::internals

namespace zelto {

// Whether a field's type gets the trait bound: the field's attributes and,
// for a variant's field, the variant's (null for struct fields).
using FieldFilter = bool (*)(const internals::FieldAttrs& field,
                             const internals::VariantAttrs* variant);
// Where the explicit `bound` predicates of a field or variant are read.
using FieldPredicates = const syntax::WherePredicates* (internals::FieldAttrs::*)() const;
using VariantPredicates = const syntax::WherePredicates* (internals::VariantAttrs::*)() const;

// Drops the `= default` of every type and const parameter.
syntax::Generics strip_param_defaults(const syntax::Generics& generics);

// Appends the predicates of every field (skipped ones too), in field order.
syntax::Generics append_field_predicates(const internals::ContainerModel& model,
                                         const syntax::Generics& generics,
                                         FieldPredicates predicates);
// Appends every variant's predicates in variant order; a struct's generics
// come back unchanged.
syntax::Generics append_variant_predicates(const internals::ContainerModel& model,
                                           const syntax::Generics& generics,
                                           VariantPredicates predicates);
syntax::Generics append_predicates(const syntax::Generics& generics,
                                   const syntax::WherePredicates& predicates);

// `T: bound` for every type parameter that a selected field's type uses
// (declaration order), then `T::Assoc: bound` for every selected field whose
// type is an associated type of a parameter (field order).
syntax::Generics infer_bounds_from_fields(const internals::ContainerModel& model,
                                          const syntax::Generics& generics, FieldFilter filter,
                                          const syntax::Path& bound);

// `Name<'a, T>: bound`, with the container's own parameters as arguments.
// A const parameter stops the expansion.
syntax::Generics add_item_type_bound(const internals::ContainerModel& model,
                                     const syntax::Generics& generics, const syntax::Path& bound);

// A new first lifetime (`'__a`) by which every lifetime and type parameter
// is bounded.
syntax::Generics prepend_lifetime_bound(const syntax::Generics& generics,
                                        syntax::StringView lifetime);

}  // namespace zelto
