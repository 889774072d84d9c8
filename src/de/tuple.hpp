// The body that reads positional fields (a tuple or newtype struct, a tuple
// variant), and the `visit_seq` statements that braced bodies share.
#pragma once

#include <cstdint>

#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct FieldModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

// What a positional body builds: `__deserializer` is read for a struct and
// an untagged variant, `__variant` for an externally tagged variant.
struct TupleDeTarget {
    enum class Kind : std::uint8_t { TupleStruct, ExternallyTaggedVariant, UntaggedVariant };
    Kind kind = Kind::TupleStruct;
    const syntax::Ident* variant = nullptr;  // for the variant kinds

    static TupleDeTarget tuple_struct() { return {}; }
    static TupleDeTarget externally_tagged(const syntax::Ident& v) { return {Kind::ExternallyTaggedVariant, &v}; }
    static TupleDeTarget untagged(const syntax::Ident& v) { return {Kind::UntaggedVariant, &v}; }
};

ExprOrBlock gen_tuple_deserializer(const DeParams& params, const syntax::Vector<internals::FieldModel>& fields,
                                   const internals::ContainerAttrs& attrs, TupleDeTarget target);

// How the value is built from the field variables.
enum class SeqResult : std::uint8_t {
    Positional,  // `#construct(__field0, __field1)`
    Braced,      // `#construct { a: __field0, b: __field1 }`
};

// The statements of `visit_seq`: one `let` per field, then the value.
ExprOrBlock gen_visit_seq_body(const syntax::TokenStream& construct, const DeParams& params,
                               const syntax::Vector<internals::FieldModel>& fields, SeqResult result,
                               const internals::ContainerAttrs& attrs, syntax::StringView expecting);

// `#[inline] fn visit_seq<__A>(self, mut __seq: __A) ... { #body }`; the
// parameter is `_` when no field is read.
syntax::TokenStream visit_seq_method(const DeParams& params, const syntax::Vector<internals::FieldModel>& fields,
                                     ExprOrBlock body);

// The field is `flatten` and read when deserializing.
bool is_unskipped_flatten(const internals::FieldModel& field);
// Some field is.
bool has_unskipped_flatten(const syntax::Vector<internals::FieldModel>& fields);

// The path before the value's fields: the derived type in value position,
// or its own name when some field has a getter (the value is then converted
// into the remote type); `::#variant` follows for a variant.
syntax::TokenStream constructor_path(const DeParams& params, const syntax::Ident* variant);

// `value` as the type the visitor gives: through `Into` when it is built as
// the local type of a remote one.
syntax::TokenStream into_visitor_value(const DeParams& params, syntax::TokenStream value);

}  // namespace zelto::de
