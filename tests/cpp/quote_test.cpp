/*
 * Checks `quote`, which turns template text and a list of named pieces into a token stream, mostly
 * by comparing the printed form from `describe` with expected text. In that form `J` follows a
 * punctuation mark that is joint with the next token, and a literal stands in angle brackets, as
 * in `<3u32>`. Wrong templates end in a thrown `Stop`, whose message `stop_message` hands back for
 * comparison. Several tests also run the same text through `lex_at`, so that the general lexer
 * serves as the reference for tokens and error messages.
 */
#include <gtest/gtest.h>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal_build.hpp"
#include "syntax/quote.hpp"
#include "token_describe.hpp"

using namespace zelto::syntax;

namespace sample {

// A syntax node of some other part: it has tokens through to_tokens.
struct Path {
    zelto::syntax::Vector<String> segments;
};

// The function stands in the namespace of `Path`, where argument-dependent lookup finds it from
// other namespaces. An empty path writes no tokens.
void to_tokens(const Path& path, TokenStream& out) {
    for (std::size_t i = 0; i < path.segments.size(); ++i) {
        if (i > 0) {
            // The first colon is joint and the second alone, so the two read as one `::`. Segments
            // `_zelto` and `Serializer` print as `_zelto :J : Serializer`.
            out.push(Punct{':', Spacing::Joint, {}});
            out.push(Punct{':', Spacing::Alone, {}});
        }
        out.push(make_ident(path.segments[i]));
    }
}

}  // namespace sample

namespace {

// The text returned for a run that does not stop matches no expected message, so a missing stop
// shows up as an ordinary mismatch in the caller's comparison.
String stop_message(auto&& run) {
    try {
        run();
    } catch (const zelto::Stop& s) {
        return s.message;
    }
    return "no stop";
}

}  // namespace

TEST(Quote, InsertsPiecesOfEveryKind) {
    TokenStream generics = quote("<'__a, T>", {});
    // An empty optional writes nothing: in the result `r#Point` is followed directly by the
    // opening brace.
    zelto::syntax::Optional<TokenStream> no_where;
    zelto::syntax::Optional<sample::Path> bound = sample::Path{{"_zelto", "Serializer"}};
    // `#` before a bracket, as in the attribute, is an ordinary token; before a name it inserts a
    // piece. The pieces here are a stream, an identifier, an empty and a filled optional, and a
    // stream from a nested `quote`.
    TokenStream out = quote(R"(
        #[automatically_derived]
        impl #impl_generics _zelto::Serialize for #ident #where_clause {
            fn serialize<__S>(&self, __serializer: __S) where __S: #bound { #body }
        }
    )", {{"impl_generics", generics}, {"ident", make_ident("r#Point")}, {"where_clause", no_where},
         {"bound", bound}, {"body", quote("#lit", {{"lit", integer_literal(3, "u32")}})}});
    EXPECT_EQ(describe(out),
              "# [automatically_derived] impl < 'J __a , T > _zelto :J : Serialize for r#Point "
              "{fn serialize < __S > (& self , __serializer : __S) where __S : _zelto :J : Serializer {<3u32>}}");
}

TEST(Quote, RepetitionsAdvanceListsInLockstep) {
    zelto::syntax::Vector<Ident> names{make_ident("a"), make_ident("b"), make_ident("c")};
    zelto::syntax::Vector<TokenStream> types{quote("u8", {}), quote("Vec<T>", {}), quote("&'a str", {})};
    Ident receiver = make_ident("self");
    // The comma stands between `)` and `*`, so it is a separator and is written between rounds,
    // not after the last one.
    EXPECT_EQ(describe(quote("struct S { #(#name: #ty),* }", {{"name", names}, {"ty", types}})),
              "struct S {a : u8 , b : Vec < T > , c : & 'J a str}");
    // Here the comma is inside the parentheses and is written in every round, the last included.
    // `recv` is a single piece, so it repeats unchanged while `name` advances.
    EXPECT_EQ(describe(quote("(#(&#recv.#name,)*)", {{"name", names}, {"recv", receiver}})),
              "(& self . a , & self . b , & self . c ,)");
    zelto::syntax::Vector<Literal> none;
    // An empty list gives no rounds, and so no separator either.
    EXPECT_EQ(describe(quote("[#(#x);*]", {{"x", none}})), "[]");

    zelto::syntax::Vector<zelto::syntax::Vector<Literal>> rows{{integer_literal(1), integer_literal(2)}, {}, {integer_literal(3)}};
    // Each outer round takes one name and one row, and the inner repetition runs over that row
    // with `|` as its separator. The second row is empty, which gives `b => []` while the outer
    // repetition still counts it as a round.
    EXPECT_EQ(describe(quote("#(#name => [#(#row)|*];)*", {{"name", names}, {"row", rows}})),
              "a =J > [<1> | <2>] ; b =J > [] ; c =J > [<3>] ;");
}

// A stream handed over is moved in only where the template writes it once:
// named twice, or inside a repetition, every place gets all of it.
TEST(Quote, AHandedOverStreamIsWrittenWhereverItIsNamed) {
    EXPECT_EQ(describe(quote("{ #body }", {{"body", quote("a b", {})}})), "{a b}");
    EXPECT_EQ(describe(quote("#x + #x", {{"x", quote("f()", {})}})), "f () + f ()");
    zelto::syntax::Vector<Ident> names{make_ident("a"), make_ident("b")};
    EXPECT_EQ(describe(quote("#(#name: #ty;)*", {{"name", names}, {"ty", quote("u8", {})}})),
              "a : u8 ; b : u8 ;");
    // Space or a line break between `#` and the name still names the piece, so `x` counts as used
    // twice here and both places must get the whole stream.
    EXPECT_EQ(describe(quote("[# x] [#\n x]", {{"x", quote("y", {})}})), "[y] [y]");
    // `#x` in a literal names nothing; it only keeps the stream from moving.
    EXPECT_EQ(describe(quote("\"#x\" #x", {{"x", quote("y", {})}})), "<\"#x\"> y");
}

TEST(Quote, TemplateTokensAtTheCallSiteOrTheGivenSpanPiecesKeepTheirs) {
    Ident field = make_ident("x", Span{5});
    TokenStream out = quote_spanned(Span{9}, "_zelto::Serialize::serialize(&self.#field)", {{"field", field}});
    // The eight trees are `_zelto`, two colons, `Serialize`, two colons, `serialize` and the
    // argument group, which is why the loop covers the first seven and index 7 is the group.
    ASSERT_EQ(out.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(out.trees[i].span(), Span{9}) << i;
    const Group& args = *out.trees[7].group();
    EXPECT_EQ(args.open, Span{9});
    EXPECT_EQ(args.close, Span{9});
    // Inside the parentheses come `&`, `self`, `.` and then the inserted field, which keeps span 5
    // while the template tokens around it have span 9.
    EXPECT_EQ(args.stream.trees[3].span(), Span{5});

    TokenStream plain = quote("a (b)", {});
    EXPECT_TRUE(plain.trees[0].span().is_call_site());
    EXPECT_TRUE(plain.trees[1].group()->close.is_call_site());
}

TEST(Quote, PunctuationBeforeAPieceStandsAlone) {
    TokenStream path = quote("::std::X", {});
    // `:` is followed by a single piece and `=` by a repetition, so the rule is tried for both
    // ways of inserting tokens.
    TokenStream out = quote("x:#ty, y=#(#v)*", {{"ty", path}, {"v", zelto::syntax::Vector<TokenStream>{quote("=1", {})}}});
    // Joint would glue `:` to the piece's `::` and `=` to `=`.
    EXPECT_EQ(describe(out), "x : :J : std :J : X , y = = <1>");
}

TEST(Quote, ProgramErrorsStop) {
    zelto::syntax::Vector<Ident> two{make_ident("a"), make_ident("b")};
    zelto::syntax::Vector<Ident> one{make_ident("c")};
    Ident plain = make_ident("p");
    // The messages are collected while the array is initialised and compared afterwards. The last
    // entry comes from `lifetime` and not from `quote`, but its message has the same prefix.
    const std::pair<String, String> cases[] = {
        {stop_message([] { quote("a #missing", {}); }), "internal error: entered unreachable code: template error: unknown piece `#missing`"},
        {stop_message([&] { quote("a", {{"p", plain}}); }),
         "internal error: entered unreachable code: template error: piece `#p` is bound but never used"},
        {stop_message([&] { quote("#(#a #b)*", {{"a", two}, {"b", one}}); }),
         "internal error: entered unreachable code: template error: lists of unequal length in one repetition: `#a` has 2, `#b` has 1"},
        {stop_message([&] { quote("#(#p)*", {{"p", plain}}); }), "internal error: entered unreachable code: template error: a repetition names no list piece"},
        {stop_message([&] { quote("#a", {{"a", two}}); }), "internal error: entered unreachable code: template error: a list piece is used outside a repetition"},
        {stop_message([&] { quote("#(#a)", {{"a", two}}); }),
         "internal error: entered unreachable code: template error: `#(...)` must be followed by `*` or by a separator and `*`"},
        {stop_message([] { quote("fn f(", {}); }), "internal error: entered unreachable code: template error: unclosed delimiter `(` in `fn f(`"},
        {stop_message([] { lifetime("a"); }), "internal error: entered unreachable code: template error: a lifetime name starts with an apostrophe: `a`"},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(message, expected);
}

// Templates are lexed by a lexer of their own: its tokens, spacing and
// spans are the general lexer's.
TEST(Quote, TemplateTokensAreTheLexersTokens) {
    // No pieces are bound, so no `#` here may introduce a name or a repetition. Near misses stand
    // side by side: `br` and `cr` begin literals in the first text and are names in the last, and
    // `1..2` and `1.foo` have a dot after the number with no digit following, unlike `1.5e3`.
    const char* templates[] = {
        "r#type r#match b'x' b\"y\" br#\"z\"# c\"w\" cr\"v\" r\"u\" r#\"t\"# 'c' '\\n' '\\'' \"s\\\"q\"",
        "1 0x1f 1.5e3 2u8 1..2 1.foo 0b101 \"s\"suffix",
        "'a 'r#b 'static &'a str",
        "a::b => c -> d += e != f #[attr] #![inner] $ ? @ ~ # . , ; #",
        "(a [b {c}]) {} [] ()",
        "x\t\n\r\v\fy b br c cr r rb _ __x x1",
    };
    for (const char* t : templates) {
        auto lexed = lex_at(t, Span{4});
        ASSERT_TRUE(lexed) << t;
        EXPECT_EQ(describe(quote_spanned(Span{4}, t, {})), describe(*lexed)) << t;
    }
}

// A template stops as the checks in their order find, whichever part of
// the text is read first: it lexes, every piece bound is named (in a
// repetition over no element too), then the expansion.
TEST(Quote, TheFirstCheckThatFailsStops) {
    zelto::syntax::Vector<Ident> none;
    Ident plain = make_ident("p");
    // Some of these break later rules too: `#missing (` names an unbound piece and leaves a group
    // open, and `x` is bound but not named in most of them. The lexing error must still be the one
    // reported.
    const char* bad_text[] = {"a#b", "r#self", "'1a", "\"open", "a \\ b", "(]", "a )", "#(#x ])*", "#missing (",
                              "#(#x) (", "\xff"};
    for (const char* t : bad_text) {
        auto lexed = lex_at(t, Span{});
        // The test ends here if a text lexes after all, because the next check reads the error out
        // of the result.
        ASSERT_FALSE(lexed) << t;
        // The expected text is built from the lexer's own first message, so the two cannot drift
        // apart in wording.
        EXPECT_EQ(stop_message([&] { quote(t, {{"x", none}}); }),
                  "internal error: entered unreachable code: template error: " + lexed.error().messages.front().text +
                      " in `" + t + "`");
    }
    // One level more than the limit must stop, while exactly the limit, checked below, gives a
    // single outer group.
    String deep = String(kMaxNesting + 1, '(') + String(kMaxNesting + 1, ')');
    EXPECT_EQ(stop_message([&] { quote(deep, {}); }),
              "internal error: entered unreachable code: template error: delimiters nested deeper than 256 levels in `" +
                  deep + "`");
    EXPECT_EQ(quote(String(kMaxNesting, '(') + String(kMaxNesting, ')'), {}).size(), 1u);

    // Two faults at once: `#missing` is unknown and `p` is unused. The unused piece is reported,
    // since that check comes before the expansion.
    EXPECT_EQ(stop_message([&] { quote("#missing", {{"p", plain}}); }),
              "internal error: entered unreachable code: template error: piece `#p` is bound but never used");
    // `#missing` sits in a repetition with no rounds, so expansion would not reach it, and the
    // unused `q` is what stops.
    EXPECT_EQ(stop_message([&] { quote("#(#x #missing)* #p", {{"x", none}, {"p", plain}, {"q", plain}}); }),
              "internal error: entered unreachable code: template error: piece `#q` is bound but never used");
    // `#p` counts as named although the repetition writes it zero times.
    EXPECT_EQ(describe(quote("#(#x #p)*", {{"x", none}, {"p", plain}})), "");

    // Past sixteen bindings, the check that each is named takes another way.
    Ident v[17];
    for (int i = 0; i < 17; ++i) v[i] = make_ident("v" + to_string(i));
    auto seventeen = [&](const char* tmpl) {
        return quote(tmpl, {{"a", v[0]}, {"b", v[1]}, {"c", v[2]}, {"d", v[3]}, {"e", v[4]}, {"f", v[5]},
                            {"g", v[6]}, {"h", v[7]}, {"i", v[8]}, {"j", v[9]}, {"k", v[10]}, {"l", v[11]},
                            {"m", v[12]}, {"n", v[13]}, {"o", v[14]}, {"p", v[15]}, {"q", v[16]}});
    };
    EXPECT_EQ(describe(seventeen("#a #b #c #d #e #f #g #h #i #j #k #l #m #n #o #p #q")),
              "v0 v1 v2 v3 v4 v5 v6 v7 v8 v9 v10 v11 v12 v13 v14 v15 v16");
    // The piece left out is the seventeenth, so a check that looked at only the first sixteen
    // bindings would miss it.
    EXPECT_EQ(stop_message([&] { seventeen("#a #b #c #d #e #f #g #h #i #j #k #l #m #n #o #p"); }),
              "internal error: entered unreachable code: template error: piece `#q` is bound but never used");
}

// Comments and text beyond ASCII lex, but templates have no use for them.
TEST(Quote, TemplatesBeyondPlainAsciiStop) {
    // The two-byte UTF-8 letter is tried alone, inside a string, within a name, after an
    // apostrophe and after a number, since each of these is a different spot for a lexer to meet
    // it.
    const char* templates[] = {"a // c", "a /* c */ b", "/// doc", "\xC3\xA9", "\"\xC3\xA9\"", "x\xC3\xA9",
                               "'\xC3\xA9", "1\xC3\xA9"};
    for (const char* t : templates) {
        // The general lexer accepts these texts, so the stop below comes from the rule for
        // templates and not from a lexing error.
        EXPECT_TRUE(lex_at(t, Span{})) << t;
        EXPECT_EQ(stop_message([&] { quote(t, {}); }),
                  "internal error: entered unreachable code: template error: comments and text beyond ASCII are not "
                  "supported in `" + String(t) + "`");
    }
}

TEST(Quote, Makers) {
    EXPECT_EQ(describe(lifetime("'de", Span{3})), "'J de");
    // A lifetime is two tokens, the apostrophe and the name; index 1 is the name, which must take
    // the given span as well.
    EXPECT_EQ(lifetime("'de", Span{3}).trees[1].span(), Span{3});
    Ident raw = make_ident("r#type", Span{2});
    // The `r#` prefix in the text makes the identifier raw, and `unraw` gives the name without it.
    EXPECT_TRUE(raw.is_raw());
    EXPECT_EQ(raw.unraw(), "type");
    EXPECT_EQ(raw.span, Span{2});
    EXPECT_EQ(describe(quote("#t #f", {{"t", bool_ident(true)}, {"f", bool_ident(false)}})), "true false");
    EXPECT_EQ(describe(quote("#(#i)*", {{"i", zelto::syntax::Vector<Ident>{make_ident("__field" + to_string(0))}}})),
              "__field0");
}
