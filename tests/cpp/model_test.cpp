#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "internals/ast.hpp"
#include "private_module.hpp"
#include "support/expand.hpp"
#include "syntax/parse.hpp"

using namespace zelto;
using namespace zelto::internals;
using zelto::syntax::DeriveInput;
using zelto::syntax::TokenStream;
using zelto::test::Derive;
using zelto::test::lex_source;
using zelto::test::Message;
using zelto::test::messages_of;
using zelto::test::Source;

namespace {

DeriveInput parse_or_fail(const Source& source) {
    auto parsed = syntax::parse_derive_input(source.tokens);
    if (parsed) return std::move(parsed).value();
    ADD_FAILURE() << "does not parse: " << parsed.error().messages.front().text;
    return {};
}

// A parsed definition and the model built on it (which borrows from it).
struct Built {
    explicit Built(const char* text)
        : source(lex_source(text)),
          input(parse_or_fail(source)),
          model(ContainerModel::build(collector, input, DeriveKind::Serialize,
                                      private_module_ident())),
          error(collector.finish()) {}

    Source source;
    DeriveInput input;
    ErrorCollector collector;
    std::optional<ContainerModel> model;
    std::optional<syntax::Error> error;
};

std::unique_ptr<Built> build(const char* text) { return std::make_unique<Built>(text); }

// The shape and field count of each field list: the struct's, or each
// variant's in order.
struct ShapeOf {
    FieldShape shape;
    std::size_t fields;
    friend bool operator==(const ShapeOf&, const ShapeOf&) = default;
};

std::ostream& operator<<(std::ostream& os, const ShapeOf& s) {
    return os << '{' << static_cast<int>(s.shape) << ", " << s.fields << '}';
}

std::vector<ShapeOf> shapes(const ModelBody& body) {
    if (auto s = body.as_struct()) return {{s->shape, s->fields.size()}};
    std::vector<ShapeOf> out;
    for (const auto& v : body.as_enum()->variants) out.push_back({v.shape, v.fields.size()});
    return out;
}

}  // namespace

TEST(ContainerModel, FieldListsGetTheirShapes) {
    using enum FieldShape;
    const struct {
        const char* input;
        std::vector<ShapeOf> expected;
    } cases[] = {
        {"struct S(T);", {{Newtype, 1}}},
        {"struct S();", {{Tuple, 0}}},
        {"struct S(A, B);", {{Tuple, 2}}},
        {"struct S {}", {{Named, 0}}},
        {"struct S { a: A }", {{Named, 1}}},
        {"struct S;", {{Unit, 0}}},
        {"enum E { A(T), B(), C(T, U), D {}, F { x: u8 }, G }",
         {{Newtype, 1}, {Tuple, 0}, {Tuple, 2}, {Named, 0}, {Named, 1}, {Unit, 0}}},
        {"enum E {}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto built = build(c.input);
        ASSERT_TRUE(built->model.has_value());
        EXPECT_FALSE(built->error.has_value());
        EXPECT_EQ(shapes(built->model->body), c.expected);
    }
}

TEST(ContainerModel, SelectorsNameFieldsOrCountThemAtTheCallSite) {
    auto named = build("struct S {\n  r#type: u8,\n  b: u8,\n}");
    const auto& fields = named->model->body.as_struct()->fields;
    TokenStream tokens;
    for (const auto& f : fields) to_tokens(f.selector, tokens);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens.trees[0].ident()->text, "r#type");
    EXPECT_EQ(zelto::test::position_of(named->source.map, tokens.trees[0].span()), "2:3");

    auto tuple = build("enum E { V(u8, u16, u32) }");
    TokenStream indices;
    for (const auto& f : tuple->model->body.as_enum()->variants[0].fields)
        to_tokens(f.selector, indices);
    EXPECT_TRUE(zelto::test::tokens_match(indices, "0 1 2"));
    for (const auto& t : indices) EXPECT_TRUE(t.span().is_call_site());
}

TEST(ContainerModel, EveryFieldGoesVariantByVariant) {
    auto built = build("enum E { A(u8, u16), B, C { x: u32 } }");
    std::vector<std::string> types;
    for (const FieldModel* f : built->model->body.every_field())
        types.push_back(syntax::tokens_of(f->field_type).to_string());
    EXPECT_EQ(types, (std::vector<std::string>{"u8", "u16", "u32"}));
    EXPECT_FALSE(built->model->body.any_field_has_getter());
}

TEST(ContainerModel, UnionIsRefusedAtTheWholeDefinition) {
    auto built = build("union U { a: u8 }");
    EXPECT_FALSE(built->model.has_value());
    for (Derive kind : {Derive::Serialize, Derive::Deserialize}) {
        EXPECT_EQ(messages_of(kind, "#[repr(C)]\nunion U {\n    a: u8,\n}"),
                  (std::vector<Message>{{"Zelto does not support derive for unions", "1:1-4:1"}}));
    }
}
