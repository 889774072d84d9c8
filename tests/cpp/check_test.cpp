// The validation pass: each check's findings, where they land, and the
// transparent marking.
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "support/expand.hpp"
#include "support/message_cases.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"

using namespace zelto::internals;
using zelto::test::build_model;
using zelto::test::expect_messages;
using zelto::test::Derive;
using zelto::test::Message;
using zelto::test::messages_of;

namespace {

// Which fields of a struct the pass marked transparent.
zelto::syntax::Vector<bool> marked(const char* source, DeriveKind kind) {
    // The model is read even if the pass reported errors, so the tests can also see what a failed
    // check left marked. The source must be a struct, because as_struct is dereferenced unchecked.
    auto built = build_model(source, kind);
    zelto::syntax::Vector<bool> out;
    // One flag per field in declaration order, so position i in the result is field i.
    for (const FieldModel& field : built->model->body.as_struct()->fields)
        out.push_back(field.attrs.transparent());
    return out;
}

}  // namespace

// Once a tuple field has a default, later fields need one too, since a sequence that ends early
// can only leave out its tail. The remote rows check that generics are not given both on the
// struct and in the remote path.
TEST(Validation, TupleDefaultOrderAndRemoteGenerics) {
    const char* after0 = "field must have #[zelto(default)] because previous field 0 has #[zelto(default)]";
    // Positions are line:column counted from 1, and the end is where the last token starts. So u16
    // alone is 1:32-1:32, while Vec<u8> runs from Vec at 37 to the closing bracket at 43. In the
    // first row u32 is skipped, yet u64 after it is still reported against field 0.
    expect_messages(Derive::Deserialize, {
        // Skipped fields are passed over; the message lands at the field's type.
        {"struct S(#[zelto(default)] u8, u16, #[zelto(skip_deserializing)] u32, u64);",
         {{after0, "1:32-1:32"}, {after0, "1:71-1:71"}}},
        {"struct S(u8, #[zelto(default)] u16, Vec<u8>);",
         {{"field must have #[zelto(default)] because previous field 1 has #[zelto(default)]",
           "1:37-1:43"}}},
        {R"(#[zelto(remote = "a::Remote<T>")] struct S<T>(T);)",
         {{"remove generic parameters from this path", "1:18-1:18"}}},
        // A lifetime parameter counts as a generic parameter.
        {R"(#[zelto(remote = "a::Remote<'a>")] struct S<'a>(&'a u8);)",
         {{"remove generic parameters from this path", "1:18-1:18"}}},
    });
    // A default on the container covers the fields without their own, a default on the last field
    // has nothing after it, and generics on just one of the two sides are fine.
    for (const char* accepted : {
             "#[zelto(default)] struct S(#[zelto(default)] u8, u16);",
             "struct S(#[zelto(default)] u8);",
             R"(#[zelto(remote = "a::Remote<u8>")] struct S(u8);)",
             R"(#[zelto(remote = "a::Remote")] struct S<T>(T);)",
         })
        EXPECT_FALSE(build_model(accepted)->error) << accepted;
}

TEST(Validation, GetterAndFlatten) {
    const char* getter_enum = "#[zelto(getter = \"...\")] is not allowed in an enum";
    // Getter messages cover the whole item, which is why they start at 1:1, while flatten messages
    // cover the one field from its attribute to its type. A one-field tuple variant is worded as a
    // newtype struct.
    expect_messages(Derive::Serialize, {
        // One message however many fields have a getter.
        {R"(enum E { A(#[zelto(getter = "f")] u8), B(#[zelto(getter = "g")] u8) })",
         {{getter_enum, "1:1-1:69"}}},
        {R"(struct S { #[zelto(getter = "f")] a: u8 })",
         {{"#[zelto(getter = \"...\")] can only be used in structs that have #[zelto(remote = \"...\")]",
           "1:1-1:41"}}},
        {"struct S(#[zelto(flatten)] u8, u8);",
         {{"#[zelto(flatten)] cannot be used on tuple structs", "1:10-1:28"}}},
        {"enum E { A(#[zelto(flatten)] u8) }",
         {{"#[zelto(flatten)] cannot be used on newtype structs", "1:12-1:30"}}},
    });
    // The same getter as in the rejected struct above; the remote attribute alone makes it valid.
    EXPECT_FALSE(build_model(R"(#[zelto(remote = "R")] struct S { #[zelto(getter = "f")] a: u8 })")->error);
    // Flatten is refused for unnamed fields, so a variant with named fields may use it.
    EXPECT_FALSE(build_model("enum E { A { #[zelto(flatten)] a: u8 } }")->error);
}

TEST(Validation, OtherAndIdentifierVariants) {
    // In the first row A is a unit variant but not last, and C is neither last nor a unit, yet C
    // gets just the unit message; D meets both conditions. In the field identifier row a one-field
    // variant is allowed at the end, so D passes and A is told to be last, while B and C have
    // shapes that fit nowhere.
    expect_messages(Derive::Deserialize, {
        {"enum E { #[zelto(other)] A, B(u8), #[zelto(other)] C(u8), #[zelto(other)] D }",
         {{"#[zelto(other)] must be on the last variant", "1:10-1:26"},
          {"#[zelto(other)] must be on a unit variant", "1:36-1:56"}}},
        // Only the untagged message, even in the middle.
        {"#[zelto(untagged)] enum E { #[zelto(other)] A, B }",
         {{"#[zelto(other)] cannot appear on untagged enum", "1:29-1:45"}}},
        {"#[zelto(variant_identifier)] enum E { #[zelto(other)] A, B(u8) }",
         {{"#[zelto(other)] may not be used on a variant identifier", "1:39-1:55"},
          {"#[zelto(variant_identifier)] may only contain unit variants", "1:58-1:62"}}},
        {"#[zelto(field_identifier)] enum E { A(u8), B { b: u8 }, C(u8, u8), D(String) }",
         {{"`A` must be the last variant", "1:37-1:41"},
          {"#[zelto(field_identifier)] may only contain unit variants", "1:44-1:54"},
          {"#[zelto(field_identifier)] may only contain unit variants", "1:57-1:65"}}},
    });
    // A skipped last variant is still the last one.
    EXPECT_FALSE(build_model("enum E { A, #[zelto(other, skip)] B }")->error);
}

// A function that handles a whole variant cannot be combined with skipping that variant or one of
// its fields in the same direction.
TEST(Validation, VariantFunctionsAgainstSkips) {
    // The short forms count for both directions: with supplies a serialize and a deserialize
    // function, and skip sets both skips. The deserialize conflicts are therefore reported even
    // though Serialize is requested. A tuple field is named by index as #1, a named field as `a`,
    // and every message covers the variant rather than the field.
    expect_messages(Derive::Serialize, {
        {R"(enum E { #[zelto(serialize_with = "f")] A(u8, #[zelto(skip_serializing, skip_serializing_if = "g")] u8) })",
         {{"variant `A` cannot have both #[zelto(serialize_with)] and a field #1 marked with #[zelto(skip_serializing)]", "1:10-1:103"},
          {"variant `A` cannot have both #[zelto(serialize_with)] and a field #1 marked with #[zelto(skip_serializing_if)]", "1:10-1:103"}}},
        {R"(enum E { #[zelto(with = "m", skip)] A { #[zelto(skip_deserializing)] a: u8 } })",
         {{"variant `A` cannot have both #[zelto(serialize_with)] and #[zelto(skip_serializing)]", "1:10-1:76"},
          {"variant `A` cannot have both #[zelto(deserialize_with)] and #[zelto(skip_deserializing)]", "1:10-1:76"},
          {"variant `A` cannot have both #[zelto(deserialize_with)] and a field `a` marked with #[zelto(skip_deserializing)]",
           "1:10-1:76"}}},
    });
}

// With an internal tag the variant's fields share one map with the tag, so a field of the same
// name would make the key ambiguous.
TEST(Validation, TagNames) {
    const char* conflict = "variant field name `type` conflicts with internal tag";
    // Field a conflicts through its deserialize name and b through its alias, but the result is a
    // single message on the whole enum.
    expect_messages(Derive::Serialize, {
        // The deserialize name alone conflicts; one message per request.
        {R"(#[zelto(tag = "type")] enum E { A { #[zelto(rename(deserialize = "type"))] a: u8, #[zelto(alias = "type")] b: u8 } })",
         {{conflict, "1:1-1:116"}}},
        {R"(#[zelto(tag = "t", content = "t")] enum E { A })",
         {{"enum tags `t` for type and content conflict with each other", "1:1-1:47"}}},
    });
    // Names that cannot meet the tag are left out: a deserialize name on a field skipped for
    // deserializing, and fields of untagged or skipped variants. A newtype variant has no field
    // name of its own to compare, and the check does not apply to a struct. The spelling r#type is
    // needed because type is a Rust keyword.
    for (const char* accepted : {
             R"(#[zelto(tag = "type")] enum E { A { #[zelto(rename(deserialize = "type"), skip_deserializing)] a: u8 } })",
             R"(#[zelto(tag = "type")] enum E { #[zelto(untagged)] A { r#type: u8 } })",
             R"(#[zelto(tag = "type")] enum E { #[zelto(skip)] A { r#type: u8 } })",
             R"(#[zelto(tag = "type")] enum E { A(Inner) })",
             R"(#[zelto(tag = "type")] struct S { r#type: u8 })",
         })
        EXPECT_FALSE(build_model(accepted)->error) << accepted;
}

TEST(Validation, Transparent) {
    // PhantomData carries no data and is passed over, which leaves a as the one candidate.
    EXPECT_EQ(marked("#[zelto(transparent)] struct S<T> { p: PhantomData<T>, a: u8 }", DeriveKind::Serialize),
              (zelto::syntax::Vector<bool>{false, true}));
    // When deserializing, a field with a default can be filled without input, so it is no
    // candidate and u16 is marked.
    EXPECT_EQ(marked("#[zelto(transparent)] struct S(#[zelto(default)] u8, u16);", DeriveKind::Deserialize),
              (zelto::syntax::Vector<bool>{false, true}));
    // The same source for serializing: a default does not matter there, both fields are
    // candidates, and with two of them neither is marked.
    EXPECT_EQ(marked("#[zelto(transparent)] struct S(#[zelto(default)] u8, u16);", DeriveKind::Serialize),
              (zelto::syntax::Vector<bool>{false, false}));
    const char* at_most_one = "#[zelto(transparent)] requires struct to have at most one transparent field";
    // The enum and unit struct rows show that the shape is refused before fields are looked for,
    // with one message each. In the last row the general from and try_from conflict comes after
    // all the transparent messages, so the order of the checks is part of what is compared.
    expect_messages(Derive::Serialize, {
        {"#[zelto(transparent)] struct S(u8, u16);", {{at_most_one, "1:1-1:40"}}},
        {"#[zelto(transparent)] struct S(#[zelto(skip)] u8);",
         {{"#[zelto(transparent)] requires at least one field that is not skipped", "1:1-1:50"}}},
        {"#[zelto(transparent)] enum E { A }",
         {{"#[zelto(transparent)] is not allowed on an enum", "1:1-1:34"}}},
        {"#[zelto(transparent)] struct S;",
         {{"#[zelto(transparent)] is not allowed on a unit struct", "1:1-1:31"}}},
        // The conversion messages, then the candidate walk still runs.
        {R"(#[zelto(transparent, from = "A", try_from = "B", into = "C")] struct S(u8, u8);)",
         {{"#[zelto(transparent)] is not allowed with #[zelto(from = \"...\")]", "1:1-1:79"},
          {"#[zelto(transparent)] is not allowed with #[zelto(try_from = \"...\")]", "1:1-1:79"},
          {"#[zelto(transparent)] is not allowed with #[zelto(into = \"...\")]", "1:1-1:79"},
          {at_most_one, "1:1-1:79"},
          {"#[zelto(from = \"...\")] and #[zelto(try_from = \"...\")] conflict with each other", "1:1-1:79"}}},
    });
    // The wording depends on the direction: for Deserialize the message also mentions defaults,
    // because a default rules a field out there.
    EXPECT_EQ(messages_of(Derive::Deserialize, "#[zelto(transparent)] struct S(#[zelto(default)] u8);"),
              (zelto::syntax::Vector<Message>{
                  {"#[zelto(transparent)] requires at least one field that is neither skipped nor has a default",
                   "1:1-1:53"}}));
    // With too many candidates no field is marked, not even the first one found.
    EXPECT_EQ(marked("#[zelto(transparent)] struct S(u8, u16);", DeriveKind::Serialize),
              (zelto::syntax::Vector<bool>{false, false}));
}

// An unknown attribute does not end the work early: the validation pass still runs, and its
// findings follow the attribute errors in one list.
TEST(Validation, RunsAfterAttributeErrors) {
    EXPECT_EQ(messages_of(Derive::Serialize, "#[zelto(typo)] enum E { #[zelto(other)] A(u8) }"),
              (zelto::syntax::Vector<Message>{{"unknown zelto container attribute `typo`", "1:9-1:9"},
                                    {"#[zelto(other)] must be on a unit variant", "1:25-1:45"}}));
}
