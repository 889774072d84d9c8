#include "length.hpp"

#include <utility>

#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"

namespace zelto {

syntax::TokenStream length_expr(syntax::TokenStream start, const LengthTerms& terms) {
    syntax::TokenStream sum = std::move(start);
    if (terms.always > 0) sum = syntax::quote("#sum + #count", {{"sum", sum}, {"count", syntax::integer_literal(terms.always)}});
    return syntax::quote("#sum #(+ #conditional)*", {{"sum", sum}, {"conditional", terms.conditional}});
}

}  // namespace zelto
