// The fuzz target's stand-in for macro expansion: which runs of a
// definition it hands over as fragments.
#include <gtest/gtest.h>

#include "fragments.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"
#include "token_describe.hpp"

using namespace zelto;

namespace {

syntax::String all_sites_wrapped(const char* text) {
    test::Source source = test::lex_source(text);
    auto input = syntax::parse_derive_input(source.tokens);
    if (!input) {
        ADD_FAILURE() << "does not parse: " << text;
        return {};
    }
    return describe(fuzz::wrap_sites(source.tokens, fuzz::fragment_sites(*input, source.tokens)));
}

}  // namespace

TEST(FragmentSites, EachKindWhereAMacroCouldHaveWrittenIt) {
    struct Case {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"struct S<'a, T: Tr + 'a>(&'a T);",
         "«» struct S < «'J a» , T : «Tr» + «'J a» > («» «& «'J a» ««T»»») ;"},
        {"pub struct S<const N: usize = 3> { x: [u8; N + 1] }",
         "«pub» struct S < const N : ««usize»» = «<3>» > {«» x : «[««u8»» ; «««N»» + «<1>»»]»}"},
        {"#[zelto(rename = \"a\")] enum E { A = -1 }",
         "# [««zelto» (««rename» = «<\"a\">»»)»] «» enum E {A = «- «<1>»»}"},
        {"struct S(Vec<<T as Tr>::X>, extern \"C\" fn());",
         "«» struct S («» ««Vec <J «< ««T»» as Tr >J :J : X» >J»» , «» «extern «<\"C\">» fn ()») ;"},
    };
    for (const auto& c : cases) EXPECT_EQ(all_sites_wrapped(c.text), c.wrapped) << c.text;
}

// Tokens that share a span (all of a doc comment's) cannot be told apart.
TEST(FragmentSites, TokensOfOneSpanAreLeftAlone) {
    EXPECT_EQ(all_sites_wrapped("/// Text\nstruct S;"), "# [doc = <\" Text\">] «» struct S ;");
}
