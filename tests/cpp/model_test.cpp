/*
 * Builds models from struct, enum and union source text and checks the shapes, selectors, field
 * order, errors and wire names that come out. Tests on the model go through build_model, whose
 * result holds the model, the error and the source map; tests on messages go through messages_of,
 * which gives each text with a line:column range for one derive kind. The helpers shapes and
 * wire_names flatten a body into one list, so that structs and enums can share a table.
 */
#include <gtest/gtest.h>

#include "containers/optional.hpp"
#include "containers/vector.hpp"
#include "internals/ast.hpp"
#include "support/expand.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"

using namespace zelto;
using namespace zelto::internals;
using zelto::syntax::TokenStream;
using zelto::test::build_model;
using zelto::test::Derive;
using zelto::test::Message;
using zelto::test::messages_of;

namespace {

// The shape and field count of each field list: the struct's, or each
// variant's in order.
struct ShapeOf {
    FieldShape shape;
    std::size_t fields;
    // Lets EXPECT_EQ compare whole vectors of shapes.
    friend bool operator==(const ShapeOf&, const ShapeOf&) = default;
};

// Lets GoogleTest print a mismatch. The shape shows up as the number of its enumerator.
std::ostream& operator<<(std::ostream& os, const ShapeOf& s) {
    return os << '{' << static_cast<int>(s.shape) << ", " << s.fields << '}';
}

// A struct gives one entry and an enum one for each variant, so an enum without variants gives an
// empty list. A body that is not a struct is read as an enum without a check, which holds because
// a union yields no model.
zelto::syntax::Vector<ShapeOf> shapes(const ModelBody& body) {
    if (auto s = body.as_struct()) return {{s->shape, s->fields.size()}};
    zelto::syntax::Vector<ShapeOf> out;
    for (const auto& v : body.as_enum()->variants) out.push_back({v.shape, v.fields.size()});
    return out;
}

}  // namespace

// The shape depends on the brackets as well as the count. One unnamed field is Newtype, while none
// or several are Tuple. Braces give Named even when empty, so S {} is Named with 0 fields, S() is
// Tuple with 0 and a bare S is Unit.
TEST(ContainerModel, FieldListsGetTheirShapes) {
    using enum FieldShape;
    const struct {
        const char* input;
        zelto::syntax::Vector<ShapeOf> expected;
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
        auto built = build_model(c.input);
        ASSERT_TRUE(built->model.has_value());
        EXPECT_FALSE(built->error.has_value());
        EXPECT_EQ(shapes(built->model->body), c.expected);
    }
}

// A named field is selected by its own identifier, with the r# prefix and location kept. An
// unnamed field is selected by its index, which has no place in the source and so carries the
// call-site span.
TEST(ContainerModel, SelectorsNameFieldsOrCountThemAtTheCallSite) {
    // r#type stands on the second line after two spaces, hence position 2:3 below; lines and
    // columns count from 1.
    auto named = build_model("struct S {\n  r#type: u8,\n  b: u8,\n}");
    // Refers into the model that named holds, so named has to outlive it.
    const auto& fields = named->model->body.as_struct()->fields;
    TokenStream tokens;
    for (const auto& f : fields) to_tokens(f.selector, tokens);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens.trees[0].ident()->text, "r#type");
    EXPECT_EQ(zelto::test::position_of(named->source.map, tokens.trees[0].span()), "2:3");

    auto tuple = build_model("enum E { V(u8, u16, u32) }");
    TokenStream indices;
    for (const auto& f : tuple->model->body.as_enum()->variants[0].fields)
        to_tokens(f.selector, indices);
    EXPECT_TRUE(zelto::test::tokens_match(indices, "0 1 2"));
    for (const auto& t : indices) EXPECT_TRUE(t.span().is_call_site());
}

// A gives u8 and u16, B adds nothing and C gives u32. The three types differ, so their texts alone
// prove the order.
TEST(ContainerModel, EveryFieldGoesVariantByVariant) {
    auto built = build_model("enum E { A(u8, u16), B, C { x: u32 } }");
    zelto::syntax::Vector<syntax::String> types;
    for (const FieldModel* f : built->model->body.every_field())
        types.push_back(syntax::tokens_of(f->field_type).to_string());
    EXPECT_EQ(types, (zelto::syntax::Vector<syntax::String>{"u8", "u16", "u32"}));
    EXPECT_FALSE(built->model->body.any_field_has_getter());
}

// Both derive kinds refuse a union with the same single message. Its range runs from the attribute
// at 1:1 to the closing brace at 4:1, so the attributes count as part of the definition.
TEST(ContainerModel, UnionIsRefusedAtTheWholeDefinition) {
    auto built = build_model("union U { a: u8 }");
    EXPECT_FALSE(built->model.has_value());
    for (Derive kind : {Derive::Serialize, Derive::Deserialize}) {
        EXPECT_EQ(messages_of(kind, "#[repr(C)]\nunion U {\n    a: u8,\n}"),
                  (zelto::syntax::Vector<Message>{{"Zelto does not support derive for unions", "1:1-4:1"}}));
    }
}

// An untagged variant is reported when a variant without the attribute follows it. In the first
// row Second stands before Third and is reported, but Fourth ends the enum and is not. In the
// second row A and B both stand before C, so each gets a message. The range covers just the
// variant's name and gives the start of its last token, so a single name begins and ends at column
// 22.
TEST(ContainerModel, UntaggedVariantsMustComeLast) {
    const struct {
        const char* input;
        zelto::syntax::Vector<Message> expected;
    } cases[] = {
        {"enum E {\n  First,\n  #[zelto(untagged)] Second,\n  Third,\n  #[zelto(untagged)] Fourth,\n}",
         {{"all variants with the #[zelto(untagged)] attribute must be placed at the end of the enum",
           "3:22-3:22"}}},
        {"enum E {\n  #[zelto(untagged)] A,\n  #[zelto(untagged)] B,\n  C,\n}",
         {{"all variants with the #[zelto(untagged)] attribute must be placed at the end of the enum",
           "2:22-2:22"},
          {"all variants with the #[zelto(untagged)] attribute must be placed at the end of the enum",
           "3:22-3:22"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(messages_of(Derive::Serialize, c.input), c.expected);
    }
    for (const char* accepted : {"enum E { #[zelto(untagged)] A, #[zelto(untagged)] B }",
                                 "enum E { A, B, #[zelto(untagged)] C }"}) {
        SCOPED_TRACE(accepted);
        auto built = build_model(accepted);
        EXPECT_FALSE(built->error.has_value());
    }
}

// The order is that of recording, not of position: in the second case the attribute error at 3:11
// comes before the model error at 2:22. An unknown attribute does not stop the later checks, so
// both errors reach the user at once.
TEST(ContainerModel, ModelErrorsFollowTheAttributeErrorsInRecordingOrder) {
    EXPECT_EQ(messages_of(Derive::Serialize,
                          "#[zelto(bogus)]\nunion U { a: u8 }"),
              (zelto::syntax::Vector<Message>{{"unknown zelto container attribute `bogus`", "1:9-1:9"},
                                    {"Zelto does not support derive for unions", "1:1-2:17"}}));
    EXPECT_EQ(messages_of(Derive::Deserialize,
                          "enum E {\n  #[zelto(untagged)] A,\n  #[zelto(bogus)] B,\n  C,\n}"),
              (zelto::syntax::Vector<Message>{
                  {"unknown zelto variant attribute `bogus`", "3:11-3:11"},
                  {"all variants with the #[zelto(untagged)] attribute must be placed at the end of "
                   "the enum",
                   "2:22-2:22"}}));
}

namespace {

// "ser/de" wire names of every field (struct) or of every variant and then
// its fields (enum), as "name:ser/de".
zelto::syntax::Vector<syntax::String> wire_names(const ModelBody& body) {
    zelto::syntax::Vector<syntax::String> out;
    // Two leading spaces tell a field from a variant in the flat list.
    auto field = [&out](const FieldModel& f) {
        out.push_back("  " + f.attrs.wire_names().ser_name().text + "/" +
                      f.attrs.wire_names().de_name().text);
    };
    if (auto s = body.as_struct()) {
        for (const auto& f : s->fields) field(f);
        return out;
    }
    for (const auto& v : body.as_enum()->variants) {
        out.push_back(v.attrs.wire_names().ser_name().text + "/" +
                      v.attrs.wire_names().de_name().text);
        for (const auto& f : v.fields) field(f);
    }
    return out;
}

}  // namespace

// On an enum, rename_all converts the variants and rename_all_fields their fields, unless a
// variant has its own rename_all. Each side falls back by itself: OneSide sets only serialize, so
// field_one is written as FIELD_ONE and read as field-one. Without rename_all_fields, the enum's
// rule leaves fields alone. On a struct, rename_all converts the fields, rename_all_fields changes
// nothing, and an explicit rename stays as written.
TEST(ContainerModel, RenameRulesReachTheirOwnLevel) {
    const struct {
        const char* input;
        zelto::syntax::Vector<syntax::String> expected;
    } cases[] = {
        {R"(#[zelto(rename_all = "UPPERCASE", rename_all_fields = "kebab-case")]
            enum E {
                #[zelto(rename_all = "camelCase")] OwnRule { field_one: u8 },
                Fallback { field_one: u8 },
                #[zelto(rename_all(serialize = "UPPERCASE"))] OneSide { field_one: u8 },
            })",
         {"OWNRULE/OWNRULE", "  fieldOne/fieldOne", "FALLBACK/FALLBACK", "  field-one/field-one",
          "ONESIDE/ONESIDE", "  FIELD_ONE/field-one"}},
        {R"(#[zelto(rename_all = "UPPERCASE")] enum E { V { field_one: u8 } })",
         {"V/V", "  field_one/field_one"}},
        {R"(#[zelto(rename_all = "camelCase", rename_all_fields = "UPPERCASE")]
            struct S { field_one: u8, #[zelto(rename = "x")] field_two: u8 })",
         {"  fieldOne/fieldOne", "  x/x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto built = build_model(c.input);
        // Only the model is required here. built->error is not looked at, so a row passes whether
        // or not an error was recorded with it.
        ASSERT_TRUE(built->model.has_value());
        EXPECT_EQ(wire_names(built->model->body), c.expected);
    }
}
