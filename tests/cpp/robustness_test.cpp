// Hostile input through the whole pipeline: lexing, parsing, the values
// that attribute strings are parsed into, and both derives. Every input
// ends in located errors or in generated code, on the smallest stack a
// compiler host may give us.
#include <gtest/gtest.h>

#include <cstddef>

#include "containers/stop.hpp"
#include "lib.hpp"
#include "support/deep.hpp"
#include "support/expand.hpp"
#include "support/string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"

using namespace zelto;
using test::Derive;

namespace {

// Far past the deepest nesting that anything accepts.
constexpr std::size_t kFarTooDeep = 4 * syntax::kMaxNesting;

// Every place where input nests: attribute strings parsed as types, paths
// and predicates, discriminant expressions, bounds and where clauses.
const test::NestedForm kForms[] = {
    {"#[zelto(bound = \"T: X<", "Box<", "u8", ">", ">\")] struct S<T>(T);"},
    {"#[zelto(remote = \"a::B<", "Box<", "u8", ">", ">\")] struct S { a: u8 }"},
    {"#[zelto(from = \"", "Box<", "u8", ">", "\")] struct S;"},
    {"#[zelto(into = \"", "[", "u8", "; 1]", "\")] struct S;"},
    {"#[zelto(try_from = \"", "&", "u8", "", "\")] struct S;"},
    {"struct S { #[zelto(serialize_with = \"a::<", "Box<", "u8", ">", ">::f\")] a: u8 }"},
    {"struct S { #[zelto(skip_serializing_if = \"", "<", "T", " as X>::Y", "::f\")] a: u8 }"},
    {"#[zelto(remote = \"o::S\")] struct S { #[zelto(getter = \"", "<", "T", " as X>::Y", "::f\")] a: u8 }"},
    {"struct S { #[zelto(default = \"", "<", "T", " as X>::Y", "::f\")] a: u8 }"},
    {"enum E { A = ", "|| ", "0", "", " }"},
    {"enum E { A = ", "- ", "0", "", " }"},
    {"struct S<T: ", "Fn() -> ", "u8", "", ">(T);"},
    {"struct S<T>(T) where ", "&", "T", "", ": X;"},
};

syntax::Result<syntax::TokenStream> expand(Derive kind, const syntax::TokenStream& tokens) {
    return kind == Derive::Serialize ? expand_serialize(tokens) : expand_deserialize(tokens);
}

// Empty when the derive gives code; else the first message, or the stop.
syntax::String first_failure(Derive kind, const syntax::String& text) {
    syntax::SourceMap map;
    auto tokens = syntax::lex(text, map);
    if (!tokens) return tokens.error().messages.at(0).text;
    try {
        auto result = expand(kind, *tokens);
        return result ? syntax::String() : result.error().messages.at(0).text;
    } catch (const Stop& s) {
        return "stop: " + s.message;
    }
}

}  // namespace

TEST(Robustness, NestingFarPastTheLimitEndsInLocatedErrors) {
    for (const auto& form : kForms) {
        const syntax::String text = form.at(kFarTooDeep);
        SCOPED_TRACE(form.at(1));
        for (Derive kind : {Derive::Serialize, Derive::Deserialize}) {
            test::on_small_stack([&] {
                auto messages = test::messages_of(kind, text);
                ASSERT_FALSE(messages.empty());
                EXPECT_NE(messages[0].at, "0:0-0:0") << messages[0];
            });
        }
    }
}

// Trees parsed from attribute strings and expressions are walked again by
// the model, the bounds and the generators: at the deepest nesting that is
// accepted they must still fit the stack.
TEST(Robustness, TheDeepestAcceptedNestingOfEachFormDerivesOnASmallStack) {
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.at(1));
        ASSERT_EQ(first_failure(Derive::Serialize, form.at(1)), "");
        std::size_t accepted = 1, refused = kFarTooDeep;
        ASSERT_NE(first_failure(Derive::Serialize, form.at(refused)), "");
        while (refused - accepted > 1) {
            std::size_t mid = (accepted + refused) / 2;
            (first_failure(Derive::Serialize, form.at(mid)).empty() ? accepted : refused) = mid;
        }
        EXPECT_GT(accepted, 30u);
        const syntax::String deepest = form.at(accepted);
        test::on_small_stack([&] {
            for (Derive kind : {Derive::Serialize, Derive::Deserialize}) {
                syntax::String failure = first_failure(kind, deepest);
                EXPECT_FALSE(failure.starts_with("stop: ")) << failure;
            }
        });
    }
}
