/*
 * Picks the generator for an enum's body by its tagging style, and splits off the variants marked
 * `untagged`. With such variants present, the generated code first attempts the tagged ones and
 * falls back to the untagged ones when that attempt fails.
 */
#include "de/enum_.hpp"

#include "containers/optional.hpp"

#include "de/enum_adjacently.hpp"
#include "de/enum_externally.hpp"
#include "de/enum_internally.hpp"
#include "de/enum_untagged.hpp"
#include "internals/ast.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using internals::VariantModel;
using syntax::TokenStream;
using syntax::quote;

namespace {

bool enum_deserializer_is_untagged(const VariantModel& variant) { return variant.attrs.untagged(); }

}  // namespace

ExprOrBlock gen_enum_deserializer(const DeParams& params, syntax::Slice<VariantModel> variants,
                                  const internals::ContainerAttrs& attrs) {
    std::size_t first_untagged = 0;
    // For variants A, B and an untagged C this stops at 2: `first(2)` is A and B, `subspan(2)` is
    // C. If no variant is untagged it reaches `size()` and no split is made.
    while (first_untagged < variants.size() && !enum_deserializer_is_untagged(variants[first_untagged]))
        ++first_untagged;
    if (first_untagged == variants.size()) return gen_enum_by_tag_style(params, variants, attrs);

    // The tagged variants are tried first, on the input that the untagged
    // body buffers; the model build has put every untagged variant last.
    ExprOrBlock tagged_body = gen_enum_by_tag_style(params, variants.first(first_untagged), attrs);
    // The body runs inside a closure called on the spot, so a `return` or `?` in it leaves the
    // closure only. Its error is dropped and control goes on to the untagged variants.
    syntax::Optional<TokenStream> first_attempt = quote(R"(
        if let _zelto::__private229::Result::<_, __D::Error>::Ok(__ok) = (|| #tagged_body)() {
            return _zelto::__private229::Ok(__ok);
        }
    )",
                                                     {{"tagged_body", ExprView(tagged_body)}});
    return gen_untagged_enum_deserializer(params, variants.subspan(first_untagged), attrs, first_attempt);
}

ExprOrBlock gen_enum_by_tag_style(const DeParams& params, syntax::Slice<VariantModel> variants,
                                  const internals::ContainerAttrs& attrs) {
    // `internal()` and `adjacent()` give null for another style; external tagging is what remains.
    const internals::TagStyle& style = attrs.tag_style();
    if (const internals::TagStyle::Internal* internal = style.internal())
        return gen_internal_enum_deserializer(params, variants, attrs, internal->tag);
    if (const internals::TagStyle::Adjacent* adjacent = style.adjacent())
        return gen_adjacent_enum_deserializer(params, variants, attrs, adjacent->tag, adjacent->content);
    if (style.is_untagged()) return gen_untagged_enum_deserializer(params, variants, attrs, syntax::nullopt);
    return gen_external_enum_deserializer(params, variants, attrs);
}

}  // namespace zelto::de
