// Deserialize expansion tests: the whole output of the derive for an
// input, searched for runs of tokens, and the locations its tokens carry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>

#include "fragment.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/token.hpp"

namespace zelto::de {
struct DeParams;
}
namespace zelto::internals {
struct VariantModel;
class ContainerAttrs;
}  // namespace zelto::internals

namespace zelto::test {

struct DeExpansion {
    Source source;
    syntax::TokenStream output;
};

// Fails the current test when the derive reports errors or stops.
DeExpansion de_expansion(syntax::StringView input);

// The body that `generate` writes for the first variant of the enum
// `input` (its model, the DeParams and the variant): for the variant
// targets of the struct and tuple bodies, which enum bodies call.
using VariantBodyGenerator = ExprOrBlock (*)(const de::DeParams&, const internals::VariantModel&,
                                             const internals::ContainerAttrs&);
DeExpansion variant_body(syntax::StringView input, VariantBodyGenerator generate);

// Whether `fragment`, read as tokens, stands somewhere in the output as one
// run of tokens (a group as its delimiters around its contents, so that a
// fragment may start or end inside a group; spacing ignored).
testing::AssertionResult has_fragment(const DeExpansion& expansion, syntax::StringView fragment);
testing::AssertionResult lacks_fragment(const DeExpansion& expansion, syntax::StringView fragment);

#define EXPECT_FRAGMENT(expansion, fragment) EXPECT_TRUE(::zelto::test::has_fragment((expansion), (fragment)))
#define EXPECT_NO_FRAGMENT(expansion, fragment) EXPECT_TRUE(::zelto::test::lacks_fragment((expansion), (fragment)))

// "L:C" of the `nth` token (depth first, from 0) whose text is `text`;
// "missing" when there is none.
syntax::String position_of_token(const DeExpansion& expansion, syntax::StringView text, std::size_t nth = 0);
// "L:C" of the token right after that one in its group.
syntax::String position_after_token(const DeExpansion& expansion, syntax::StringView text, std::size_t nth = 0);

// One row of a table: an input and runs of tokens its expansion holds, or
// lacks.
struct FragmentCase {
    syntax::String what;
    syntax::String input;
    zelto::syntax::Vector<syntax::String> present;
    zelto::syntax::Vector<syntax::String> absent = {};
};

inline void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.what; }

class DeFragmentTable : public testing::TestWithParam<FragmentCase> {};

void expect_fragments(const FragmentCase& c);

}  // namespace zelto::test
