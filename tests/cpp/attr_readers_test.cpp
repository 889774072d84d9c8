// The value readers as the user meets them: messages and their locations.
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "support/expand.hpp"
#include "support/message_cases.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"

using zelto::test::build_model;
using zelto::test::Derive;
using zelto::test::expect_messages;
using zelto::test::messages_of;

namespace {

// The parser's own message for where-predicates written as `text`.
zelto::syntax::String where_parse_error(const char* text) {
    auto tokens = zelto::syntax::lex_at(text, zelto::syntax::Span::call_site());
    auto parsed = zelto::syntax::parse_where_predicates(*tokens);
    return parsed ? "<parsed>" : parsed.error().messages.front().text;
}

}  // namespace

TEST(AttrReaders, DuplicatesAreReportedAtEachLaterKeyword) {
    expect_messages(Derive::Serialize, {
        // The `=` form fills both sides, so both report, at the second keyword.
        {R"(#[zelto(rename = "a", rename = "b")] struct S;)",
         {{"duplicate zelto attribute `rename`", "1:23-1:23"},
          {"duplicate zelto attribute `rename`", "1:23-1:23"}}},
        {R"(#[zelto(bound = "", bound = "")] struct S;)",
         {{"duplicate zelto attribute `bound`", "1:21-1:21"},
          {"duplicate zelto attribute `bound`", "1:21-1:21"}}},
        // A later attribute of the same item is a duplicate too.
        {R"(#[zelto(tag = "t")] #[zelto(tag = "u")] enum E { A })",
         {{"duplicate zelto attribute `tag`", "1:29-1:29"}}},
        // One side given thrice in one pair: once, at its second occurrence.
        {R"(#[zelto(rename(serialize = "a", serialize = "b", serialize = "c"))] struct S;)",
         {{"duplicate zelto attribute `rename`", "1:33-1:33"}}},
        // A side repeated across entries is the slot's duplicate, not the pair's.
        {R"(#[zelto(rename(serialize = "a"), rename(serialize = "b"))] struct S;)",
         {{"duplicate zelto attribute `rename`", "1:34-1:34"}}},
    });
}

TEST(AttrReaders, PairFormErrorsEndTheList) {
    expect_messages(Derive::Serialize, {
        // Malformed at `other`; `a` is not kept and `tag = 5` is never read.
        {R"(#[zelto(rename(serialize = "a", other = "b"), tag = 5)] enum E { A })",
         {{"malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`",
           "1:33-1:33"}}},
        {R"(#[zelto(bound(serialize = "T: A", typo), rename = 5)] struct S;)",
         {{"malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`",
           "1:35-1:35"}}},
    });
    // Neither `=` nor parentheses: the library's lookahead error, and the list ends.
    EXPECT_EQ(messages_of(Derive::Serialize, R"(#[zelto(rename, tag = 5)] enum E { A })").size(), 1u);
    // A side read before the malformed entry is not kept.
    auto malformed = build_model(R"(#[zelto(rename(serialize = "a", other = "b"))] struct S;)");
    EXPECT_EQ(malformed->container().wire_names().ser_name().text, "S");
    EXPECT_FALSE(malformed->container().wire_names().ser_explicit());
}

TEST(AttrReaders, ValuesThatAreNotStringsAreRecordedAndReadingGoesOn) {
    expect_messages(Derive::Serialize, {
        {R"(#[zelto(rename = 5, expecting = b"x")] struct S;)",
         {{"expected zelto rename attribute to be a string: `rename = \"...\"`", "1:18-1:18"},
          {"expected zelto expecting attribute to be a string: `expecting = \"...\"`", "1:33-1:33"}}},
        // The whole value expression is the location.
        {R"(#[zelto(crate = a::b)] struct S;)",
         {{"expected zelto crate attribute to be a string: `crate = \"...\"`", "1:17-1:20"}}},
        {R"(#[zelto(rename(serialize = 5))] struct S;)",
         {{"expected zelto rename attribute to be a string: `serialize = \"...\"`", "1:28-1:28"}}},
        {R"(#[zelto(rename = "a"x)] struct S;)",
         {{"unexpected suffix `x` on string literal", "1:18-1:18"}}},
    });
    // The suffixed literal's value is still the name.
    auto suffixed = build_model(R"(#[zelto(rename = "a"x)] struct S;)");
    EXPECT_EQ(suffixed->container().wire_names().ser_name().text, "a");
    EXPECT_EQ(suffixed->container().wire_names().de_name().text, "a");
}

TEST(AttrReaders, LiteralTextThatDoesNotParseIsReportedWithItsEscapedValue) {
    expect_messages(Derive::Serialize, {
        {R"(#[zelto(from = "Vec<u8")] struct S;)",
         {{"failed to parse type: from = \"Vec<u8\"", "1:16-1:16"}}},
        // A letter, a quotation mark and a letter escape to six characters.
        {R"(#[zelto(into = "a\"b")] struct S;)",
         {{"failed to parse type: into = \"a\\\"b\"", "1:16-1:16"}}},
        {R"(#[zelto(remote = "a::")] struct S;)", {{"failed to parse path: \"a::\"", "1:18-1:18"}}},
        {R"(#[zelto(default = "f(")] struct S { a: u8 })",
         {{"failed to parse path: \"f(\"", "1:19-1:19"}}},
        {R"(#[zelto(bound = "T")] struct S;)", {{where_parse_error("T"), "1:17-1:17"}}},
        {R"(#[zelto(bound(deserialize = "T A"))] struct S;)",
         {{where_parse_error("T A"), "1:29-1:29"}}},
    });
}

TEST(AttrReaders, BorrowedLifetimeLists) {
    expect_messages(Derive::Serialize, {
        {R"(struct S<'a> { #[zelto(borrow = "")] s: &'a str })",
         {{"at least one lifetime must be borrowed", "1:33-1:33"}}},
        {R"(struct S<'a> { #[zelto(borrow = "'a + 'a + 'a")] s: &'a str })",
         {{"duplicate borrowed lifetime `'a`", "1:33-1:33"},
          {"duplicate borrowed lifetime `'a`", "1:33-1:33"}}},
        {R"(struct S<'a> { #[zelto(borrow = "a")] s: &'a str })",
         {{"failed to parse borrowed lifetimes: \"a\"", "1:33-1:33"}}},
        {R"(struct S<'a> { #[zelto(borrow = "'a 'b")] s: &'a str })",
         {{"failed to parse borrowed lifetimes: \"'a 'b\"", "1:33-1:33"}}},
    });
}
