// The parameter record that every Serialize generator reads: how the value
// and its type are named inside the generated function, and the generics of
// the impl.
#pragma once

#include "containers/string.hpp"
#include "internals/ast.hpp"
#include "syntax/ast.hpp"

namespace zelto::ser {

struct SerParams {
    // `self`, or `__self` in the inherent impl of a remote type.
    syntax::Ident receiver_ident;
    syntax::Path type_path;
    syntax::Path value_path;
    syntax::Generics bounded_generics;
    bool remote_impl = false;
    bool packed = false;

    static SerParams build(const internals::ContainerModel& model);

    // The derived type's own name, or the last segment of the `remote` path.
    syntax::String type_name_text() const;
};

// True for a field whose type must implement `Serialize` for the generated
// code to compile: it is written through its own impl.
bool field_gets_ser_bound(const internals::FieldAttrs& field, const internals::VariantAttrs* variant);

syntax::Generics ser_generics_with_bounds(const internals::ContainerModel& model);

}  // namespace zelto::ser
