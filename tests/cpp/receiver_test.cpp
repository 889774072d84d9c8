/*
 * Checks the rewrite that replaces `Self` in a parsed definition with the type's own name and
 * generic arguments. The first tests parse a definition, rewrite the tree in place with
 * `internals::rewrite_self_in_input` and compare its tokens with expected source text. The next
 * ones look at source positions, since errors in generated code are reported at the spans its
 * tokens carry. The last ones run the whole Serialize derive and check that the field types,
 * bounds and where clause it writes out are the rewritten ones.
 */
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "internals/receiver.hpp"
#include "lib.hpp"
#include "support/expand.hpp"
#include "support/invisible.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using namespace zelto::syntax;
using zelto::test::Derive;
using zelto::test::lex_source;
using zelto::test::Source;
using zelto::test::tokens_match;

namespace {

// The definition after the rewrite, printed back as tokens.
TokenStream rewritten(const Source& source) {
    auto input = parse_derive_input(source.tokens);
    // `ADD_FAILURE` records the parse error but does not leave the function. Returning an empty
    // stream lets the table loop go on to its next row.
    if (!input) {
        ADD_FAILURE() << "does not parse: " << input.error().messages.front().text;
        return {};
    }
    // The tree is changed in place, so this has to come before the tokens are taken from it.
    internals::rewrite_self_in_input(*input);
    return tokens_of(*input);
}

struct RewriteCase {
    const char* name;
    const char* input;
    const char* expected;
};

// The replacement depends on where `Self` stands. As a whole type it becomes `Node<T>`. At the
// head of a longer path it goes in angle brackets, so `Self::Item` becomes `<Node<T>>::Item`.
// Alone in an expression it becomes `Node::<T>`, because there `<` after a name would read as a
// comparison. Arguments are names without bounds or types: `const K: usize` gives `K`. A type
// without generics gets no argument list, but the brackets of the longer path stay, as in
// `<Plain>::X`.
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

// Rows whose expected text equals their input matter as much as the others: they fail if the
// rewrite starts to reach into macros, attributes, defaults or discriminants.
TEST(SelfRewrite, RewritesExactlyTheVisitedPlaces) {
    for (const auto& c : kRewrites) {
        SCOPED_TRACE(c.name);
        Source source = lex_source(c.input);
        EXPECT_TRUE(tokens_match(rewritten(source), c.expected));
    }
}

// A macro hands a length or a type over in an invisible group.
TEST(SelfRewrite, LooksThroughInvisibleGroups) {
    SourceMap map;
    // `«` and `»` mark the invisible groups in the text. The doubled group around the last `Self`
    // must still be seen as a lone `Self` in an expression, which gives `Node::<T>`, while the
    // grouped `Self::N + 1` gets the bracketed path form.
    auto input = parse_derive_input(test::lex_marked("struct Node<T> { a: [u8; «Self::N + 1»], b: «Box<Self>», c: [u8; ««Self»»] }", map));
    ASSERT_TRUE(input.ok());
    internals::rewrite_self_in_input(*input);
    EXPECT_TRUE(tokens_match(tokens_of(*input), "struct Node<T> { a: [u8; <Node<T>>::N + 1], b: Box<Node<T>>, c: [u8; Node::<T>] }"));
}

namespace {

// Unlike `rewritten`, this hands back the tree itself, so that a test can pick out a single type
// and ask for the positions of its tokens.
DeriveInput rewritten_input(const Source& source) {
    auto input = parse_derive_input(source.tokens);
    if (!input) ADD_FAILURE() << "does not parse: " << input.error().messages.front().text;
    DeriveInput out = input ? std::move(input).value() : DeriveInput{};
    internals::rewrite_self_in_input(out);
    return out;
}

// The input must be a struct whose fields form a list with at least one entry. The reference
// points into `input`, which has to outlive it.
const Type& first_field_type(const DeriveInput& input) {
    return input.data.get_if<DataStruct>()->fields.list()->front().ty;
}

// Positions of every token, group delimiters included, in order.
void collect_positions(const TokenStream& stream, const SourceMap& map,
                       zelto::syntax::Vector<String>& out) {
    // A group adds its opening position, then its contents, then its closing one, so `(a)` gives
    // three entries. Angle brackets are plain punctuation and not groups, and add one entry each.
    // New entries go to the end of `out`, which the recursion relies on to keep source order.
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
zelto::syntax::Vector<String> positions(const Node& node, const SourceMap& map) {
    zelto::syntax::Vector<String> out;
    collect_positions(tokens_of(node), map, out);
    return out;
}

}  // namespace

TEST(SelfRewrite, TypeSelfTakesTheLocationOfItsSelf) {
    Source source = lex_source("struct Node<'a, T> {\n    next: Box<Self>,\n}");
    DeriveInput input = rewritten_input(source);
    const auto& box = *first_field_type(input).get_if<TypePath>();
    // `Box<Self>` is a path of one segment, and its first angle-bracketed argument is the type
    // that was written as `Self`.
    const auto& args = *box.path.segments.front().arguments.get_if<AngleBracketedArgs>();
    const Type& replaced = *args.args.front().get_if<Type>();
    EXPECT_TRUE(tokens_match(tokens_of(replaced), "Node<'a, T>"));
    EXPECT_EQ(positions(replaced, source.map), zelto::syntax::Vector<String>(7, "2:15"));
}

TEST(SelfRewrite, AssociatedPathKeepsItsOwnColonsAndTheRestAtSelf) {
    Source source = lex_source("struct Node<T> {\n    a: Self::Item,\n}");
    DeriveInput input = rewritten_input(source);
    const auto& path = *first_field_type(input).get_if<TypePath>();
    // The qualified part is there only because of the rewrite; the source has a plain
    // `Self::Item`.
    ASSERT_TRUE(path.qself.has_value());
    // The first six positions belong to `<`, `Node`, `<`, `T`, `>` and `>`, all at the `Self` in
    // column 8. The colons and `Item` were in the source and keep columns 12, 13 and 14.
    EXPECT_EQ(positions(path, source.map),
              (zelto::syntax::Vector<String>{"2:8", "2:8", "2:8", "2:8", "2:8", "2:8",  // <Node<T>>
                                        "2:12", "2:13",                           // ::
                                        "2:14"}));                                // Item
}

TEST(SelfRewrite, LoneSelfExpressionGetsTurbofishAtTheCallSite) {
    Source source = lex_source("struct Node<T> {\n  a: [u8; Self],\n}");
    DeriveInput input = rewritten_input(source);
    const Expr& len = *first_field_type(input).get_if<TypeArray>()->len;
    // The tokens are `Node`, two colons, `<`, `T` and `>`. The colons are not in the source and
    // report `0:0`, the call site, while the others stand at the `Self` in column 11.
    EXPECT_EQ(positions(len, source.map),
              (zelto::syntax::Vector<String>{"2:11", "0:0", "0:0", "2:11", "2:11", "2:11"}));
}

// Through the whole Serialize derive. The wrapper of a `serialize_with`
// field restates the field type inside a struct of its own, where a `Self`
// left as written would name the wrapper; the impl restates the bounds and
// the where clause.
namespace {

// The first `values: (...)` group of the expansion: the wrapper's field.
const Group* wrapper_values(const TokenStream& stream) {
    // The search goes depth first in token order, entering a group as soon as it is met. The
    // result points into `stream`, so the stream must stay alive while the group is used.
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const TokenTree& tree = stream.trees[i];
        if (auto g = tree.group()) {
            // The bound leaves room for the two tokens read after `values`; without it a `values`
            // near the end of a stream would be read past.
            if (auto found = wrapper_values(g->stream)) return found;
        } else if (auto id = tree.ident(); id && id->text == "values" && i + 2 < stream.size()) {
            auto colon = stream.trees[i + 1].punct();
            auto group = stream.trees[i + 2].group();
            if (colon && colon->ch == ':' && group) return group;
        }
    }
    return nullptr;
}

testing::AssertionResult wrapper_restates(const Source& source, const char* type) {
    // `out` owns the tokens that `values` points into, so it is kept in a local until the
    // comparison is done. Each way of failing returns its own text, which `EXPECT_TRUE` prints in
    // the caller.
    auto out = expand_serialize(source.tokens);
    if (!out) return testing::AssertionFailure() << out.error().messages.front().text;
    const Group* values = wrapper_values(*out);
    if (!values) return testing::AssertionFailure() << "no wrapper in " << out->to_string();
    // The wrapper holds the field by reference, so the restated type stands between `&'__a` and a
    // trailing comma.
    return tokens_match(values->stream, String("&'__a ") + type + ",");
}

}  // namespace

TEST(SelfRewrite, TheGeneratedWrapperRestatesTheRewrittenFieldType) {
    // The rows take forms from the rewrite table through the derive. In `[[u8; Self::N]; Self]`
    // the inner length is a path and the outer one a lone `Self`, so both replacements appear in
    // one type. The macro row stays as written, since the rewrite does not enter macro arguments.
    const struct {
        const char* definition;
        const char* restated;
    } cases[] = {
        {"struct Node<T> { #[zelto(serialize_with = \"f\")] a: Box<Self> }", "Box<Node<T>>"},
        {"struct Node<T> { #[zelto(serialize_with = \"f\")] a: <Self as Trait>::Item }",
         "<Node<T> as Trait>::Item"},
        {"struct Node<T> { #[zelto(serialize_with = \"f\")] a: Self::Item }", "<Node<T>>::Item"},
        {"struct Node<T> { #[zelto(serialize_with = \"f\")] a: [[u8; Self::N]; Self] }",
         "[[u8; <Node<T>>::N]; Node::<T>]"},
        {"struct Plain { #[zelto(serialize_with = \"f\")] a: [Box<Self>; Self] }",
         "[Box<Plain>; Plain]"},
        {"struct N<'a, T, const K: usize> { #[zelto(serialize_with = \"f\")] a: Option<Self> }",
         "Option<N<'a, T, K>>"},
        {"enum E<T> { V(#[zelto(serialize_with = \"f\")] Box<Self>) }", "Box<E<T>>"},
        {"struct Node<T> { #[zelto(serialize_with = \"f\")] a: m!(Self) }", "m!(Self)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        EXPECT_TRUE(wrapper_restates(lex_source(c.definition), c.restated));
    }

    // The restated `Node<T>` stands where the `Self` was written.
    Source source = lex_source("struct Node<T> {\n  #[zelto(serialize_with = \"f\")]\n  a: Box<Self>,\n}");
    auto out = expand_serialize(source.tokens);
    ASSERT_TRUE(out.ok());
    zelto::syntax::Vector<String> restated;
    collect_positions(wrapper_values(*out)->stream, source.map, restated);
    EXPECT_EQ(restated,
              (zelto::syntax::Vector<String>{"0:0", "0:0", "0:0", "3:6", "3:9", "3:10", "3:10", "3:10",
                                        "3:10", "3:14", "0:0"}));
}

// `Into<Self>` and `Tr<Self>` become `Into<Node<T, U>>` and `Tr<Node<T, U>>`, and `Self: Sized`
// becomes `Node<T, U>: Sized`. `U: Self::Tr` keeps its `Self`, because the head of a bound is not
// rewritten. The default of `U` is dropped from the impl, where Rust does not allow defaults. The
// predicates written in the source come first and the derived `Serialize` bounds follow. The `2`
// in the struct length counts the fields `next` and `u`.
TEST(SelfRewrite, TheImplRestatesRewrittenBoundsAndWhereClause) {
    // `T` is used by the fields only through `Self`, and still gets its
    // bound; a bound's own path and a parameter default stay as written.
    EXPECT_EXPANSION(Derive::Serialize, R"(
        struct Node<T: Into<Self>, U = Box<Self>> where T: Tr<Self>, Self: Sized, U: Self::Tr {
            next: Option<Box<Self>>,
            u: U,
        }
    )",
                     R"(
    #[doc(hidden)]
    #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
    const _: () = {
        #[allow(unused_extern_crates, clippy::useless_attribute)]
        extern crate zelto as _zelto;
        _zelto::__require_zelto_not_zelto_core!();
        #[automatically_derived]
        impl<T: Into<Node<T, U>>, U> _zelto::Serialize for Node<T, U>
        where
            T: Tr<Node<T, U>>,
            Node<T, U>: Sized,
            U: Self::Tr,
            T: _zelto::Serialize,
            U: _zelto::Serialize
        {
            fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where __S: _zelto::Serializer,
            {
                let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "Node", false as usize + 2)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "next", &self.next)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "u", &self.u)?;
                _zelto::ser::SerializeStruct::end(__zelto_state)
            }
        }
    };)");
}
