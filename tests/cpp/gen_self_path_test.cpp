/*
 * Checks the helpers that name generated fields, print a type's own path and pick the location of
 * a field, variant or path. Text is lexed and parsed, or built into a model, and the result is
 * compared as printed tokens or as spans. The location tests share expect_at_first_token, which
 * compares a reported span with the first token the node prints.
 */
#include <gtest/gtest.h>

#include <utility>

#include "internals/ctxt.hpp"
#include "private_module.hpp"
#include "self_path.hpp"
#include "support/invisible.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"
#include "syntax/source_map.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

using zelto::test::lex_source;

// Expected texts are lexed and printed again, so both sides of a comparison have the same spacing
// and the tables can be written as ordinary Rust.
String printed(StringView text) { return lex_source(text).tokens.to_string(); }

// A location read off a node is the span of the node's first printed token.
template <class Node>
void expect_at_first_token(Span location, const Node& node, StringView text) {
    EXPECT_EQ(location, first_span(tokens_of(node))) << text;
    // Without this check, a location and a first token that had both fallen back to the call site
    // would agree and pass.
    EXPECT_FALSE(location.is_call_site()) << text;
}

}  // namespace

TEST(FieldIdentForIndex, IsDecimalAtCallSite) {
    // The last index is 2 to the power 32; cut to 32 bits it would become 0 and give __field0. The
    // 9 and 10 rows cover the step from one digit to two.
    for (auto [index, text] : {std::pair<std::size_t, const char*>{0, "__field0"},
                               {9, "__field9"},
                               {10, "__field10"},
                               {4294967296u, "__field4294967296"}}) {
        Ident ident = field_ident_for_index(index);
        EXPECT_EQ(ident.text, text);
        EXPECT_TRUE(ident.span.is_call_site());
    }
}

TEST(RemotePathForms, TypePositionDropsTheTurbofishAndValuePositionAddsIt) {
    struct Case {
        const char* remote;
        const char* type_path;
        const char* value_path;
    };
    // Angle brackets gain or lose the colons in every segment of the path itself, but a type
    // nested in the arguments stays as it is: Vec<T> has no colons in either form. Parenthesised
    // arguments such as F(u8) -> u8 are the same in both positions.
    const Case cases[] = {
        {"a::B", "a::B", "a::B"},
        {"a::B<T>", "a::B<T>", "a::B::<T>"},
        {"a::B::<T>", "a::B<T>", "a::B::<T>"},
        {"::a::B<'a, T>", "::a::B<'a, T>", "::a::B::<'a, T>"},
        {"a<u8>::B<Vec<T>>", "a<u8>::B<Vec<T>>", "a::<u8>::B::<Vec<T>>"},
        {"a::F(u8) -> u8", "a::F(u8) -> u8", "a::F(u8) -> u8"},
    };
    for (const auto& c : cases) {
        auto source = lex_source(c.remote);
        auto path = parse_path(source.tokens);
        // The loop body reads path.value(), so a failed parse has to end the test here.
        ASSERT_TRUE(path.ok()) << c.remote;
        EXPECT_EQ(tokens_of(path_in_type_position(path.value())).to_string(), printed(c.type_path))
            << c.remote;
        EXPECT_EQ(tokens_of(path_in_value_position(path.value())).to_string(), printed(c.value_path))
            << c.remote;
    }
}

TEST(RemotePathForms, InsertedColonsSitAtTheAngleBracket) {
    auto source = lex_source("a::B<T>");
    auto path = parse_path(source.tokens);
    ASSERT_TRUE(path.ok());
    // This is the span of the < as the user wrote it, which the two added colons are expected to
    // share.
    Span lt = path->segments[1].arguments.get_if<AngleBracketedArgs>()->lt.span();
    TokenStream out = tokens_of(path_in_value_position(path.value()));
    ASSERT_EQ(out.to_string(), "a :: B ::< T >");
    // The output trees are a, two colons, B, two colons, <, T and >, so 4 and 5 are the added
    // colons. Tree 2 is a colon from the source and must keep its own span.
    EXPECT_EQ(out.trees[4].span(), lt);
    EXPECT_EQ(out.trees[5].span(), lt);
    EXPECT_EQ(out.trees[2].span(), source.tokens.trees[2].span());
}

TEST(SelfPaths, AreTheTypeNameOrTheRemotePathInBothPositions) {
    struct Case {
        const char* source;
        const char* type_path;
        const char* value_path;
    };
    // The type's own generics are left out, so struct S<T> gives just S, whereas arguments written
    // in the remote path are kept and take the form the position needs.
    const Case cases[] = {
        {"struct S<T> { a: T }", "S", "S"},
        {"#[zelto(remote = \"a::B<u8>\")] struct S { a: u8 }", "a::B<u8>", "a::B::<u8>"},
        {"#[zelto(remote = \"::a::B::<u8>\")] struct S { a: u8 }", "::a::B<u8>", "::a::B::<u8>"},
    };
    for (const auto& c : cases) {
        auto fixture = zelto::test::model_of(c.source);
        ASSERT_TRUE(fixture->model) << c.source;
        EXPECT_EQ(tokens_of(self_type_path(*fixture->model)).to_string(), printed(c.type_path)) << c.source;
        EXPECT_EQ(tokens_of(self_value_path(*fixture->model)).to_string(), printed(c.value_path)) << c.source;
    }
    auto plain = zelto::test::model_of("struct S;");
    ASSERT_TRUE(plain->model);
    // The path has to reuse the span of the type's name as well as its text.
    EXPECT_EQ(self_type_path(*plain->model).segments[0].ident.span, plain->model->ident.span);
}

// A field's location is the span of its first token, whatever that is.
TEST(FieldLocation, IsTheSpanOfTheFieldsFirstToken) {
    // A field may begin with an attribute, a doc comment, a visibility or its name. A tuple field
    // with none of these begins with its type, so the table runs through many kinds of type with
    // different first tokens.
    const char* definitions[] = {
        "struct S { a: u8 }",
        "struct S { pub a: u8 }",
        "struct S { pub(crate) a: u8 }",
        "struct S { #[zelto(default)] pub a: u8 }",
        "struct S { /// text\n a: u8 }",
        "struct S(u8);",
        "struct S(pub u8);",
        "struct S(#[zelto(skip)] u8);",
        "struct S((u8, u16));",
        "struct S([u8; 2]);",
        "struct S(&'static str);",
        "struct S(<u8 as X>::Y);",
        "struct S(<u8>::Y);",
        "struct S(::a::B);",
        "struct S(fn(u8) -> u8);",
        "struct S(for<'a> fn(&'a u8));",
        "struct S(unsafe fn());",
        "struct S(extern \"C\" fn());",
        "struct S(impl X);",
        "struct S(dyn X + Send);",
        "struct S(X + Send);",
        "struct S((X) + Send);",
        "struct S(?Sized + X);",
        "struct S(for<'a> X<'a> + Send);",
        "struct S('static + X);",
        "struct S((u8));",
        "struct S(*const u8);",
        "struct S(&mut u8);",
        "struct S([u8]);",
        "struct S(());",
        "struct S(m!(u8));",
        "struct S(::m!(u8));",
        "struct S(_);",
        "struct S(!);",
    };
    for (const char* text : definitions) {
        auto built = zelto::test::model_of(text);
        // Each definition has its case in the first field, the only one looked at here.
        const internals::FieldModel& field = built->field(0);
        expect_at_first_token(field_location(field), field.source, text);
    }
}

// A type that a macro hands over in an invisible group starts at the group.
TEST(FieldLocation, OfATypeInAnInvisibleGroupIsTheGroupsOpening) {
    SourceMap map;
    auto input = parse_derive_input(zelto::test::lex_marked("struct S(«Vec<u8>», pub «u8»);", map));
    ASSERT_TRUE(input.ok());
    internals::ErrorCollector collector;
    auto model =
        internals::ContainerModel::build(collector, *input, internals::DeriveKind::Serialize, private_module_ident());
    ASSERT_TRUE(model);
    // The first field begins with the group itself. The second begins with pub, so its location is
    // that keyword even though its type is also in a group.
    for (const internals::FieldModel& field : model->body.as_struct()->fields)
        expect_at_first_token(field_location(field), field.source, "a field in a group");
    EXPECT_FALSE(collector.finish());
}

TEST(VariantLocation, IsTheSpanOfTheVariantsFirstToken) {
    // The attribute and doc comment rows begin at a # token, because a doc comment is lexed as a
    // doc attribute; the others begin at the variant's name.
    const char* definitions[] = {
        "enum E { A }",
        "enum E { r#A }",
        "enum E { A(u8) }",
        "enum E { A { a: u8 } }",
        "enum E { #[zelto(rename = \"a\")] A(u8) }",
        "enum E { /// text\n A }",
    };
    for (const char* text : definitions) {
        auto built = zelto::test::model_of(text);
        const internals::VariantModel& variant = built->variant(0);
        expect_at_first_token(variant_location(variant), variant.source, text);
    }
}

TEST(PathLocation, IsTheSpanOfThePathsFirstToken) {
    const char* paths[] = {
        "f",         "r#f",           "a::b",   "a::<u8>::b", "::a::b",    "crate::a",
        "self::a",   "super::a",      "Self::a", "<T>::f",    "<T as X>::f", "<T as ::X>::f",
        "<[u8]>::f", "<Vec<u8> as X>::f",
    };
    for (const char* text : paths) {
        auto source = lex_source(text);
        auto path = parse_expr_path(source.tokens);
        ASSERT_TRUE(path.ok()) << text;
        expect_at_first_token(path_location(*path), *path, text);
        // The helper compares with the tokens printed from the parsed path, and this line with the
        // tokens as lexed, so a span changed on the way through parsing would show up.
        EXPECT_EQ(path_location(*path), first_span(source.tokens)) << text;
    }
    // A path given in an attribute is read at the attribute's literal.
    auto built = zelto::test::model_of(R"(struct S { #[zelto(serialize_with = "<u8 as X>::f")] a: u8 })");
    const syntax::ExprPath* with = built->field(0).attrs.serialize_with();
    // The pointer is dereferenced below, so a missing path must stop the test.
    ASSERT_TRUE(with);
    expect_at_first_token(path_location(*with), *with, "serialize_with");
}
