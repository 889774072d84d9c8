#include <gtest/gtest.h>

#include <utility>

#include "self_path.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using namespace zelto::syntax;

namespace {

using zelto::test::lex_source;

String printed(StringView text) { return lex_source(text).tokens.to_string(); }

}  // namespace

TEST(FieldIdentForIndex, IsDecimalAtCallSite) {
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
    Span lt = path->segments[1].arguments.get_if<AngleBracketedArgs>()->lt.span();
    TokenStream out = tokens_of(path_in_value_position(path.value()));
    ASSERT_EQ(out.to_string(), "a :: B ::< T >");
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
    EXPECT_EQ(self_type_path(*plain->model).segments[0].ident.span, plain->model->ident.span);
}

// A field's location is the span of its first token, whatever that is.
TEST(FieldLocation, IsTheSpanOfTheFieldsFirstToken) {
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
        "struct S(::a::B);",
    };
    for (const char* text : definitions) {
        auto built = zelto::test::model_of(text);
        const internals::FieldModel& field = built->field(0);
        EXPECT_EQ(field_location(field), first_span(tokens_of(field.source))) << text;
        EXPECT_FALSE(field_location(field).is_call_site()) << text;
    }
}
