#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internals/receiver.hpp"
#include "support/expand.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using namespace zelto::syntax;
using zelto::test::lex_source;
using zelto::test::Source;
using zelto::test::tokens_match;

namespace {

// The definition after the rewrite, printed back as tokens.
TokenStream rewritten(const Source& source) {
    auto input = parse_derive_input(source.tokens);
    if (!input) {
        ADD_FAILURE() << "does not parse: " << input.error().messages.front().text;
        return {};
    }
    internals::rewrite_self_in_input(*input);
    return tokens_of(*input);
}

struct RewriteCase {
    const char* name;
    const char* input;
    const char* expected;
};

const RewriteCase kRewrites[] = {
    {"type Self", "struct Node<T> { next: Box<Self> }", "struct Node<T> { next: Box<Node<T>> }"},
    {"every parameter kind", "struct N<'a, T, const K: usize> { a: Option<Self> }",
     "struct N<'a, T, const K: usize> { a: Option<N<'a, T, K>> }"},
    {"qualified self", "struct Node<T> { a: <Self as Trait>::Item }",
     "struct Node<T> { a: <Node<T> as Trait>::Item }"},
    {"associated path", "struct Node<T> { a: Self::Item }", "struct Node<T> { a: <Node<T>>::Item }"},
    {"associated path with arguments", "struct Node<T> { a: Self::Assoc<Self> }",
     "struct Node<T> { a: <Node<T>>::Assoc<Node<T>> }"},
    {"array length path", "struct Node<T> { a: [u8; Self::N] }",
     "struct Node<T> { a: [u8; <Node<T>>::N] }"},
    {"array length lone Self", "struct Node<T> { a: [u8; Self] }",
     "struct Node<T> { a: [u8; Node::<T>] }"},
    {"array length expression", "struct Node<T> { a: [u8; 1 + f(Self::N as usize)] }",
     "struct Node<T> { a: [u8; 1 + f(<Node<T>>::N as usize)] }"},
    {"no generics", "struct Plain { a: Box<Self>, b: [u8; Self], c: Self::X }",
     "struct Plain { a: Box<Plain>, b: [u8; Plain], c: <Plain>::X }"},
    {"nested types", "struct S<T> { a: (&'static Self, *const [Self], fn(Self) -> Self) }",
     "struct S<T> { a: (&'static S<T>, *const [S<T>], fn(S<T>) -> S<T>) }"},
    {"function-trait arguments", "struct S<T> { a: Box<dyn Fn(Self) -> Self> }",
     "struct S<T> { a: Box<dyn Fn(S<T>) -> S<T>> }"},
    {"associated type binding", "struct S<T> { a: Box<dyn Iterator<Item = Self>> }",
     "struct S<T> { a: Box<dyn Iterator<Item = S<T>>> }"},
    {"where predicate bound argument", "struct S<T> where T: Trait<Self> { a: T }",
     "struct S<T> where T: Trait<S<T>> { a: T }"},
    {"where predicate bounded type", "struct S<T> where Self: Sized { a: T }",
     "struct S<T> where S<T>: Sized { a: T }"},
    {"bound head stays", "struct S<T: Self::Trait> where T: Self::Trait { a: T }",
     "struct S<T: Self::Trait> where T: Self::Trait { a: T }"},
    {"type parameter bound argument", "struct S<T: Into<Self>> { a: T }",
     "struct S<T: Into<S<T>>> { a: T }"},
    {"enum variants", "enum E<T> { A(Box<Self>), B { x: Option<Self> }, C }",
     "enum E<T> { A(Box<E<T>>), B { x: Option<E<T>> }, C }"},
    {"leading colons stay", "struct S<T> { a: ::Self::X }", "struct S<T> { a: ::Self::X }"},
    // Left exactly as written:
    {"macro type", "struct S<T> { a: m!(Self) }", "struct S<T> { a: m!(Self) }"},
    {"parameter default", "struct S<T = Box<Self>> { a: T }", "struct S<T = Box<Self>> { a: T }"},
    {"const parameter type", "struct S<const N: Self> { a: u8 }",
     "struct S<const N: Self> { a: u8 }"},
    {"discriminant", "enum E { A = Self::X }", "enum E { A = Self::X }"},
    {"attribute", "#[a(Self)] struct S<T> { #[b(Self)] a: T }",
     "#[a(Self)] struct S<T> { #[b(Self)] a: T }"},
    {"union fields", "union U<T> { a: Box<Self> }", "union U<T> { a: Box<Self> }"},
    {"const argument block", "struct S<T> { a: A<{ Self::N }> }", "struct S<T> { a: A<{ Self::N }> }"},
};

}  // namespace

TEST(SelfRewrite, RewritesExactlyTheVisitedPlaces) {
    for (const auto& c : kRewrites) {
        SCOPED_TRACE(c.name);
        Source source = lex_source(c.input);
        EXPECT_TRUE(tokens_match(rewritten(source), c.expected));
    }
}

namespace {

DeriveInput rewritten_input(const Source& source) {
    auto input = parse_derive_input(source.tokens);
    if (!input) ADD_FAILURE() << "does not parse: " << input.error().messages.front().text;
    DeriveInput out = input ? std::move(input).value() : DeriveInput{};
    internals::rewrite_self_in_input(out);
    return out;
}

const Type& first_field_type(const DeriveInput& input) {
    return input.data.get_if<DataStruct>()->fields.list()->front().ty;
}

// Positions of every token, group delimiters included, in order.
void collect_positions(const TokenStream& stream, const SourceMap& map,
                       std::vector<std::string>& out) {
    for (const auto& tree : stream) {
        if (auto g = tree.group()) {
            out.push_back(zelto::test::position_of(map, g->open));
            collect_positions(g->stream, map, out);
            out.push_back(zelto::test::position_of(map, g->close));
        } else {
            out.push_back(zelto::test::position_of(map, tree.span()));
        }
    }
}

template <class Node>
std::vector<std::string> positions(const Node& node, const SourceMap& map) {
    std::vector<std::string> out;
    collect_positions(tokens_of(node), map, out);
    return out;
}

}  // namespace

TEST(SelfRewrite, TypeSelfTakesTheLocationOfItsSelf) {
    Source source = lex_source("struct Node<'a, T> {\n    next: Box<Self>,\n}");
    DeriveInput input = rewritten_input(source);
    const auto& box = *first_field_type(input).get_if<TypePath>();
    const auto& args = *box.path.segments.front().arguments.get_if<AngleBracketedArgs>();
    const Type& replaced = *args.args.front().get_if<Type>();
    EXPECT_TRUE(tokens_match(tokens_of(replaced), "Node<'a, T>"));
    EXPECT_EQ(positions(replaced, source.map), std::vector<std::string>(7, "2:15"));
}

TEST(SelfRewrite, AssociatedPathKeepsItsOwnColonsAndTheRestAtSelf) {
    Source source = lex_source("struct Node<T> {\n    a: Self::Item,\n}");
    DeriveInput input = rewritten_input(source);
    const auto& path = *first_field_type(input).get_if<TypePath>();
    ASSERT_TRUE(path.qself.has_value());
    EXPECT_EQ(positions(path, source.map),
              (std::vector<std::string>{"2:8", "2:8", "2:8", "2:8", "2:8", "2:8",  // <Node<T>>
                                        "2:12", "2:13",                           // ::
                                        "2:14"}));                                // Item
}

TEST(SelfRewrite, LoneSelfExpressionGetsTurbofishAtTheCallSite) {
    Source source = lex_source("struct Node<T> {\n  a: [u8; Self],\n}");
    DeriveInput input = rewritten_input(source);
    const Expr& len = *first_field_type(input).get_if<TypeArray>()->len;
    EXPECT_EQ(positions(len, source.map),
              (std::vector<std::string>{"2:11", "0:0", "0:0", "2:11", "2:11", "2:11"}));
}
