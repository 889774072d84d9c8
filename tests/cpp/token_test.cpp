#include <gtest/gtest.h>

#include "support/string_print.hpp"
#include "syntax/error.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/token.hpp"

using namespace zelto::syntax;

TEST(TokenStream, PrintsJointPunctuationWithoutSpace) {
    TokenStream s;
    s.push(Punct{'\'', Spacing::Joint, {}});
    s.push(Ident{"a", {}});
    s.push(Punct{':', Spacing::Joint, {}});
    s.push(Punct{':', Spacing::Alone, {}});
    Group g{Delimiter::Parenthesis, {}, {}, {}, {}};
    g.stream.push(Ident{"x", {}});
    s.push(std::move(g));
    EXPECT_EQ(s.to_string(), "'a :: (x)");
}

TEST(LiteralBuild, EscapesEveryCharacterThatNeedsIt) {
    EXPECT_EQ(string_literal("a\"b\\c\n\t\r\x01\x7f\xc3\xa9").text,
              "\"a\\\"b\\\\c\\n\\t\\r\\u{1}\\u{7f}\xc3\xa9\"");
    EXPECT_EQ(byte_string_literal("a\xff\"").text, "b\"a\\xff\\\"\"");
    EXPECT_EQ(integer_literal(7, "u32").text, "7u32");
}

TEST(Error, CompileErrorsPutNameAtStartAndBracesAtEnd) {
    auto e = error_spanning(Span{3}, Span{9}, "bad");
    e.combine(error_at(Span{4}, "worse"));
    auto out = e.to_compile_errors();
    EXPECT_EQ(out.to_string(), "compile_error ! {\"bad\"} compile_error ! {\"worse\"}");
    EXPECT_EQ(out.trees.front().span(), Span{3});
    EXPECT_EQ(out.trees[2].group()->close, Span{9});
}
