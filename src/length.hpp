// The length that a generated body announces before its elements: a start
// value, then one term per element that it writes.
//
// The elements that are always written are counted into one integer
// literal instead of adding `+ 1` for each: the compiler recurses over a
// sum term by term, and a few thousand terms overflow its stack. The terms
// of elements that may be left out stay as they are, in element order, so
// the value is the same.
#pragma once

#include <cstdint>

#include "containers/vector.hpp"
#include "syntax/token.hpp"

namespace zelto {

struct LengthTerms {
    // Elements always written.
    std::uint64_t always = 0;
    // One term per element that may be left out, in element order.
    syntax::Vector<syntax::TokenStream> conditional;
};

// `#start + #always #(+ #conditional)*`, without the count when it is 0.
syntax::TokenStream length_expr(syntax::TokenStream start, const LengthTerms& terms);

}  // namespace zelto
