#include "de/variant_names.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "de/identifier.hpp"
#include "internals/ast.hpp"
#include "self_path.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

namespace {

bool variant_name_table_and_identifier_is_other(const VariantModel& variant) { return variant.attrs.other(); }

TokenStream variant_name_table_and_identifier_other_arm(std::size_t position) {
    return quote("_zelto::__private229::Ok(__Field::#ident)", {{"ident", field_ident_for_index(position)}});
}

IdentEntry variant_name_table_and_identifier_ident_entry(std::size_t position, const VariantModel& variant) {
    return {.accepted_names = &variant.attrs.de_aliases(), .ident = field_ident_for_index(position)};
}

}  // namespace

bool variant_is_kept(const VariantModel& variant) { return !variant.attrs.skip_deserializing(); }

VariantNameTable gen_variant_name_table_and_identifier(syntax::Slice<VariantModel> variants) {
    // Identifiers are numbered over every variant before the skipped ones go,
    // so a skipped variant leaves a gap in the names but not in the indices.
    syntax::Vector<IdentEntry> entries;
    syntax::Optional<TokenStream> fallthrough;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const VariantModel& variant = variants[i];
        if (!variant_is_kept(variant)) continue;
        if (!fallthrough && variant_name_table_and_identifier_is_other(variant))
            fallthrough = variant_name_table_and_identifier_other_arm(i);
        entries.push_back(variant_name_table_and_identifier_ident_entry(i, variant));
    }
    TokenStream variants_const = name_table(IdentifierKind::Variant, entries);
    ExprOrBlock identifier = gen_identifier_enum({.entries = std::move(entries),
                                                  .kind = IdentifierKind::Variant,
                                                  .has_flatten = false,
                                                  .catch_all_variant = syntax::nullopt,
                                                  .fallthrough = std::move(fallthrough)});
    return {.variants_const = std::move(variants_const), .identifier = std::move(identifier)};
}

}  // namespace zelto::de
