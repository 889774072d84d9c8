/*
 * Checks that length_expr joins a start expression, a count and a list of conditional terms with
 * +, in that order.
 */
#include <gtest/gtest.h>

#include "length.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/quote.hpp"

using namespace zelto;
using syntax::quote;

TEST(Length, AlwaysWrittenElementsAreOneLiteralAndTheOthersStayInOrder) {
    const syntax::TokenStream p = quote("if p(&self.a) { 0 } else { 1 }", {});
    const syntax::TokenStream q = quote("if q(&self.c) { 0 } else { 1 }", {});
    struct Case {
        LengthTerms terms;
        const char* expected;
    };
    // A count of 0 adds no term, so {0, {p}} goes straight from the start 0 to p, while {2, {p,
    // q}} gives 0 + 2 + p + q.
    const Case cases[] = {
        {{0, {}}, "0"},
        {{1, {}}, "0 + 1"},
        {{20000, {}}, "0 + 20000"},
        {{0, {p}}, "0 + if p(&self.a) { 0 } else { 1 }"},
        {{2, {p, q}}, "0 + 2 + if p(&self.a) { 0 } else { 1 } + if q(&self.c) { 0 } else { 1 }"},
    };
    for (const auto& c : cases) EXPECT_TRUE(test::tokens_match(length_expr(quote("0", {}), c.terms), c.expected)) << c.expected;
    EXPECT_TRUE(test::tokens_match(length_expr(quote("false as usize", {}), {3, {}}), "false as usize + 3"));
}
