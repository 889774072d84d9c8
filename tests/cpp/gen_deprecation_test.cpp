/*
 * Checks which attributes make deprecation_lint_allowance return a value and what that value
 * holds. Source text goes through parsed to become a DeriveInput, which is handed to the function.
 * The first test compares only presence against a table; the second walks the returned token
 * stream.
 */
#include <gtest/gtest.h>

#include "deprecation.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

// A parse failure is recorded but does not end the test, so the caller goes on with an empty
// DeriveInput and its own expectation can fail as well.
DeriveInput parsed(StringView text) {
    auto input = parse_derive_input(zelto::test::lex_source(text).tokens);
    if (input) return std::move(input).value();
    ADD_FAILURE() << "does not parse: " << text;
    return {};
}

}  // namespace

TEST(DeprecationLintAllowance, ReadsTheTypeAndVariantAttributes) {
    struct Case {
        const char* source;
        bool allows;
    };
    // Attributes on the type and on enum variants count, those on fields do not, and only the bare
    // name deprecated matches, not a longer or rooted path.
    const Case cases[] = {
        {"#[deprecated] struct S;", true},
        {"#[deprecated = \"x\"] struct S;", true},
        {"#[deprecated(note = \"x\")] struct S;", true},
        {"#[allow(deprecated)] struct S;", true},
        {"#[allow(unused, deprecated)] struct S;", true},
        {"#[allow(deprecated = \"x\")] struct S;", true},
        {"#[doc = \"x\"] #[allow(unused)] #[allow(deprecated)] struct S;", true},
        // The reading of the list ends at the first entry that is more than a path.
        {"#[allow(unused(x), deprecated)] struct S;", false},
        {"#[allow(unused = 1, deprecated)] struct S;", false},
        {"#[allow(clippy::deprecated)] struct S;", false},
        {"#[allow(::deprecated)] struct S;", false},
        {"#[allow] struct S;", false},
        {"#[allow[deprecated]] struct S;", false},
        {"#[warn(deprecated)] struct S;", false},
        {"#[my::deprecated] struct S;", false},
        {"struct S { #[deprecated] a: u8 }", false},
        {"enum E { A, #[deprecated] B }", true},
        {"enum E { A, #[allow(deprecated)] B(u8) }", true},
        {"enum E { A { #[deprecated] x: u8 } }", false},
        {"union U { #[deprecated] a: u8 }", false},
        {"#[deprecated] union U { a: u8 }", true},
    };
    for (const auto& c : cases) {
        auto allowance = deprecation_lint_allowance(parsed(c.source));
        EXPECT_EQ(allowance.has_value(), c.allows) << c.source;
    }
}

TEST(DeprecationLintAllowance, IsOneAllowAttributeAtTheCallSite) {
    auto allowance = deprecation_lint_allowance(parsed("#[deprecated] struct S;"));
    ASSERT_TRUE(allowance);
    EXPECT_EQ(allowance->to_string(), "# [allow (deprecated)]");
    ASSERT_EQ(allowance->size(), 2u);
    // Tree 0 is the # and tree 1 the bracket group. Inside that, tree 1 is the parenthesised list,
    // whose first token is deprecated.
    const Group& bracket = *allowance->trees[1].group();
    EXPECT_EQ(bracket.delimiter, Delimiter::Bracket);
    EXPECT_TRUE(bracket.span.is_call_site());
    EXPECT_TRUE(bracket.stream.trees[1].group()->stream.trees[0].span().is_call_site());
}
