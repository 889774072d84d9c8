// Container keywords: placement, tagging style, identifier role, and what the
// record ends up holding.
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
using zelto::test::Derive;

// Each case pairs a source text with its expected messages, and each message with a span written
// as line:column-line:column. Both ends give where a token starts: in `#[zelto(default = "make")]`
// the keyword starts at column 9 and the string at column 19, hence 1:9-1:19.
TEST(ContainerAttrs, PlacementErrors) {
    // The wording depends on two things: whether the item is a struct at all, and whether
    // `default` came with a path.
    const char* default_fields = "#[zelto(default)] can only be used on structs that have fields";
    const char* default_structs = "#[zelto(default)] can only be used on structs";
    const char* path_fields = "#[zelto(default = \"...\")] can only be used on structs that have fields";
    const char* path_structs = "#[zelto(default = \"...\")] can only be used on structs";
    // A union draws two messages, one for the misplaced keyword and one for the union itself,
    // which spans the whole item with its attribute. `rename_all_fields = "nonsense"` on a struct
    // draws only the placement message; the unknown rule is not reported as well.
    expect_messages(Derive::Serialize, {
        // A unit struct has no field tokens: the call site.
        {"#[zelto(default)] struct S;", {{default_fields, "0:0-0:0"}}},
        {"#[zelto(default)] enum E { A }", {{default_structs, "1:9-1:9"}}},
        {"#[zelto(default)] union U { a: u8 }",
         {{default_structs, "1:9-1:9"}, {"Zelto does not support derive for unions", "1:1-1:35"}}},
        // An entry error spans from the keyword to the last token read.
        {R"(#[zelto(default = "make")] struct S;)", {{path_fields, "1:9-1:19"}}},
        {R"(#[zelto(default = "make")] enum E { A })", {{path_structs, "1:9-1:19"}}},
        // A value the reader refused gives no placement check.
        {"#[zelto(default = 5)] enum E { A }",
         {{"expected zelto default attribute to be a string: `default = \"...\"`", "1:19-1:19"}}},
        {R"(#[zelto(tag = "t")] struct S(u8);)",
         {{"#[zelto(tag = \"...\")] can only be used on enums and structs with named fields",
           "1:9-1:15"}}},
        {R"(#[zelto(content = "c")] struct S { a: u8 })",
         {{"#[zelto(content = \"...\")] can only be used on enums", "1:9-1:19"}}},
        {"#[zelto(untagged)] struct S { a: u8 }",
         {{"#[zelto(untagged)] can only be used on enums", "1:9-1:9"}}},
        {R"(#[zelto(rename_all_fields = "nonsense")] struct S { a: u8 })",
         {{"#[zelto(rename_all_fields)] can only be used on enums", "1:9-1:29"}}},
        // No literal came out of the pair: no placement check either.
        {R"(#[zelto(rename_all_fields = 5)] struct S { a: u8 })",
         {{"expected zelto rename_all_fields attribute to be a string: `rename_all_fields = \"...\"`",
           "1:29-1:29"}}},
        {R"(#[zelto(rename_all_fields(serialize = "a", serialize = "b"))] struct S { a: u8 })",
         {{"duplicate zelto attribute `rename_all_fields`", "1:44-1:44"}}},
        {R"(#[zelto(default, default = "make")] struct S { a: u8 })",
         {{"duplicate zelto attribute `default`", "1:18-1:18"}}},
    });
}

// A conflict is reported once at every keyword that takes part in it, with the same text each
// time. In the case with three attributes these are columns 9, 28 and 48.
TEST(ContainerAttrs, TagStyleConflicts) {
    const char* both = "enum cannot be both untagged and internally tagged";
    const char* all_three = "untagged enum cannot have #[zelto(tag = \"...\", content = \"...\")]";
    // In the last case `N(u8)` passes because it has a single field. `A(u8, u8)` is reported from
    // its name at column 37 to its closing parenthesis at column 45, and `B()` adds no second
    // message.
    expect_messages(Derive::Serialize, {
        {R"(#[zelto(untagged, tag = "t")] enum E { A })", {{both, "1:9-1:9"}, {both, "1:19-1:19"}}},
        // Separate attributes behave as one list.
        {R"(#[zelto(untagged)] #[zelto(tag = "t")] #[zelto(content = "c")] enum E { A })",
         {{all_three, "1:9-1:9"}, {all_three, "1:28-1:28"}, {all_three, "1:48-1:48"}}},
        {R"(#[zelto(content = "c")] enum E { A })",
         {{"#[zelto(tag = \"...\", content = \"...\")] must be used together", "1:9-1:9"}}},
        {R"(#[zelto(untagged, content = "c")] enum E { A })",
         {{"untagged enum cannot have #[zelto(content = \"...\")]", "1:9-1:9"},
          {"untagged enum cannot have #[zelto(content = \"...\")]", "1:19-1:19"}}},
        // Only the first tuple variant, zero fields included, at the whole variant.
        {R"(#[zelto(tag = "t")] enum E { N(u8), A(u8, u8), B() })",
         {{"#[zelto(tag = \"...\")] cannot be used with tuple variants", "1:37-1:45"}}},
    });
    // Neither keyword wins a conflict: the record falls back to external tagging, so code that
    // reads it still finds a definite style.
    auto conflicted = build_model(R"(#[zelto(untagged, tag = "t")] enum E { A })");
    EXPECT_TRUE(conflicted->container().tag_style().is_external());
}

// One source for each style that a keyword can select, then a refused keyword that selects none.
TEST(ContainerAttrs, TagStyles) {
    auto internal = build_model(R"(#[zelto(tag = "t")] struct S { a: u8 })");
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run
    // when the style is another one.
    ASSERT_TRUE(internal->container().tag_style().internal());
    EXPECT_EQ(internal->container().tag_style().internal()->tag, "t");

    auto adjacent = build_model(R"(#[zelto(tag = "t", content = "c")] enum E { A })");
    const TagStyle::Adjacent* a = adjacent->container().tag_style().adjacent();
    // Ends the test before `a` is dereferenced if the style is not adjacent.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tag, "t");
    EXPECT_EQ(a->content, "c");

    EXPECT_TRUE(build_model("#[zelto(untagged)] enum E { A }")->container().tag_style().is_untagged());
    // The misplaced keyword leaves the struct externally tagged.
    auto misplaced = build_model(R"(#[zelto(tag = "t")] struct S(u8);)");
    EXPECT_TRUE(misplaced->container().tag_style().is_external());
}

// Setting both roles is reported at both keywords. A role on something other than an enum is
// reported at the `struct` or `union` keyword instead, columns 28 and 30 here, unlike the
// placement errors above, which point into the attribute.
TEST(ContainerAttrs, IdentifierRoles) {
    const char* both = "#[zelto(field_identifier)] and #[zelto(variant_identifier)] cannot both be set";
    expect_messages(Derive::Serialize, {
        {"#[zelto(field_identifier, variant_identifier)] enum E { A }",
         {{both, "1:9-1:9"}, {both, "1:27-1:27"}}},
        {"#[zelto(field_identifier)] struct S;",
         {{"#[zelto(field_identifier)] can only be used on an enum", "1:28-1:28"}}},
        {"#[zelto(variant_identifier)] union U { a: u8 }",
         {{"#[zelto(variant_identifier)] can only be used on an enum", "1:30-1:30"},
          {"Zelto does not support derive for unions", "1:1-1:46"}}},
    });
    EXPECT_EQ(build_model("#[zelto(variant_identifier)] enum E { A }")->container().identifier_role(),
              IdentifierRole::VariantIdentifier);
    EXPECT_EQ(build_model("#[zelto(field_identifier)] enum E { A }")->container().identifier_role(),
              IdentifierRole::FieldIdentifier);
    // With both flags set the role is neither of the two, whichever came first.
    EXPECT_EQ(build_model("#[zelto(field_identifier, variant_identifier)] enum E { A }")
                  ->container()
                  .identifier_role(),
              IdentifierRole::NotIdentifier);
}

TEST(ContainerAttrs, RenameRuleTexts) {
    // The text names `rename_all` in all cases below, also where the source wrote
    // `rename_all_fields` or gave the rule for one side only.
    const zelto::syntax::String bad = "unknown rename rule `rename_all = \"bad\"`, expected one of \"lowercase\", "
                            "\"UPPERCASE\", \"PascalCase\", \"camelCase\", \"snake_case\", "
                            "\"SCREAMING_SNAKE_CASE\", \"kebab-case\", \"SCREAMING-KEBAB-CASE\"";
    // The plain form sets the serialize and the deserialize side together. A bad rule in it is
    // still reported once, but a repeated keyword is reported twice at the same column, once for
    // each side. In the form with parentheses each side has its own literal, so two bad rules give
    // two messages at columns 32 and 53.
    expect_messages(Derive::Serialize, {
        {R"(#[zelto(rename_all = "bad")] struct S;)", {{bad, "1:22-1:22"}}},
        {R"(#[zelto(rename_all(serialize = "bad", deserialize = "bad"))] struct S;)",
         {{bad, "1:32-1:32"}, {bad, "1:53-1:53"}}},
        {R"(#[zelto(rename_all_fields(deserialize = "bad"))] enum E { A })", {{bad, "1:41-1:41"}}},
        {R"(#[zelto(rename_all = "camelCase", rename_all = "snake_case")] struct S;)",
         {{"duplicate zelto attribute `rename_all`", "1:35-1:35"},
          {"duplicate zelto attribute `rename_all`", "1:35-1:35"}}},
    });
    // The bad rule in the second attribute does not disturb the first value, which stays on both
    // sides.
    auto kept = build_model(R"(#[zelto(rename_all = "camelCase")] #[zelto(rename_all = "bad")] struct S;)");
    EXPECT_EQ(kept->container().rename_all_cases(),
              (CaseRulePair{CaseRule::CamelCase, CaseRule::CamelCase}));
    // A rule given for serialize alone leaves the deserialize side at Unchanged.
    auto one_side = build_model(R"(#[zelto(rename_all_fields(serialize = "UPPERCASE"))] enum E { A })");
    EXPECT_EQ(one_side->container().rename_all_fields_cases(),
              (CaseRulePair{CaseRule::Uppercase, CaseRule::Unchanged}));
}

TEST(ContainerAttrs, ListErrorsEndOnlyTheirList) {
    // In the first case the `6` of the second attribute is at column 43, so its message shows that
    // the second list was read. Had reading gone on after `typo`, the `5` at column 21 would have
    // drawn a message too.
    expect_messages(Derive::Serialize, {
        // `tag` after the unknown keyword is never read; the later attribute is.
        {R"(#[zelto(typo, tag = 5)] #[zelto(content = 6)] enum E { A })",
         {{"unknown zelto container attribute `typo`", "1:9-1:9"},
          {"expected zelto content attribute to be a string: `content = \"...\"`", "1:43-1:43"}}},
        // The printed path loses its spaces.
        {"#[zelto(a :: b)] struct S;", {{"unknown zelto container attribute `a::b`", "1:9-1:14"}}},
    });
    // A flag followed by a value: set, and the list reader fails on the value.
    auto flag = build_model(R"(#[zelto(transparent = "x", deny_unknown_fields)] struct S(u8);)");
    EXPECT_TRUE(flag->container().transparent());
    // This keyword stands after the failing value in the same list, so it is not reached.
    EXPECT_FALSE(flag->container().deny_unknown_fields());
    EXPECT_EQ(flag->messages().size(), 1u);
    // A bare `zelto` is the library's error; an empty list is nothing.
    EXPECT_EQ(build_model("#[zelto] struct S;")->messages().size(), 1u);
    // An empty list must not even set the error flag.
    EXPECT_FALSE(build_model("#[zelto()] struct S;")->error);
}

// One struct carries many keywords over several attributes, so this also checks that separate
// lists fill one record and that one-sided forms leave the other side alone.
TEST(ContainerAttrs, RecordHoldsWhatTheKeywordsSay) {
    auto built = build_model(R"(
        #[zelto(rename(serialize = "a"), remote = "Self", crate = "my::zelto", expecting = "an S")]
        #[zelto(from = "u8", into = "u16", bound(deserialize = "T: X"), deny_unknown_fields)]
        #[non_exhaustive] #[repr(C, packed(2))]
        struct S<T> { t: T })");
    // The message after `<<` is evaluated only on failure, so front() is not called on an empty
    // list when the build succeeds.
    ASSERT_FALSE(built->error) << built->messages().front();
    const ContainerAttrs& a = built->container();
    // Only the serialize name was given. The deserialize name falls back to the type's own, `S`,
    // and the explicit flags tell a given name from a fallback that might have the same text.
    EXPECT_EQ(a.wire_names().ser_name().text, "a");
    EXPECT_EQ(a.wire_names().de_name().text, "S");
    EXPECT_TRUE(a.wire_names().ser_explicit());
    EXPECT_FALSE(a.wire_names().de_explicit());
    EXPECT_TRUE(a.wire_names().de_aliases().empty());
    // `Self` has been replaced by the type's name, without its `<T>`.
    EXPECT_EQ(compact_text(a.remote()), "S");
    EXPECT_EQ(compact_text(a.crate_path()), "my::zelto");
    EXPECT_EQ(a.expecting(), "an S");
    ASSERT_TRUE(a.from_type() && a.into_type());
    // `from` and `try_from` are recorded apart: setting the first leaves the second empty.
    EXPECT_FALSE(a.try_from_type());
    // Only the deserialize side was written, so the serialize bound is unset, which differs from
    // an empty list. `T: X` counts as one predicate.
    EXPECT_FALSE(a.serialize_bound());
    ASSERT_TRUE(a.deserialize_bound());
    EXPECT_EQ(a.deserialize_bound()->size(), 1u);
    EXPECT_TRUE(a.deny_unknown_fields());
    // This and the next value come from plain Rust attributes outside the `zelto` lists. `packed`
    // is found although it follows `C` and has an argument.
    EXPECT_TRUE(a.non_exhaustive());
    EXPECT_TRUE(a.repr_packed());
    EXPECT_TRUE(a.default_policy().is_absent());
}

// Single facts about the record that need no message check, among them what is kept after a
// problem was recorded.
TEST(ContainerAttrs, SmallFacts) {
    // `remote = "Self"` is the type itself; other paths stay as parsed.
    EXPECT_EQ(compact_text(build_model(R"(#[zelto(remote = "Self::X")] struct S;)")->container().remote()),
              "Self::X");
    EXPECT_EQ(compact_text(build_model(R"(#[zelto(remote = "::Self")] struct S;)")->container().remote()),
              "::Self");
    // Other `repr` arguments must not count as packed, and `non_exhaustive` counts only without
    // arguments.
    EXPECT_FALSE(build_model("#[repr(transparent)] struct S;")->container().repr_packed());
    EXPECT_FALSE(build_model("#[repr(align(8))] struct S;")->container().repr_packed());
    EXPECT_FALSE(build_model("#[non_exhaustive(x)] struct S;")->container().non_exhaustive());
    // `S()` and `S {}` have no fields but do have a field list, so `default` is kept for them;
    // `struct S;` is the form refused above.
    EXPECT_TRUE(build_model("#[zelto(default)] struct S();")->container().default_policy().uses_default_trait());
    EXPECT_TRUE(build_model("#[zelto(default)] struct S {}")->container().default_policy().uses_default_trait());
    // After a recorded problem the record stays consistent with the first value.
    auto twice = build_model(R"(#[zelto(default, default = "make")] struct S { a: u8 })");
    // The repeated keyword brought a path, yet the policy stays with the default trait set by the
    // first one.
    EXPECT_TRUE(twice->container().default_policy().uses_default_trait());
    auto tuple_variant = build_model(R"(#[zelto(tag = "t")] enum E { A(u8, u8) })");
    // The tuple variant is an error, but the style remains internal. Compare `untagged` with
    // `tag`, where the record goes back to external.
    EXPECT_TRUE(tuple_variant->container().tag_style().internal());
    auto fields_on_struct = build_model(R"(#[zelto(rename_all_fields = "camelCase")] struct S { a: u8 })");
    // The keyword is refused on a struct, so its otherwise valid rule must not reach the record.
    EXPECT_EQ(fields_on_struct->container().rename_all_fields_cases(), CaseRulePair{});
    auto call = build_model(R"(#[zelto(default = "make")] struct S { a: u8 })");
    // A path selects a function to call, a different policy from the default trait of the bare
    // keyword.
    ASSERT_TRUE(call->container().default_policy().call_path());
    // `bound = ""` is an empty list on both sides; a refused one too.
    for (const char* source : {R"(#[zelto(bound = "")] struct S;)", R"(#[zelto(bound = "T")] struct S;)"}) {
        auto bound = build_model(source);
        // Both sides must be set and yet empty, unlike the unset side in the test before. A
        // failure here ends the whole test, so `source` is printed to tell which of the two inputs
        // it was.
        ASSERT_TRUE(bound->container().serialize_bound() && bound->container().deserialize_bound()) << source;
        EXPECT_TRUE(bound->container().serialize_bound()->empty());
        EXPECT_TRUE(bound->container().deserialize_bound()->empty());
    }
}
