#include <gtest/gtest.h>

#include "lib.hpp"
#include "support/expand.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using zelto::test::lex_source;
using zelto::test::Source;

TEST(Entries, InputThatIsNoDefinitionGivesOnlyItsParseError) {
    for (const char* text : {"fn f() {}", "struct", "struct S { a: }", "enum E { A, } extra"}) {
        SCOPED_TRACE(text);
        Source source = lex_source(text);
        auto parse_error = syntax::parse_derive_input(source.tokens);
        ASSERT_FALSE(parse_error.ok());
        std::string expected = parse_error.error().to_compile_errors().to_string();
        EXPECT_EQ(derive_serialize(source.tokens).to_string(), expected);
        EXPECT_EQ(derive_deserialize(source.tokens).to_string(), expected);
    }
}

TEST(Entries, ErrorsBecomeOneCompileErrorEach) {
    Source source = lex_source("union U { a: u8 }");
    syntax::TokenStream out = derive_serialize(source.tokens);
    EXPECT_TRUE(zelto::test::tokens_match(
        out, R"(compile_error! { "Zelto does not support derive for unions" })"));
}
