// Serialize bodies of tuple variants and of variants with named fields, in
// the externally tagged, internally tagged and untagged framings, and what
// every variant arm reads of its variant: its index and the shape it is
// written in.
#pragma once

#include <cstdint>

#include "containers/one_of.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/params.hpp"

namespace zelto::ser {

// The variant's position among all variants, as `{index}u32`.
syntax::Literal variant_index_literal(std::uint32_t index);

// The declared shape, except that a newtype variant whose field is skipped
// is written as a unit variant.
internals::FieldShape variant_shape_for_ser(const internals::VariantModel& variant);

struct TupleVariantSerForm {
    struct External {
        const internals::SpannedName& type_name;
        std::uint32_t variant_index;
        const internals::SpannedName& variant_name;
    };
    struct Untagged {};
    syntax::OneOf<External, Untagged> kind;
};

struct StructVariantSerForm {
    struct External {
        std::uint32_t variant_index;
        const internals::SpannedName& variant_name;
    };
    struct Internal {
        syntax::StringView tag;
        const internals::SpannedName& variant_name;
    };
    struct Untagged {};
    syntax::OneOf<External, Internal, Untagged> kind;
};

ExprOrBlock emit_tuple_variant_body(const TupleVariantSerForm& form, const SerParams& params,
                                    const syntax::Vector<internals::FieldModel>& fields);

// `name` is the struct name written on the wire.
ExprOrBlock emit_struct_variant_body(const StructVariantSerForm& form, const SerParams& params,
                                     const syntax::Vector<internals::FieldModel>& fields,
                                     const internals::SpannedName& name);

// A variant with a `flatten` field, written as a map.
ExprOrBlock emit_flatten_struct_variant(const StructVariantSerForm& form, const SerParams& params,
                                        const syntax::Vector<internals::FieldModel>& fields,
                                        const internals::SpannedName& name);

}  // namespace zelto::ser
