// Variant and field keywords: messages, the records, borrowing.
#include <gtest/gtest.h>

#include "containers/vector.hpp"
#include "support/expand.hpp"
#include "support/message_cases.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"
#include "syntax/ast.hpp"

using namespace zelto::internals;
using zelto::test::build_model;
using zelto::test::compact_text;
using zelto::test::expect_messages;
using zelto::test::name_texts;
using zelto::test::Derive;
using zelto::test::messages_of;

namespace {

// Collects the text in the set's own iteration order, so the comparisons below check order as well
// as content. `Pair<'b, 'a>` is expected as 'a then 'b, which shows the set is sorted and does not
// follow the source.
zelto::syntax::Vector<zelto::syntax::String> lifetimes(const LifetimeSet& set) {
    zelto::syntax::Vector<zelto::syntax::String> out;
    for (const auto& lifetime : set) out.push_back(lifetime.text());
    return out;
}

// The complete message, which quotes the rejected rule and so fits only inputs whose rule is
// `bad`. It reads `rename_all = "bad"` even when the rule came from `rename_all(serialize =
// "bad")`, so one constant serves both forms.
const zelto::syntax::String kBadRule =
    "unknown rename rule `rename_all = \"bad\"`, expected one of \"lowercase\", \"UPPERCASE\", "
    "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
    "\"SCREAMING-KEBAB-CASE\"";

}  // namespace

// `skip` and `with` each count as giving both the serialize and the deserialize keyword. A
// single-side keyword next to them is therefore a duplicate in either order, and the message names
// the single side even when the later keyword is `skip`.
TEST(VariantAttrs, Messages) {
    const char* borrow = "#[zelto(borrow)] may only be used on newtype variants";
    // Locations are line:column pairs with columns counted from 1, and the end is the column where
    // the last token starts. In the first borrow case the variant runs from its `#` at 10 to `A`
    // at 27. The unknown keyword `typo` ends its list, so `rename = 5` after it adds no message.
    expect_messages(Derive::Serialize, {
        {R"(enum E { #[zelto(rename_all = "bad")] A })", {{kBadRule, "1:31-1:31"}}},
        {R"(enum E { #[zelto(rename_all(serialize = "bad", deserialize = "bad"))] A })",
         {{kBadRule, "1:41-1:41"}, {kBadRule, "1:62-1:62"}}},
        // At the whole variant, for unit, struct and two-field tuple variants.
        {"enum E { #[zelto(borrow)] A, #[zelto(borrow)] B { x: u8 }, #[zelto(borrow)] C(u8, u8) }",
         {{borrow, "1:10-1:27"}, {borrow, "1:30-1:57"}, {borrow, "1:60-1:85"}}},
        {"enum E { #[zelto(skip, skip_serializing)] A }",
         {{"duplicate zelto attribute `skip_serializing`", "1:24-1:24"}}},
        {"enum E { #[zelto(skip_deserializing)] #[zelto(skip)] A }",
         {{"duplicate zelto attribute `skip_deserializing`", "1:47-1:47"}}},
        {R"(enum E { #[zelto(with = "m", serialize_with = "f")] A })",
         {{"duplicate zelto attribute `serialize_with`", "1:30-1:30"}}},
        {R"(enum E { #[zelto(typo = "x", rename = 5)] A })",
         {{"unknown zelto variant attribute `typo`", "1:18-1:18"}}},
    });
}

// Puts many valid keywords on one variant, spread over three attributes, to show that they add up
// to one record without disturbing each other.
TEST(VariantAttrs, Record) {
    auto built = build_model(R"(
        enum E {
            #[zelto(rename(serialize = "s", deserialize = "d"), alias = "b", alias = "a")]
            #[zelto(rename_all(serialize = "UPPERCASE"), bound = "T: X")]
            #[zelto(with = "m", untagged, other, skip)]
            r#Type(T),
        })");
    const VariantAttrs& v = built->variant(0).attrs;
    EXPECT_EQ(v.wire_names().ser_name().text, "s");
    EXPECT_EQ(v.wire_names().de_name().text, "d");
    // The deserialize name `d` belongs to the alias set, and the set is sorted: `b`, `a` and the
    // name `d` come out as a, b, d.
    EXPECT_EQ(name_texts(v.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"a", "b", "d"}));
    // Only the serialize side was given, so the deserialize side stays Unchanged rather than
    // taking the same rule.
    EXPECT_EQ(v.rename_all_cases(), (CaseRulePair{CaseRule::Uppercase, CaseRule::Unchanged}));
    EXPECT_TRUE(v.serialize_bound() && v.deserialize_bound());
    // `with` names a module, and each side gets its own function path below it: `m` becomes
    // `m::serialize` here and `m::deserialize` on the next line.
    EXPECT_EQ(compact_text(v.serialize_with()), "m::serialize");
    EXPECT_EQ(compact_text(v.deserialize_with()), "m::deserialize");
    EXPECT_TRUE(v.untagged() && v.other() && v.skip_serializing() && v.skip_deserializing());

    // The `r#` of a raw identifier is Rust syntax and not part of the name, so it must not reach
    // the serialized form.
    auto raw = build_model("enum E { r#Type }");
    EXPECT_EQ(raw->variant(0).attrs.wire_names().ser_name().text, "Type");
}

TEST(FieldAttrs, Messages) {
    expect_messages(Derive::Serialize, {
        {"struct S { #[zelto(skip)] #[zelto(skip_serializing)] a: u8 }",
         {{"duplicate zelto attribute `skip_serializing`", "1:35-1:35"}}},
        {R"(struct S { #[zelto(with = "m", deserialize_with = "f")] a: u8 })",
         {{"duplicate zelto attribute `deserialize_with`", "1:32-1:32"}}},
        // The first list ends at the unknown keyword; the second attribute is read.
        {R"(struct S { #[zelto(typo, rename = 5)] #[zelto(rename = 6)] a: u8 })",
         {{"unknown zelto field attribute `typo`", "1:20-1:20"},
          {"expected zelto rename attribute to be a string: `rename = \"...\"`", "1:56-1:56"}}},
    });
    // A bare `zelto` is the list reader's error.
    EXPECT_EQ(messages_of(Derive::Serialize, "struct S { #[zelto] a: u8 }").size(), 1u);
}

// On a field, a repeated deserialize name is no error: the first one is the name and the later
// ones become aliases. The serialize side can have only one name, so a repeat there is still a
// duplicate.
TEST(FieldAttrs, RenameAndAliases) {
    auto built = build_model(R"(
        struct S {
            #[zelto(rename = "a")] #[zelto(rename = "b")] one: u8,
            #[zelto(alias = "b", alias = "a", alias = "b")] c: u8,
            #[zelto(rename(deserialize = "a"))] #[zelto(rename(deserialize = "b"))] two: u8,
            #[zelto(other(x))] r#type: u8,
        })");
    // `rename = "b"` touches both sides. For serializing, `a` stays and one duplicate is reported;
    // for deserializing, `b` joins `a` in the aliases.
    const FieldAttrs& one = built->field(0).attrs;
    EXPECT_EQ(one.wire_names().ser_name().text, "a");
    EXPECT_EQ(one.wire_names().de_name().text, "a");
    EXPECT_EQ(name_texts(one.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"a", "b"}));
    // Without a rename, the field's own name `c` joins the aliases. The second `b` collapses into
    // the first without a message.
    const FieldAttrs& c = built->field(1).attrs;
    EXPECT_EQ(name_texts(c.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"a", "b", "c"}));
    // Both renames give the deserialize side only, so this field reports nothing at all, unlike
    // `one`.
    const FieldAttrs& two = built->field(2).attrs;
    EXPECT_EQ(two.wire_names().de_name().text, "a");
    EXPECT_TRUE(two.wire_names().de_explicit());
    EXPECT_EQ(name_texts(two.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"a", "b"}));
    EXPECT_EQ(built->field(3).attrs.wire_names().ser_name().text, "type");
    // Only the second `rename` of `one` (serialize side) and the unknown keyword report.
    EXPECT_EQ(built->messages(), (zelto::syntax::Vector<zelto::syntax::String>{"duplicate zelto attribute `rename`",
                                                           "unknown zelto field attribute `other`"}));
}

// A field that is not deserialized still needs a value, so skipping that side implies the Default
// trait unless something else supplies the value.
TEST(FieldAttrs, ImpliedDefaultOfSkippedFields) {
    auto plain = build_model(R"(
        struct S {
            #[zelto(skip)] a: u8,
            #[zelto(skip, default = "make")] b: u8,
            #[zelto(skip_serializing)] c: u8,
            #[zelto(skip_deserializing)] d: u8,
        })");
    EXPECT_TRUE(plain->field(0).attrs.default_policy().uses_default_trait());
    // An explicit path wins over the implied default.
    EXPECT_TRUE(plain->field(1).attrs.default_policy().call_path());
    // Skipping only serialization leaves the field to be read from the input, so no default is
    // implied.
    EXPECT_TRUE(plain->field(2).attrs.default_policy().is_absent());
    EXPECT_TRUE(plain->field(3).attrs.default_policy().uses_default_trait());
    // With a default on the container, the skipped field gets no policy of its own.
    auto with_container_default = build_model("#[zelto(default)] struct S { #[zelto(skip)] a: u8 }");
    EXPECT_TRUE(with_container_default->field(0).attrs.default_policy().is_absent());
}

// Without the keyword, only the shared references to str and [u8], bare or in an Option, borrow by
// themselves in these cases; `&mut`, Box and Cow do not. A bare `borrow` takes every lifetime
// found in the type, also in associated type bindings and macro tokens, where the character
// literal 'x' is not mistaken for one. A written list is used instead of the type's lifetimes and
// may end in `+`.
TEST(FieldAttrs, Borrowing) {
    const struct {
        const char* field;
        zelto::syntax::Vector<zelto::syntax::String> borrowed;
        const char* deserialize_with;
    } cases[] = {
        {"s: &'a str", {"'a"}, "<none>"},
        {"s: Option<&'a [u8]>", {"'a"}, "<none>"},
        {"s: &'a mut str", {}, "<none>"},
        {"s: Box<&'a str>", {}, "<none>"},
        {"s: Cow<'a, str>", {}, "<none>"},
        {"#[zelto(borrow)] s: Cow<'a, str>", {"'a"}, "_zelto::__private229::de::borrow_cow_str"},
        {"#[zelto(borrow)] s: Cow<'a, [u8]>", {"'a"}, "_zelto::__private229::de::borrow_cow_bytes"},
        {"#[zelto(borrow)] s: std::borrow::Cow<'a, str>", {"'a"},
         "_zelto::__private229::de::borrow_cow_str"},
        {R"(#[zelto(borrow, deserialize_with = "f")] s: Cow<'a, str>)", {"'a"}, "f"},
        {"#[zelto(borrow)] s: Pair<'b, 'a>", {"'a", "'b"}, "<none>"},
        {"#[zelto(borrow)] s: Pair<T, Item = &'a str>", {"'a"}, "<none>"},
        {"#[zelto(borrow)] s: m!(x, [&'a str])", {"'a"}, "<none>"},
        {"s: m!(&'a str)", {}, "<none>"},
        {"#[zelto(borrow)] s: m!('x', 'a)", {"'a"}, "<none>"},
        {R"(#[zelto(borrow = "'a + 'b")] s: &'a &'b str)", {"'a", "'b"}, "<none>"},
        {R"(#[zelto(borrow = "'a +")] s: &'a str)", {"'a"}, "<none>"},
    };
    for (const auto& c : cases) {
        // The wrapper declares both 'a and 'b, so each field text can use either.
        zelto::syntax::String source = zelto::syntax::String("struct S<'a, 'b> { ") + c.field + " }";
        auto built = build_model(source);
        // A failure here leaves the whole test, so the cases after it do not run. The streamed
        // text is evaluated only on failure, which is why front() is not reached for a model
        // without messages.
        ASSERT_FALSE(built->error) << source << ": " << built->messages().front();
        const FieldAttrs& f = built->field(0).attrs;
        EXPECT_EQ(lifetimes(f.lifetimes_to_borrow()), c.borrowed) << source;
        EXPECT_EQ(compact_text(f.deserialize_with()), c.deserialize_with) << source;
    }
}

// These messages point at the whole field with its attributes, not at the keyword: in the last
// case from the `#` at 16 to the start of `str` at 52. A field without a name is called by its
// index, and each missing lifetime gets its own message.
TEST(FieldAttrs, BorrowingMessages) {
    expect_messages(Derive::Serialize, {
        {"struct S { #[zelto(borrow)] count: u32 }",
         {{"field `count` has no lifetimes to borrow", "1:12-1:36"}}},
        {"struct S(#[zelto(borrow)] u32);", {{"field `0` has no lifetimes to borrow", "1:10-1:27"}}},
        {R"(struct S<'a> { #[zelto(borrow = "'b + 'c")] s: &'a str })",
         {{"field `s` does not have lifetime 'b", "1:16-1:52"},
          {"field `s` does not have lifetime 'c", "1:16-1:52"}}},
    });
    // The listed set is used as it is, even lifetimes the field lacks.
    auto listed = build_model(R"(struct S<'a> { #[zelto(borrow = "'b")] s: &'a str })");
    EXPECT_EQ(lifetimes(listed->field(0).attrs.lifetimes_to_borrow()), (zelto::syntax::Vector<zelto::syntax::String>{"'b"}));
    // The error does not stop the model from being built; the field simply ends up with an empty
    // set.
    auto none = build_model("struct S { #[zelto(borrow)] count: u32 }");
    EXPECT_TRUE(none->field(0).attrs.lifetimes_to_borrow().empty());
}

// A newtype variant's `borrow` acts as if it were written on the variant's single field. The field
// is looked up by variant index, then field index.
TEST(FieldAttrs, NewtypeVariantHandsItsBorrowToTheField) {
    auto built = build_model(R"(
        enum E<'a, 'b> {
            #[zelto(borrow)] A(Cow<'a, str>),
            #[zelto(borrow = "'b")] B(Pair<'a, 'b>),
            #[zelto(borrow = "")] C(Cow<'a, str>),
        })");
    EXPECT_EQ(lifetimes(built->field(0, 0).attrs.lifetimes_to_borrow()), (zelto::syntax::Vector<zelto::syntax::String>{"'a"}));
    // The handed-down borrow also selects the Cow function, just as one written on the field
    // would.
    EXPECT_EQ(compact_text(built->field(0, 0).attrs.deserialize_with()),
              "_zelto::__private229::de::borrow_cow_str");
    // The type mentions 'a too, but the variant's list names only 'b, and the list decides.
    EXPECT_EQ(lifetimes(built->field(0, 1).attrs.lifetimes_to_borrow()), (zelto::syntax::Vector<zelto::syntax::String>{"'b"}));
    // Present but empty: the field takes the empty set, so it gets no
    // borrowing function.
    EXPECT_TRUE(built->field(0, 2).attrs.lifetimes_to_borrow().empty());
    EXPECT_FALSE(built->field(0, 2).attrs.deserialize_with());
    // The empty list is reported once, for the variant, and not again when the field takes it
    // over.
    EXPECT_EQ(built->messages(), (zelto::syntax::Vector<zelto::syntax::String>{"at least one lifetime must be borrowed"}));

    // Borrowing on both: the field's is the duplicate, at its keyword.
    expect_messages(Derive::Serialize, {{"enum E<'a> { #[zelto(borrow)] A(#[zelto(borrow)] &'a str) }",
                      {{"duplicate zelto attribute `borrow`", "1:41-1:41"}}}});
}

// The container's `rename_all` applies to variant names and its `rename_all_fields` to the fields
// inside the variants. A variant's own `rename_all` comes before the latter, and an explicit
// `rename` before any rule.
TEST(FieldAttrs, RenameRulesReachFieldsAndVariants) {
    auto built = build_model(R"(
        #[zelto(rename_all = "snake_case", rename_all_fields = "kebab-case")]
        enum E {
            #[zelto(rename_all = "camelCase")] FirstOne { field_name: u8 },
            SecondOne { field_name: u8 },
            #[zelto(rename_all(serialize = "UPPERCASE"))] Third { field_name: u8 },
            #[zelto(rename = "kept")] Fourth,
        })");
    // Joins both sides as serialize/deserialize, so that one comparison catches a rule applied to
    // the wrong side.
    auto names = [](const WireNames& n) { return n.ser_name().text + "/" + n.de_name().text; };
    EXPECT_EQ(names(built->variant(0).attrs.wire_names()), "first_one/first_one");
    EXPECT_EQ(names(built->field(0, 0).attrs.wire_names()), "fieldName/fieldName");
    EXPECT_EQ(names(built->field(0, 1).attrs.wire_names()), "field-name/field-name");
    // Rules fall back side by side: the variant sets UPPERCASE for serializing only, so
    // deserializing still uses the container's kebab-case.
    EXPECT_EQ(names(built->field(0, 2).attrs.wire_names()), "FIELD_NAME/field-name");
    EXPECT_EQ(names(built->variant(3).attrs.wire_names()), "kept/kept");
    // The alias set holds the name after the rule was applied. `FirstOne` is not in it, so the
    // rules must have their effect before the set is read.
    EXPECT_EQ(name_texts(built->variant(0).attrs.de_aliases()), (zelto::syntax::Vector<zelto::syntax::String>{"first_one"}));

    // With a rule for one side only and nothing to fall back on, the serialize name stays as
    // written, while PascalCase turns `a_b` into `AB`.
    auto structure = build_model(R"(#[zelto(rename_all(deserialize = "PascalCase"))] struct S { a_b: u8 })");
    EXPECT_EQ(names(structure->field(0).attrs.wire_names()), "a_b/AB");
}
