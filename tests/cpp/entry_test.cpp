/*
 * Feeds lexed definitions to the derive entry points and inspects the tokens that come back. Input
 * that does not parse must return exactly the parser's own error, while errors recorded later
 * become `compile_error!` invocations whose text, order and location are compared. The last test
 * looks at successful Serialize expansions instead, walking them recursively to collect private
 * module names that are not spelled through the alias.
 */
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "lib.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using zelto::test::lex_source;
using zelto::test::Source;

TEST(Entries, InputThatIsNoDefinitionGivesOnlyItsParseError) {
    for (const char* text : {"fn f() {}", "struct", "struct S { a: }", "enum E { A, } extra"}) {
        SCOPED_TRACE(text);
        Source source = lex_source(text);
        // The parser is run separately to obtain the expected text, so the test does not depend on
        // the wording of the messages.
        auto parse_error = syntax::parse_derive_input(source.tokens);
        ASSERT_FALSE(parse_error.ok());
        syntax::String expected = parse_error.error().to_compile_errors().to_string();
        // Comparing the whole output proves that no partial impl follows the error.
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

TEST(Entries, EachRecordedErrorIsOneCompileErrorAtItsPlaceInRecordingOrder) {
    Source source = lex_source(
        "#[zelto(bogus)]\n"
        "enum E {\n"
        "    #[zelto(untagged)] A,\n"
        "    #[zelto(nope = 1)] B(u8),\n"
        "    C,\n"
        "}");
    syntax::TokenStream out = derive_serialize(source.tokens);
    EXPECT_TRUE(zelto::test::tokens_match(out, R"(
        compile_error! { "unknown zelto container attribute `bogus`" }
        compile_error! { "unknown zelto variant attribute `nope`" }
        compile_error! { "all variants with the #[zelto(untagged)] attribute must be placed at the end of the enum" }
    )"));
    // Each invocation starts at its message's first token and closes at its last.
    zelto::syntax::Vector<syntax::String> located;
    // An invocation is three trees: the name, the `!` and the braced group, hence the step of 3.
    // Writing `i + 2 < size()` rather than subtracting 2 from the size keeps an empty stream from
    // wrapping around.
    for (std::size_t i = 0; i + 2 < out.size(); i += 3)
        located.push_back(zelto::test::location_of(source.map, out.trees[i].span(), out.trees[i + 2].span()));
    // `bogus` starts in column 9 and `nope` in column 13. The third error points at the variant
    // name `A` in column 24, not at its attribute.
    EXPECT_EQ(located, (zelto::syntax::Vector<syntax::String>{"1:9-1:9", "4:13-4:13", "3:24-3:24"}));
}

namespace {

// Where an expansion names the runtime's private module other than as
// `_zelto::__private229::`.
void find_private_module_misspellings(const syntax::TokenStream& stream, zelto::syntax::Vector<syntax::String>& out) {
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const syntax::TokenTree& tree = stream.trees[i];
        // A group holds its own stream, so its contents are searched with indices of their own. A
        // path is therefore recognized just when all its tokens lie in the same group.
        if (auto g = tree.group()) {
            find_private_module_misspellings(g->stream, out);
            continue;
        }
        auto id = tree.ident();
        // Searching for the prefix, not the full name, also catches a private name with another
        // ending.
        if (!id || id->text.find("__private") == syntax::String::npos) continue;
        // An index such as `i - 3` wraps to a huge value near the start of the stream. The range
        // check turns that into an empty string, so callers need no check of their own.
        auto text_at = [&](std::size_t j) {
            syntax::TokenStream one;
            if (j < stream.size()) one.push(stream.trees[j]);
            return one.to_string();
        };
        // `::` is two separate `:` trees, so the alias is found three places before the name.
        bool spelled = id->text == "__private229" && i >= 3 && text_at(i - 3) == "_zelto" &&
                       text_at(i - 2) == ":" && text_at(i - 1) == ":" && text_at(i + 1) == ":";
        if (!spelled) out.push_back(text_at(i - 3) + text_at(i - 2) + text_at(i - 1) + id->text);
    }
}

}  // namespace

TEST(Entries, ThePrivateModuleIsAlwaysReachedThroughTheAlias) {
    for (const char* text : {
             R"(#[zelto(rename_all = "camelCase")] struct S<'a, T> { a: &'a T, #[zelto(skip_serializing_if = "f", serialize_with = "g")] b: u8, #[zelto(flatten)] c: T })",
             R"(#[zelto(tag = "t")] enum E { A, B { x: u8 }, C(u8) })",
             R"(enum E { A, B { x: u8 }, C(u8), #[zelto(serialize_with = "f")] D(u8, u8) })",
             R"(#[zelto(tag = "t", content = "c")] enum E<T> { A, B { x: T }, C(T, u8), #[zelto(untagged)] D(u8) })",
             R"(#[zelto(remote = "other::R")] struct R { #[zelto(getter = "R::get")] a: u8, b: (u8,) })",
             R"(#[zelto(untagged)] enum E { A, B(u8), C { #[zelto(skip)] x: u8, y: u8 } })",
         }) {
        SCOPED_TRACE(text);
        Source source = lex_source(text);
        // `expand_serialize` returns its errors instead of turning them into tokens, so a
        // definition that fails to expand is reported on the next line and not searched as if it
        // were good output.
        auto out = expand_serialize(source.tokens);
        ASSERT_TRUE(out.ok()) << out.error().messages.front().text;
        zelto::syntax::Vector<syntax::String> misspelled;
        find_private_module_misspellings(*out, misspelled);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the wrong spellings.
        EXPECT_EQ(misspelled, zelto::syntax::Vector<syntax::String>{});
    }
}
