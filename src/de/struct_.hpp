// The body that reads a braced shape: a struct with named fields, or a
// struct variant in each tagging style that reads one.
#pragma once

#include <cstdint>

#include "containers/vector.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct FieldModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

// What a braced body builds, and where its input comes from: `__deserializer`
// for a struct and for internally tagged and untagged variants, `__variant`
// for an externally tagged variant.
struct StructDeTarget {
    enum class Kind : std::uint8_t {
        BracedStruct,
        ExternallyTaggedVariant,
        InternallyTaggedVariant,
        UntaggedVariant,
    };
    Kind kind = Kind::BracedStruct;
    const syntax::Ident* variant = nullptr;  // for the variant kinds

    static StructDeTarget braced_struct() { return {}; }
    static StructDeTarget externally_tagged(const syntax::Ident& v) { return {Kind::ExternallyTaggedVariant, &v}; }
    static StructDeTarget internally_tagged(const syntax::Ident& v) { return {Kind::InternallyTaggedVariant, &v}; }
    static StructDeTarget untagged(const syntax::Ident& v) { return {Kind::UntaggedVariant, &v}; }
};

ExprOrBlock gen_struct_deserializer(const DeParams& params, const syntax::Vector<internals::FieldModel>& fields,
                                    const internals::ContainerAttrs& attrs, StructDeTarget target);

}  // namespace zelto::de
