/*
 * Checks how one ExprOrBlock prints through the ExprView, StatementsView and MatchArmView
 * wrappers. Input tokens come from words and output from render, and spans tell the two origins
 * apart.
 */
#include <gtest/gtest.h>

#include "fragment.hpp"
#include "support/string_print.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

// Every token gets Span 7, so tokens added during printing can be recognised by their call-site
// span.
TokenStream words(std::initializer_list<const char*> texts) {
    TokenStream s;
    for (const char* t : texts) {
        if (t[0] == ';' || t[0] == '=') {
            s.push(Punct{t[0], Spacing::Alone, Span{7}});
        } else {
            s.push(Ident{t, Span{7}});
        }
    }
    return s;
}

template <class View>
TokenStream render(const View& view) {
    TokenStream out;
    to_tokens(view, out);
    return out;
}

}  // namespace

TEST(ExprOrBlock, BlockIsBracedAsExpressionAndArmButBareAsStatements) {
    auto piece = ExprOrBlock::block(words({"let", "x", "=", "one", ";", "x"}));
    // Both views must give exactly one brace group, with no comma after it in the arm.
    for (const TokenStream& out : {render(ExprView(piece)), render(MatchArmView(piece))}) {
        ASSERT_EQ(out.size(), 1u);
        const Group* g = out.trees[0].group();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->delimiter, Delimiter::Brace);
        EXPECT_TRUE(g->span.is_call_site());
        EXPECT_EQ(out.to_string(), "{let x = one ; x}");
    }
    EXPECT_EQ(render(StatementsView(piece)).to_string(), "let x = one ; x");
}

TEST(ExprOrBlock, ExprIsUnchangedExceptForTheArmComma) {
    auto piece = ExprOrBlock::expr(words({"f", "x"}));
    EXPECT_EQ(render(ExprView(piece)).to_string(), "f x");
    EXPECT_EQ(render(StatementsView(piece)).to_string(), "f x");
    auto arm = render(MatchArmView(piece));
    EXPECT_EQ(arm.to_string(), "f x ,");
    // The comma is the added token and sits at the call site, while f keeps Span 7.
    EXPECT_TRUE(arm.trees.back().span().is_call_site());
    EXPECT_EQ(arm.trees.front().span(), Span{7});
}
