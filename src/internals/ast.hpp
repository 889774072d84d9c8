// The container model: the one description of the derived type that every
// generator reads. It owns the attribute records and the variant and field
// lists, and borrows the parsed definition, which outlives it.
#pragma once

#include <cstdint>

#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "internals/attr.hpp"
#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"

namespace zelto::internals {

enum class DeriveKind : std::uint8_t { Serialize, Deserialize };

enum class FieldShape : std::uint8_t {
    Named,    // braced fields, also `{}`
    Tuple,    // parenthesised fields, any count but one
    Newtype,  // parenthesised, exactly one field
    Unit,     // no field list
};

// How generated code names a field: `self.name` or `self.0`.
struct FieldSelector {
    struct Index {
        std::uint32_t value;
    };
    syntax::OneOf<syntax::Ident, Index> kind;

    const syntax::Ident* name() const { return kind.get_if<syntax::Ident>(); }
    const Index* index() const { return kind.get_if<Index>(); }
};

// The identifier, or the position as an unsuffixed integer at the call site.
void to_tokens(const FieldSelector& selector, syntax::TokenStream& out);

struct FieldModel {
    FieldSelector selector;
    FieldAttrs attrs;
    const syntax::Type& field_type;
    const syntax::Field& source;
};

struct VariantModel {
    syntax::Ident ident;
    VariantAttrs attrs;
    FieldShape shape;
    syntax::Vector<FieldModel> fields;
    const syntax::Variant& source;
};

struct FieldsWithShape {
    FieldShape shape;
    syntax::Vector<FieldModel> fields;
};

struct ModelBody {
    struct Enum {
        syntax::Vector<VariantModel> variants;
    };
    using Struct = FieldsWithShape;
    syntax::OneOf<Enum, Struct> kind;

    const Enum* as_enum() const { return kind.get_if<Enum>(); }
    const Struct* as_struct() const { return kind.get_if<Struct>(); }
    Enum* as_enum() { return kind.get_if<Enum>(); }
    Struct* as_struct() { return kind.get_if<Struct>(); }

    // A struct's fields, or every variant's fields one variant after another.
    syntax::Vector<const FieldModel*> every_field() const;
    bool any_field_has_getter() const;
};

struct ContainerModel {
    syntax::Ident ident;
    ContainerAttrs attrs;
    ModelBody body;
    const syntax::Generics& generics;
    const syntax::DeriveInput& source;

    // Reads every attribute, applies the rename rules and validates; errors
    // go to the collector and a model is given even when some were found.
    // Nothing for a union, which is refused.
    static syntax::Optional<ContainerModel> build(const ErrorCollector& collector,
                                               const syntax::DeriveInput& input, DeriveKind kind,
                                               const syntax::Ident& private_module);
};

// The collector's error once the build gave no model: a refused union
// always leaves at least its refusal.
syntax::Error finish_without_model(ErrorCollector& collector);

using FieldList = syntax::Punctuated<syntax::Field, syntax::Sym<1>>;
using VariantList = syntax::Punctuated<syntax::Variant, syntax::Sym<1>>;

syntax::Vector<VariantModel> build_enum_variants(const ErrorCollector& collector,
                                              const VariantList& variants,
                                              const DefaultPolicy& container_default,
                                              const syntax::Ident& private_module);

VariantModel build_variant_model(const ErrorCollector& collector, const syntax::Variant& variant,
                                 const DefaultPolicy& container_default,
                                 const syntax::Ident& private_module);

FieldsWithShape build_fields_with_shape(const ErrorCollector& collector,
                                        const syntax::Fields& fields, const VariantAttrs* variant,
                                        const DefaultPolicy& container_default,
                                        const syntax::Ident& private_module);

syntax::Vector<FieldModel> build_field_models(const ErrorCollector& collector, const FieldList& fields,
                                           const VariantAttrs* variant,
                                           const DefaultPolicy& container_default,
                                           const syntax::Ident& private_module);

}  // namespace zelto::internals
