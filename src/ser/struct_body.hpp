// Serialize bodies of structs, and of containers that serialize through
// one field (`transparent`) or through another type (`into`).
#pragma once

#include "containers/vector.hpp"

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/params.hpp"

namespace zelto::ser {

ExprOrBlock emit_transparent_body(const internals::ContainerModel& model, const SerParams& params);
ExprOrBlock emit_via_into_body(const SerParams& params, const syntax::Type& into_type);
ExprOrBlock emit_unit_struct_body(const internals::ContainerAttrs& container);
ExprOrBlock emit_newtype_struct_body(const SerParams& params, const internals::FieldModel& field,
                                     const internals::ContainerAttrs& container);
ExprOrBlock emit_tuple_struct_body(const SerParams& params,
                                   const syntax::Vector<internals::FieldModel>& fields,
                                   const internals::ContainerAttrs& container);
// The map form when a `flatten` field is serialized, else the struct form.
ExprOrBlock emit_named_struct_dispatch(const SerParams& params,
                                       const syntax::Vector<internals::FieldModel>& fields,
                                       const internals::ContainerAttrs& container);
ExprOrBlock emit_struct_record_body(const SerParams& params,
                                    const syntax::Vector<internals::FieldModel>& fields,
                                    const internals::ContainerAttrs& container);
ExprOrBlock emit_struct_map_body(const SerParams& params,
                                 const syntax::Vector<internals::FieldModel>& fields,
                                 const internals::ContainerAttrs& container);

}  // namespace zelto::ser
