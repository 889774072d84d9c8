// Bad input ends in a located error: malformed definitions, trailing tokens,
// and nesting deep enough to exhaust a thread's stack.
#include <gtest/gtest.h>

#include "parse_support.hpp"
#include "support/deep.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace parse_test;

namespace {

// Feeds refused source to the parser's entry points and checks that each hands back an error
// value. Texts go through lex_ok, and a SourceMap filled by the same lexing lets where turn the
// first message's spans into columns. The first tests fix messages, positions and the set of
// reserved words. The last two repeat one construct many times on a small stack, first far past
// the limit and then exactly at it, where the tree must also survive copying, printing and
// destruction.
TEST(ParseError, MalformedDefinitionsAreLocated) {
    struct Case {
        const char* text;
        const char* message;
        const char* at;  // line:column of the start and end
    };
    // Both positions are the columns where a token starts, so an error on one token has equal
    // ends. In the `[u8];` case the error runs from the `[` at column 24 to the `]` at 27. Input
    // that ends early is reported at the token that ends it: the closing `)` at column 12 for
    // `struct S(u8)`, or the last token, `struct` itself, when nothing follows.
    const Case cases[] = {
        {"struct", "unexpected end of input, expected identifier", "1:1-1:1"},
        {"fn f() {}", "expected `struct`, `enum` or `union`", "1:1-1:1"},
        {"struct S { a: u8 b: u8 }", "expected `,`", "1:18-1:18"},
        {"struct S(u8)", "unexpected end of input, expected `;`", "1:12-1:12"},
        {"struct S;;", "unexpected token", "1:10-1:10"},
        {"struct S {} x", "unexpected token", "1:13-1:13"},
        {"enum E { A = , }", "expected expression", "1:14-1:14"},
        {"enum E { pub A }", "visibility is not permitted on an enum variant", "1:10-1:10"},
        {"#![inner] struct S;", "inner attribute is not permitted here", "1:1-1:1"},
        {"struct S { a: Vec<u8 }", "unexpected end of input, expected `,`", "1:22-1:22"},
        {"struct S<T where T: A;", "expected `,`", "1:12-1:12"},
        {"struct where;", "expected identifier, found keyword `where`", "1:8-1:8"},
        {"struct S<fn>;", "expected generic parameter, found keyword `fn`", "1:10-1:10"},
        {"struct S<T> where T: A [u8];", "expected `{` or `;`", "1:24-1:27"},
        {"struct S { a: *u8 }", "expected `const` or `mut`", "1:16-1:16"},
        {"#[a b] struct S;", "unexpected token", "1:5-1:5"},
        {"struct S { a: [u8; 1 2] }", "unexpected token", "1:22-1:22"},
    };
    for (const auto& c : cases) {
        SourceMap map;
        auto r = parse_derive_input(lex_ok(c.text, map));
        // Leaves the test if the text parsed, since the next lines read an error that would not
        // exist.
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error().messages[0].text, c.message) << c.text;
        // The lookup needs the map that lexed this very text, which is why each case has its own.
        EXPECT_EQ(where(r.error(), map), c.at) << c.text;
    }
}

TEST(ParseError, EveryReservedWordAndNoOtherNameIsRefusedAsAName) {
    // `union` is absent because it is a keyword only in front of a type's name, and `struct
    // union;` is accepted.
    const char* reserved[] = {
        "abstract", "as", "async", "await", "become", "box", "break", "const", "continue", "do",
        "dyn", "else", "enum", "extern", "false", "final", "fn", "for", "if", "impl", "in", "let",
        "loop", "macro", "match", "mod", "move", "mut", "override", "priv", "pub", "ref", "return",
        "static", "struct", "trait", "true", "try", "type", "typeof", "unsafe", "unsized", "use",
        "virtual", "where", "while", "yield"};
    for (const char* word : reserved) {
        auto r = parse_derive_input(lex_ok(String("struct ") + word + " {}"));
        ASSERT_FALSE(r.ok()) << word;
        // The message quotes the word, so it also shows that the refusal came from the name and
        // not from the empty body.
        EXPECT_EQ(r.error().messages[0].text, String("expected identifier, found keyword `") + word + "`");
    }
    // Neighbours of the words in order, before the first and after the last,
    // and a letter that begins no word.
    for (const char* name : {"a", "abstrac", "ab", "asyncs", "b", "n", "types", "u32", "yields", "z", "A"})
        EXPECT_TRUE(parse_derive_input(lex_ok(String("struct ") + name + " {}")).ok()) << name;
}

// An entry point fails when tokens are left over, even if a valid prefix came first: `u8 u16`
// starts with a complete type and is still refused.
TEST(ParseError, EntriesRequireTheWholeInput) {
    EXPECT_FALSE(parse_type(lex_ok("u8 u16")).ok());
    EXPECT_FALSE(parse_type(lex_ok("Vec<u8")).ok());
    EXPECT_FALSE(parse_type(lex_ok("")).ok());
    EXPECT_FALSE(parse_path(lex_ok("a::")).ok());
    // A qualified self belongs to types and expression paths; parse_path takes plain paths only.
    EXPECT_FALSE(parse_path(lex_ok("<T as Tr>::x")).ok());
    EXPECT_FALSE(parse_expr_path(lex_ok("a + b")).ok());
    EXPECT_FALSE(parse_where_predicates(lex_ok("T")).ok());
    // One trailing comma after a predicate is allowed, a second is not.
    EXPECT_FALSE(parse_where_predicates(lex_ok("T: A,,")).ok());
    EXPECT_FALSE(parse_lifetime(lex_ok("a")).ok());
    EXPECT_FALSE(parse_lifetime(lex_ok("'a + 'b")).ok());
    EXPECT_TRUE(parse_lifetime(lex_ok("'static")).ok());
    EXPECT_FALSE(parse_expr(lex_ok("1 +")).ok());
    EXPECT_FALSE(parse_expr(lex_ok("1, 2")).ok());
}

using zelto::test::on_small_stack;
using zelto::test::repeat;

TEST(ParseError, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // None of the texts nests delimiters this deep, so the token trees stay shallow and it is the
    // parser that meets the depth.
    const std::size_t n = 50000;
    struct Case {
        zelto::syntax::String text;
        bool is_type;
    };
    // The list mixes forms that nest from the front (`&&T`), around a core (`A<A<T>>`) and from
    // the back. The last look flat but still build deep trees: `1 + 1 + 1` groups as `(1 + 1) +
    // 1`, one level for each operator.
    const Case cases[] = {
        {repeat("&", n) + "T", true},
        {repeat("A<", n) + "T" + repeat(">", n), true},
        {repeat("*const ", n) + "T", true},
        {"[u8; " + repeat("-", n) + "x]", true},
        {repeat("!", n) + "x", false},
        {"1" + repeat(" + 1", n), false},
        {"x" + repeat(".f", n), false},
        {"x" + repeat("(1)", n), false},
        {"x" + repeat(" as u8", n), false},
        {"a" + repeat(" = a", n), false},
        {"x" + repeat("?", n), false},
        {repeat("<", n) + "T" + repeat(">::x", n), false},
    };
    for (const auto& c : cases) {
        on_small_stack([&] {
            TokenStream tokens = lex_ok(c.text);
            // Only the flag leaves this expression, so whatever the parse returned is also
            // destroyed on the small stack.
            bool ok = c.is_type ? parse_type(tokens).ok() : parse_expr(tokens).ok();
            // The texts are at least 50000 characters long, so a failure prints just the start.
            EXPECT_FALSE(ok) << c.text.substr(0, 40);
        });
    }
}

TEST(ParseError, TheDeepestAcceptedNestingParsesPrintsAndDropsOnASmallStack) {
    // Expression forms sit in an array length, `[u8; ...]`, so that parse_type can drive every
    // row.
    const zelto::test::NestedForm cases[] = {
        {"", "Vec<", "T", ">", ""},
        {"", "&", "T", "", ""},
        {"", "(", "T", ")", ""},
        {"", "(u8, ", "T", ")", ""},
        {"", "<", "T", ">::X", ""},
        {"", "[u8; [0u8; ", "1", "].len()]", ""},
        {"[u8; ", "(", "1", ")", "]"},
        {"[u8; ", "f(", "1", ")", "]"},
        {"[u8; ", "-", "1", "", "]"},
        {"[u8; ", "[", "1", "]", "]"},
        {"[u8; 1", "", "", " + 1", "]"},
        {"[u8; x", "", "", ".f()", "]"},
        {"[u8; x", "", "", " as u8", "]"},
    };
    for (const auto& c : cases) {
        // The deepest nesting the parser accepts; one more is refused.
        auto text = [&](std::size_t n) { return c.at(n); };
        // Uses lex rather than lex_ok, which would record a test failure for a text that does not
        // lex; here that simply counts as refused.
        auto parses = [&](std::size_t n) {
            SourceMap map;
            auto tokens = lex(text(n), map);
            return tokens && parse_type(*tokens).ok();
        };
        // Bisection keeps one rule: depth parses and refused does not. The next line checks it for
        // the starting ends, and each step moves the end that matches the result at mid.
        std::size_t depth = 1, refused = kMaxNesting + 1;
        ASSERT_TRUE(parses(depth) && !parses(refused)) << text(1);
        // With a gap above one, mid lies strictly between the ends, so the range shrinks each
        // time. From 1 and 9 it tries 5, and it stops once the ends are neighbours.
        while (refused - depth > 1) {
            std::size_t mid = (depth + refused) / 2;
            (parses(mid) ? depth : refused) = mid;
        }
        EXPECT_GT(depth, 30u) << text(1);
        // The first refused depth must lex and fail for the nesting itself, not for some other
        // error in the text.
        EXPECT_EQ(parse_type(lex_ok(text(depth + 1))).error().messages[0].text, "nesting too deep") << text(1);
        on_small_stack([&] {
            TokenStream tokens = lex_ok(text(depth));
            auto ty = parse_type(tokens);
            ASSERT_TRUE(ty.ok()) << text(1);
            // Copying, printing and destroying both trees happen inside the callback, so each of
            // them has to fit the small stack too.
            Type copy = *ty;
            EXPECT_EQ(flat(tokens_of(copy)), flat(tokens));
        });
    }
}

}  // namespace
