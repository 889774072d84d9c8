// The attribute-list reader: entries in order, values, nested lists, and
// the errors that end a list, with their spans.
#include <gtest/gtest.h>

#include "parse_support.hpp"
#include "support/string_print.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse.hpp"
#include "token_describe.hpp"

using namespace parse_test;

namespace {

// Runs parse_nested_meta over the arguments of an attribute and checks what its handler sees,
// which errors end the list and where they point. Fixture parses the attribute in front of a small
// struct and keeps the SourceMap next to the result, so spans can be turned into columns
// afterwards. Most tests pass a handler that reads an entry's value or nested list and returns a
// status; a returned error stops the walk and comes back to the caller.
struct Fixture {
    SourceMap map;
    DeriveInput input;

    // The attribute comes first in the text, so expected columns can be counted in the attribute
    // string itself: in `#[zelto(a)]` the first entry starts at column 9.
    explicit Fixture(zelto::syntax::StringView attr) {
        auto r = parse_derive_input(lex_ok(zelto::syntax::String(attr) + " struct S;", map));
        EXPECT_TRUE(r.ok());
        if (r) input = std::move(r).value();
    }
    // Needs a first attribute with arguments in delimiters, because the result of get_if is
    // dereferenced unchecked. Tests of the other forms read input.attrs directly.
    const MetaList& list() const { return *input.attrs.at(0).meta.get_if<MetaList>(); }
};

// Tokens are separated by spaces and joint punctuation is marked with J, so `::f::g` becomes `:J :
// f :J : g`.
zelto::syntax::String path_text(const Path& p) { return describe(tokens_of(p)); }

// Reads every entry: a value after `=`, a nested list in parentheses, or the
// bare path; records what it saw.
Status record(MetaEntry& entry, zelto::syntax::Vector<zelto::syntax::String>& seen) {
    zelto::syntax::String name = path_text(entry.path);
    if (entry.peek_eq()) {
        auto v = entry.value();
        // Handing the error on unchanged keeps its span and ends the list.
        if (!v) return std::move(v).error();
        seen.push_back(name + " = " + describe(tokens_of(*v)));
        return ok_status();
    }
    if (entry.peek_parens()) {
        seen.push_back(name + " (");
        // Inner entries go through the same function into the same vector, so `c(d)` yields `c (`,
        // `d`, `)` in reading order at any depth.
        auto s = entry.parse_nested([&](MetaEntry& inner) { return record(inner, seen); });
        // Pushed before the status is returned, so the closing mark appears even when the nested
        // list failed.
        seen.push_back(")");
        return s;
    }
    seen.push_back(name);
    return ok_status();
}

TEST(MetaReader, VisitsEveryEntryInOrder) {
    // Covers keywords used as entry names (`crate`, `type`), a leading `::`, a trailing comma, and
    // a comma inside `N::<u8, u16>` that must not split the entry.
    Fixture f("#[zelto(a, b = \"x\", c(d, e = 1 + 2), crate = \"k\", type, ::f::g, bound = N::<u8, u16>::X,)]");
    zelto::syntax::Vector<zelto::syntax::String> seen;
    auto s = parse_nested_meta(f.list(), [&](MetaEntry& e) { return record(e, seen); });
    ASSERT_TRUE(s.ok()) << s.error().messages[0].text;
    // Literals are shown in angle brackets, as in `<"x">`, whereas the `<` and `>` around `u8 ,
    // u16` are tokens of the path.
    EXPECT_EQ(seen, (zelto::syntax::Vector<zelto::syntax::String>{"a", "b = <\"x\">", "c (", "d", "e = <1> + <2>", ")",
                                              "crate = <\"k\">", "type", ":J : f :J : g",
                                              "bound = N :J :J < u8 , u16 >J :J : X"}));

    // An empty list succeeds without calling the handler at all.
    Fixture empty("#[zelto()]");
    int calls = 0;
    EXPECT_TRUE(parse_nested_meta(empty.list(), [&](MetaEntry&) {
                    ++calls;
                    return ok_status();
                }).ok());
    EXPECT_EQ(calls, 0);
}

TEST(MetaReader, ErrorsEndTheListAndAreLocated) {
    struct Case {
        const char* attr;
        const char* message;
        const char* at;
    };
    // The handler reads values and nested lists but never anything after a
    // bare path, so what follows it must be `,` or the end.
    const Case cases[] = {
        {"#[zelto(a b)]", "expected `,`", "1:11-1:11"},
        {"#[zelto(a,, b)]", "expected identifier", "1:11-1:11"},
        {"#[zelto(\"x\")]", "expected identifier", "1:9-1:9"},
        {"#[zelto(a = )]", "unexpected end of input, expected expression", "1:13-1:13"},
        {"#[zelto(c(d e))]", "expected `,`", "1:13-1:13"},
        {"#[zelto(a = 1 2)]", "expected `,`", "1:15-1:15"},
    };
    for (const auto& c : cases) {
        Fixture f(c.attr);
        zelto::syntax::Vector<zelto::syntax::String> seen;
        auto s = parse_nested_meta(f.list(), [&](MetaEntry& e) { return record(e, seen); });
        ASSERT_FALSE(s.ok()) << c.attr;
        EXPECT_EQ(s.error().messages[0].text, c.message) << c.attr;
        EXPECT_EQ(where(s.error(), f.map), c.at) << c.attr;
    }
}

TEST(MetaReader, EntryErrorsSpanFromThePathToTheLastTokenRead) {
    Fixture f("#[zelto(skip, ::rename = \"x\", other(a), last)]");
    zelto::syntax::Vector<zelto::syntax::String> order;
    auto s = parse_nested_meta(f.list(), [&](MetaEntry& e) -> Status {
        // Recorded before any check, so the entry that is refused appears in the order as well.
        order.push_back(path_text(e.path));
        if (path_equals_keyword(e.path, "skip")) return ok_status();
        if (e.peek_eq()) {
            auto v = e.value();
            if (!v) return std::move(v).error();
            // Located from `rename` (not the leading `::`) to the literal.
            Error err = e.error("bad rename");
            // The end is the column where the literal starts, 26, not where it finishes.
            EXPECT_EQ(where(err, f.map), "1:17-1:26");
            // Building an error does not stop the walk; only returning one does, so `other` is
            // still visited.
            return ok_status();
        }
        return e.error("unknown");
    });
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().messages[0].text, "unknown");
    // Nothing after `other` was read: the error covers the path alone, and
    // the list ends there.
    EXPECT_EQ(where(s.error(), f.map), "1:31-1:31");
    EXPECT_EQ(order, (zelto::syntax::Vector<zelto::syntax::String>{"skip", ":J : rename", "other"}));
}

TEST(MetaReader, LookaheadAndMissingValue) {
    Fixture f("#[zelto(rename, tag x)]");
    zelto::syntax::Vector<zelto::syntax::String> messages, places;
    auto s = parse_nested_meta(f.list(), [&](MetaEntry& e) -> Status {
        // Asking for this error consumes nothing: after `rename` the walk still finds its comma
        // and goes on to `tag`. The error points at the token after the path, the comma at 15 and
        // then `x` at 21.
        Error lookahead = e.lookahead_error();
        messages.push_back(lookahead.messages[0].text);
        places.push_back(where(lookahead, f.map));
        if (path_equals_keyword(e.path, "tag")) {
            auto v = e.value();
            EXPECT_FALSE(v.ok());
            if (!v) {
                messages.push_back(v.error().messages[0].text);
                return std::move(v).error();
            }
        }
        return ok_status();
    });
    EXPECT_FALSE(s.ok());
    // Three messages but two places, because the position of the error from value is not recorded.
    EXPECT_EQ(messages, (zelto::syntax::Vector<zelto::syntax::String>{"expected `=` or parentheses", "expected `=` or parentheses",
                                                  "expected `=`"}));
    EXPECT_EQ(places, (zelto::syntax::Vector<zelto::syntax::String>{"1:15-1:15", "1:21-1:21"}));

    // At the end of the list the lookahead error sits at the closing parenthesis.
    Fixture end("#[zelto(rename)]");
    auto e = parse_nested_meta(end.list(), [&](MetaEntry& entry) -> Status { return entry.lookahead_error(); });
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().messages[0].text, "unexpected end of input, expected `=` or parentheses");
    EXPECT_EQ(where(e.error(), end.map), "1:15-1:15");
}

TEST(MetaReader, RequireList) {
    Fixture f("#[zelto] #[zelto = \"x\"] #[zelto(a)]");
    // The bare form is reported at its path, column 3, and the name-value form at its `=`, column
    // 18, the token that stands where the parenthesis should be.
    auto bare = require_list(f.input.attrs[0].meta);
    ASSERT_FALSE(bare.ok());
    EXPECT_EQ(bare.error().messages[0].text, "expected attribute arguments in parentheses: #[zelto(...)]");
    EXPECT_EQ(where(bare.error(), f.map), "1:3-1:3");
    auto nv = require_list(f.input.attrs[1].meta);
    ASSERT_FALSE(nv.ok());
    EXPECT_EQ(where(nv.error(), f.map), "1:18-1:18");
    EXPECT_TRUE(require_list(f.input.attrs[2].meta).ok());
}

}  // namespace
