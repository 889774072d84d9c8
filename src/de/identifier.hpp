// Identifiers: the hidden `__Field` enum that maps a map key or a variant
// name (as a string, byte string or integer) to a field or variant, and the
// body of a user enum marked `field_identifier` or `variant_identifier`,
// which takes the place of `__Field`.
#pragma once

#include <cstdint>

#include "containers/optional.hpp"
#include "containers/slice.hpp"
#include "containers/sorted_set.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {
struct SpannedName;
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::de {

struct DeParams;

// One accepted identifier: its names (the deserialize name and every alias,
// in text order) and what they map to. Its position in an entry list is the
// integer the identifier accepts for it.
struct IdentEntry {
    const syntax::SortedSet<internals::SpannedName>* accepted_names;
    syntax::Ident ident;
};

// What an identifier names, for its texts and its unknown-name error.
enum class IdentifierKind : std::uint8_t { Field, Variant };

struct IdentifierEnum {
    syntax::Vector<IdentEntry> entries;
    IdentifierKind kind = IdentifierKind::Field;
    // Some `flatten` field is read: unknown keys are kept as content.
    bool has_flatten = false;
    // Appended as the last variant of `__Field` (`__ignore,`).
    syntax::Optional<syntax::TokenStream> catch_all_variant;
    // The value for an identifier that matches no entry.
    syntax::Optional<syntax::TokenStream> fallthrough;
};

// `enum __Field`, `__FieldVisitor` and the `Deserialize` impl of `__Field`.
ExprOrBlock gen_identifier_enum(const IdentifierEnum& args);

struct IdentifierVisitorMethods {
    // The enum whose variants the arms build.
    const syntax::TokenStream& this_value;
    const syntax::Vector<IdentEntry>& entries;
    IdentifierKind kind;
    const syntax::Optional<syntax::TokenStream>& fallthrough;
    // In place of `fallthrough` in the borrowed methods.
    const syntax::Optional<syntax::TokenStream>& fallthrough_borrowed;
    // Unknown keys are captured as buffered content.
    bool collect_other_fields;
    syntax::Optional<syntax::StringView> expecting;
    // The lifetime of the `Visitor` impl the methods stand in.
    const syntax::TokenStream& visitor_lifetime;
};

ExprOrBlock gen_identifier_visitor_methods(const IdentifierVisitorMethods& args);

// The whole body of an enum marked `field_identifier` or `variant_identifier`.
ExprOrBlock gen_identifier_container_body(const DeParams& params,
                                          syntax::Slice<internals::VariantModel> variants,
                                          const internals::ContainerAttrs& attrs);

// `#[doc(hidden)] const FIELDS: &'static [&'static str] = &[...];` (or
// `VARIANTS`) listing every accepted name of every entry.
syntax::TokenStream name_table(IdentifierKind kind, const syntax::Vector<IdentEntry>& entries);

}  // namespace zelto::de
