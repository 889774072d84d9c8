/*
 * Checks the lexer from source text to token trees, error messages and spans. Shapes are compared
 * as text through describe, positions by looking spans up in a SourceMap. lex gives tokens
 * positions in a map, whereas lex_at puts them at one given span; the tests cover both, along with
 * the nesting limit and a round trip through printing.
 */
#include <gtest/gtest.h>

#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "token_describe.hpp"

using namespace zelto::syntax;

namespace {

// An error becomes text too, so a case that unexpectedly fails to lex shows its first message in
// the comparison.
String lexed(StringView text) {
    SourceMap map;
    auto result = lex(text, map);
    if (!result) return "error: " + result.error().messages.front().text;
    return describe(*result);
}

struct ErrorCase {
    String text;
    String message;
    LineColumn at;
};

}  // namespace

TEST(Lexer, TokenShapes) {
    // In the expected texts a J after a punctuation character means joint spacing, and angle
    // brackets enclose a literal. A dot joins a number only in some places: 1. is a float, but
    // 1.foo and 1..2 leave the dot outside, and x.0.1 yields the single float 0.1. A comment
    // between two + signs makes the first one not joint.
    const std::pair<String, String> cases[] = {
        {"a::b", "a :J : b"},
        {"x += 1", "x +J = <1>"},
        {"a->b => c", "a -J > b =J > c"},
        {"&'a T", "& 'J a T"},
        {"'a: loop {}", "'J a : loop {}"},
        {"'r#a 'static '_", "'J r#a 'J static 'J _"},
        {"'a' '\\'' '\\n' 'é'", "<'a'> <'\\''> <'\\n'> <'é'>"},
        {"r#type r#a _ _x é_ü", "r#type r#a _ _x é_ü"},
        {"$x #[a] #![b]", "$ x # [a] #J ! [b]"},
        {"(a [b] {c} ())", "(a [b] {c} ())"},
        // numbers: where a dot belongs to a float and where it does not
        {"1.foo 1..2 1. 1.0e-3f64 1e5 2.e3", "<1> . foo <1> .J . <2> <1.> <1.0e-3f64> <1e5> <2> . e3"},
        {"x.0.1 0x1f_u8 0b1_0 0o7 1_000i32 1f32", "x . <0.1> <0x1f_u8> <0b1_0> <0o7> <1_000i32> <1f32>"},
        {"1.0.max", "<1.0> . max"},
        // string kinds, raw delimiters, suffixes
        {R"("a\"b" "x"suf r"\" r##"a"#b"## b'a' b"x" br#"y"# c"z" cr"w")",
         R"(<"a\"b"> <"x"suf> <r"\"> <r##"a"#b"##> <b'a'> <b"x"> <br#"y"#> <c"z"> <cr"w">)"},
        {"r#\"a\"##", "<r#\"a\"#> #"},
        // comments, doc comments
        {"a // x\nb /* c /* nested */ d */ e", "a b e"},
        {"+/* c */+ +//x\n+ +/**/+", "+ + + + + +"},
        {"//// plain\n/***/ /**/ /*** plain */ x", "x"},
        {"/// doc\nx", "# [doc = <\" doc\">] x"},
        {"//! inner", "# ! [doc = <\" inner\">]"},
        {"/** block */ /*! in */", "# [doc = <\" block \">] # ! [doc = <\" in \">]"},
        {"///\n//!", "# [doc = <\"\">] # ! [doc = <\"\">]"},
        {"", ""},
        {" \t\r\n\u2028 ", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(lexed(text), expected) << text;
}

TEST(Lexer, DocCommentValueIsTheTextAfterTheMarker) {
    SourceMap map;
    auto tokens = lex("/// a \"q\" \\ b\t\r\n/**x\n * y*/", map);
    ASSERT_TRUE(tokens);
    String values[2];
    for (int i = 0; i < 2; ++i) {
        // A doc comment becomes a # and a bracket group, so the groups of the two comments are
        // trees 1 and 3. In each group the literal is tree 2, after doc and =.
        const auto& attr = *tokens->trees[2 * i + 1].group();
        auto info = inspect_literal(*attr.stream.trees[2].literal());
        ASSERT_TRUE(info);
        values[i] = info->value;
    }
    // The carriage return before the line feed is dropped, but the tab before it is kept. Quotes
    // and the backslash come back unchanged from the literal.
    EXPECT_EQ(values[0], " a \"q\" \\ b\t");
    EXPECT_EQ(values[1], "x\n * y");
}

TEST(Lexer, ErrorsAreLocatedAtTheOffendingToken) {
    // Columns count characters, not bytes: the two-byte é puts the backslash after it and a space
    // at column 3. A mismatch is reported at the closing delimiter and an unclosed group at the
    // innermost opening one, as { [] ( gives column 6.
    const ErrorCase cases[] = {
        {"(a]", "mismatched closing delimiter: `]`", {1, 3}},
        {"a )", "unexpected closing delimiter: `)`", {1, 3}},
        {"{ (\n}", "mismatched closing delimiter: `}`", {2, 1}},
        {"{ [] (", "unclosed delimiter `(`", {1, 6}},
        {"x \"abc", "unterminated double quote string", {1, 3}},
        {"x\n  r#\"a\"", "unterminated raw string", {2, 3}},
        {"b\"abc", "unterminated double quote byte string", {1, 1}},
        {"'\\n", "unterminated character literal", {1, 1}},
        {"' ", "unterminated character literal", {1, 1}},
        {"b'", "unterminated byte constant", {1, 1}},
        {"x /* /* */", "unterminated block comment", {1, 3}},
        {"é \\", "unknown start of token: \\", {1, 3}},
        {"a \x01", "unknown start of token: \\u{1}", {1, 3}},
        {"a €", "unknown start of token: €", {1, 3}},
        {"r#_", "`_` cannot be a raw identifier", {1, 1}},
        {"x r#crate", "`crate` cannot be a raw identifier", {1, 3}},
        {"'r#self", "`self` cannot be a raw lifetime", {1, 1}},
        {"'0a", "lifetimes cannot start with a number", {1, 1}},
        {"f\"x\"", "prefix `f` is unknown", {1, 1}},
        {"a#b", "prefix `a` is unknown", {1, 1}},
        {"'a#b", "prefix `'a` is unknown", {1, 1}},
        {"br#x", "found invalid character; only `#` is allowed in raw string delimitation", {1, 1}},
        {"r#1", "found invalid character; only `#` is allowed in raw string delimitation", {1, 1}},
        {"r" + String(256, '#') + "\"\"", "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols", {1, 1}},
        {"ab \xff", "invalid UTF-8 in source text", {1, 4}},
        {"\"é\" ]", "unexpected closing delimiter: `]`", {1, 5}},
    };
    for (const auto& c : cases) {
        SourceMap map;
        auto result = lex(c.text, map);
        ASSERT_FALSE(result) << c.text;
        const auto& m = result.error().messages.front();
        EXPECT_EQ(m.text, c.message) << c.text;
        EXPECT_EQ(map.at(m.start), c.at) << c.text;
        // An error marks one token, so both ends of its range are the same span.
        EXPECT_EQ(m.start, m.end) << c.text;
    }
}

TEST(Lexer, EachTokenHasItsOwnSpanAtItsFirstCharacter) {
    SourceMap map;
    auto tokens = lex("a (b)\n  'x c", map);
    ASSERT_TRUE(tokens);
    const auto& t = tokens->trees;
    // The five trees are a, the group, the apostrophe, x and c. A lifetime is two tokens, each
    // with its own position.
    ASSERT_EQ(t.size(), 5u);
    const Group& g = *t[1].group();
    EXPECT_EQ(map.at(t[0].span()), (LineColumn{1, 1}));
    EXPECT_EQ(map.at(g.open), (LineColumn{1, 3}));
    EXPECT_EQ(map.at(g.span), (LineColumn{1, 3}));
    EXPECT_EQ(map.at(g.close), (LineColumn{1, 5}));
    EXPECT_EQ(map.at(g.stream.trees[0].span()), (LineColumn{1, 4}));
    EXPECT_EQ(map.at(t[2].span()), (LineColumn{2, 3}));  // the apostrophe
    EXPECT_EQ(map.at(t[3].span()), (LineColumn{2, 4}));  // the lifetime's name
    EXPECT_EQ(map.at(t[4].span()), (LineColumn{2, 6}));
    // The span of the group and that of its opening delimiter lead to the same position but are
    // still different spans.
    EXPECT_NE(g.open, g.span);
    EXPECT_NE(g.open, g.close);
    // The call site and a span the map does not know both give the default position instead of
    // failing.
    EXPECT_EQ(map.at(Span::call_site()), (LineColumn{}));
    EXPECT_EQ(map.at(Span{999}), (LineColumn{}));
}

TEST(Lexer, LexAtPutsEveryTokenAndEveryErrorAtTheGivenSpan) {
    const Span at{42};
    auto tokens = lex_at("x: Vec<(u8, [T; 2])> /// d", at);
    ASSERT_TRUE(tokens);
    std::size_t seen = 0;
    // A lambda cannot call itself by name, so it is passed in as self. The return type is written
    // out because it could not be deduced with the recursive call inside.
    auto check = [&](const TokenStream& s, auto& self) -> void {
        for (const auto& tree : s) {
            ++seen;
            EXPECT_EQ(tree.span(), at);
            if (auto g = tree.group()) {
                EXPECT_EQ(g->open, at);
                EXPECT_EQ(g->close, at);
                self(g->stream, self);
            }
        }
    };
    check(*tokens, check);
    // Guards against a walk that checks nothing. There are 8 trees at the top, and 3 in each of
    // the tuple, the array and the doc attribute, 17 in total.
    EXPECT_GT(seen, 10u);

    auto bad = lex_at("a (b", at);
    ASSERT_FALSE(bad);
    // The unclosed parenthesis is in the middle of the text, yet its error has the given span too.
    EXPECT_EQ(bad.error().messages.front().start, at);
}

TEST(Lexer, NestingIsBoundedWithoutRecursion) {
    auto nested = [](std::size_t depth) {
        return String(depth, '(') + "x" + String(depth, ')');
    };
    // The limit itself is allowed and one level more is not: 256 parentheses pass and 257 fail. In
    // the last case below, 256 are open when the doc comment adds its bracket as level 257.
    EXPECT_TRUE(lex_at(nested(kMaxNesting), Span{}));
    auto too_deep = lex_at(nested(kMaxNesting + 1), Span{});
    ASSERT_FALSE(too_deep);
    EXPECT_EQ(too_deep.error().messages.front().text, "delimiters nested deeper than 256 levels");
    // The input is far deeper than the limit, so a lexer that recursed on each bracket before
    // checking could run out of stack here.
    EXPECT_FALSE(lex_at(String(100000, '['), Span{}));
    // A doc comment adds a bracket group of its own.
    EXPECT_FALSE(lex_at(String(kMaxNesting, '(') + "/// d\n" + String(kMaxNesting, ')'), Span{}));
}

TEST(Lexer, PrintedTokensLexBackToTheSameTokens) {
    // The source mixes tokens whose spacing or text is easy to lose in printing: lifetimes, a raw
    // identifier, a raw string, x.0.1, and operators such as ..= and +=.
    const char* source = R"(
        #[doc = "x"] /// y
        pub(crate) struct S<'a, T: ?Sized + 'a, const N: usize = 3>
        where T: Fn(&'a u8) -> [u8; N] { a: &'a T, b: r#type, c: [u8; 0x1F], }
        'l: loop { x.0.1 += 1..=2; y ..= b'c'; r##"raw"## }
    )";
    SourceMap map;
    auto first = lex(source, map);
    ASSERT_TRUE(first);
    // The printed text goes into the same map as a second source, so its spans differ from the
    // first ones; only the descriptions are compared.
    auto second = lex(first->to_string(), map);
    ASSERT_TRUE(second) << first->to_string();
    EXPECT_EQ(describe(*second), describe(*first));
}
