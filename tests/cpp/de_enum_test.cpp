// Enum bodies: the variant identifier and VARIANTS, the split at the first
// untagged variant, the edge forms of each tagging style (among them the
// reads of an adjacently tagged enum whose content is absent), the stop of
// an internally tagged tuple variant, and the locations of the variant reads.
#include <gtest/gtest.h>

#include "de/enum_.hpp"
#include "de/params.hpp"
#include "de_expansion.hpp"
#include "internals/ast.hpp"
#include "support/model_build.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

// A FragmentCase gives a description, a derive input, texts that have to occur in the expansion
// and, where needed, texts that must not. The tables below all feed the one TEST_P and differ in
// their prefix, which has to be unique within the suite. A fragment pins only what its case is
// about, so the rest of the expansion may change without touching it.
class DeEnumBody : public DeFragmentTable {};

TEST_P(DeEnumBody, Holds) { expect_fragments(GetParam()); }

// Identifiers are numbered by declaration, wire indices by the kept variants. With Beta skipped,
// index 0 maps to `__field0`, index 1 to `__field2`, and the range text says `i < 2`. A kept
// `other` variant answers under its own index and also takes the `_` arm, which makes the errors
// for unknown names and indices disappear; on a skipped variant the mark does nothing. Names are
// sorted within one variant but not across variants: `a, m, z` for X, then `Y, b`, where the
// capital sorts first.
INSTANTIATE_TEST_SUITE_P(
    VariantNames, DeEnumBody,
    testing::Values(
        FragmentCase{"identifiers count every variant, indices and the index text only the kept ones",
                     R"(enum E { Alpha, #[zelto(skip_deserializing)] Beta, Gamma })",
                     {"enum __Field { __field0, __field2, }",
                      R"(0u64 => _zelto::__private229::Ok(__Field::__field0),
                         1u64 => _zelto::__private229::Ok(__Field::__field2),
                         _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(
                             _zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),)",
                      R"(const VARIANTS: &'static [&'static str] = &["Alpha", "Gamma"];)",
                      "_zelto::__private229::Ok((__Field::__field0, __variant)) =>",
                      "_zelto::__private229::Ok((__Field::__field2, __variant)) =>"},
                     {"__field1", R"("Beta")"}},
        FragmentCase{"other takes every unknown name and index, and keeps its own names in VARIANTS",
                     R"(enum E { Alpha, #[zelto(skip_deserializing)] Beta, #[zelto(other)] Gamma })",
                     {"1u64 => _zelto::__private229::Ok(__Field::__field2), _ => _zelto::__private229::Ok(__Field::__field2),",
                      R"("Gamma" => _zelto::__private229::Ok(__Field::__field2),
                         _ => { _zelto::__private229::Ok(__Field::__field2) })",
                      R"(const VARIANTS: &'static [&'static str] = &["Alpha", "Gamma"];)"},
                     {"unknown_variant", "invalid_value", "from_utf8_lossy"}},
        FragmentCase{"a skipped variant marked other is no fallthrough",
                     R"(enum E { A, #[zelto(other, skip_deserializing)] B })",
                     {"_zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))",
                      R"(const VARIANTS: &'static [&'static str] = &["A"];)"},
                     {"__field1"}},
        FragmentCase{"each variant's names in text order, variants in declaration order",
                     R"(enum E { #[zelto(rename = "m", alias = "z", alias = "a")] X, #[zelto(alias = "b")] Y })",
                     {R"(const VARIANTS: &'static [&'static str] = &["a", "m", "z", "Y", "b"];)",
                      R"("a" => _zelto::__private229::Ok(__Field::__field0),
                         "m" => _zelto::__private229::Ok(__Field::__field0),
                         "z" => _zelto::__private229::Ok(__Field::__field0),
                         "Y" => _zelto::__private229::Ok(__Field::__field1),
                         "b" => _zelto::__private229::Ok(__Field::__field1),)"}},
        FragmentCase{"the container's expecting text never reaches the variant identifier",
                     R"(#[zelto(expecting = "a shape", rename = "W")] enum E { A })",
                     {R"(write_str(__formatter, "variant identifier"))", R"(write_str(__formatter, "a shape"))",
                      R"(_zelto::Deserializer::deserialize_enum(__deserializer, "W", VARIANTS,)"}}));

// The input is buffered and the tagged part runs in a closure that is called on the spot. Its `?`
// and `return` thus leave the closure only, and a failure moves on to the untagged variants
// instead of ending the function. The attempts read the buffer by reference, so the next one finds
// it intact. This holds even if no tagged variant is left: VARIANTS is then empty and the first
// attempt cannot succeed. An untagged container buffers a second time inside that first attempt.
INSTANTIATE_TEST_SUITE_P(
    Split, DeEnumBody,
    testing::Values(
        FragmentCase{"without an untagged variant nothing is buffered",
                     R"(enum E { A, B(u8) })",
                     {"_zelto::Deserializer::deserialize_enum("},
                     {"ContentVisitor", "ContentRefDeserializer", "__ok"}},
        FragmentCase{"an untagged first variant leaves an empty tagged body, still tried first",
                     R"(enum E { #[zelto(untagged)] A(u8) })",
                     {R"(let __deserializer = _zelto::__private229::de::ContentRefDeserializer::<__D::Error>::new(&__content);
                         if let _zelto::__private229::Result::<_, __D::Error>::Ok(__ok) = (|| {)",
                      "|(__impossible, _)| match __impossible {}",
                      "const VARIANTS: &'static [&'static str] = &[];",
                      R"(}) () { return _zelto::__private229::Ok(__ok); }
                         if let _zelto::__private229::Ok(__ok) = _zelto::__private229::Result::map(
                             <u8 as _zelto::Deserialize>::deserialize(__deserializer), E::A))"}},
        FragmentCase{"an internally tagged part reads the buffer; the untagged failure text ends the body",
                     R"(#[zelto(tag = "t")] enum E { A, #[zelto(untagged)] B(u8) })",
                     {R"(= (|| {)",
                      R"(_zelto::__private229::de::TaggedContentVisitor::<__Field>::new("t", "internally tagged enum E"))?;)",
                      R"(_zelto::__private229::Err(_zelto::de::Error::custom("data did not match any variant of untagged enum E")))"}},
        FragmentCase{"an untagged container with untagged variants buffers again inside its first attempt",
                     R"(#[zelto(untagged)] enum E { A(u8), #[zelto(untagged)] B(u8) })",
                     {R"((|| {
                           let __content = _zelto::de::DeserializeSeed::deserialize(
                               _zelto::__private229::de::ContentVisitor::new(), __deserializer)?;)"}},
        FragmentCase{"other on an untagged variant has no effect",
                     R"(enum E { A, #[zelto(untagged, other)] B })",
                     {R"(const VARIANTS: &'static [&'static str] = &["A"];)",
                      "_zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))",
                      R"(_zelto::__private229::de::UntaggedUnitVisitor::new("E", "B"))"},
                     {"__field1"}}));

// A unit variant has no field whose type could be read, so the wrapper holds `()` and the closure
// ignores it: `|__wrap| E::V`. The data is then read with newtype_variant, and unit_variant is not
// called. For an empty enum `__Field` has no values, which is what lets Rust accept a `match`
// without arms.
INSTANTIATE_TEST_SUITE_P(
    Externally, DeEnumBody,
    testing::Values(
        FragmentCase{"a unit variant with deserialize_with reads a wrapper over () as a newtype variant",
                     R"(enum E { #[zelto(deserialize_with = "f")] V })",
                     {"value: (),",
                      "_zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::<"
                      "__DeserializeWith<'de>>(__variant), |__wrap| E::V)"},
                     {"unit_variant"}},
        FragmentCase{"an empty enum has no variant to match",
                     R"(enum E {})",
                     {"enum __Field {}", "|(__impossible, _)| match __impossible {}"},
                     {"_zelto::de::EnumAccess::variant(__data)"}}));

// Two names are in play: `x` is what the tag has to say, while the unit visitor is given
// `r#match`. The tag is separated from the rest first, and the remaining content is then read
// through a ContentDeserializer according to `__tag`. With all variants skipped that order stays,
// and `match __tag {}` is valid because `__Field` is empty. A container's `expecting` text
// replaces the default text for the tag as well as for struct variants.
INSTANTIATE_TEST_SUITE_P(
    Internally, DeEnumBody,
    testing::Values(
        FragmentCase{"a unit variant is checked under its name as written, not its wire name",
                     R"(#[zelto(tag = "t")] enum E { #[zelto(rename = "x")] r#match })",
                     {R"(_zelto::__private229::de::InternallyTaggedUnitVisitor::new("E", "r#match"))?;
                         _zelto::__private229::Ok(E::r#match))",
                      R"(const VARIANTS: &'static [&'static str] = &["x"];)"}},
        FragmentCase{"every variant skipped: the tag is still read, and matched by no arm",
                     R"(#[zelto(tag = "t")] enum E { #[zelto(skip_deserializing)] A })",
                     {R"(TaggedContentVisitor::<__Field>::new("t", "internally tagged enum E"))?;
                         let __deserializer = _zelto::__private229::de::ContentDeserializer::<__D::Error>::new(__content);
                         match __tag {})"}},
        FragmentCase{"the container's expecting text reads the tag and the struct variants",
                     R"(#[zelto(tag = "t", expecting = "a message")] enum E { S { a: u8 } })",
                     {R"(TaggedContentVisitor::<__Field>::new("t", "a message"))?;)",
                      R"(write_str(__formatter, "a message"))",
                      R"(&"a message"))"},
                     {"internally tagged enum E", "struct variant E::S"}}));

// Without `c` a unit variant succeeds, a plain newtype variant maps the missing_field helper's
// result into itself, and tuple and struct variants fail. The `_` arm appears only when arms and
// armless variants mix: A with B(u8) needs none, A with S { x } gets one, and P with S collapses
// to the bare error with no match. deserialize_with on the variant sends it to `_`, whereas on the
// field it gets an arm that yields the error. Neither that arm nor a skipped field needs `T:
// Deserialize`, so the bound is absent.
INSTANTIATE_TEST_SUITE_P(
    AdjacentlyContentAbsent, DeEnumBody,
    testing::Values(
        FragmentCase{"unit and plain newtype variants read without their content",
                     R"(#[zelto(tag = "t", content = "c")] enum E { A, B(u8) })",
                     {R"(_zelto::__private229::None => match __field {
                           __Field::__field0 => _zelto::__private229::Ok(E::A),
                           __Field::__field1 => _zelto::__private229::de::missing_field("c").map(E::B),
                         } })"},
                     {R"(_ => _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field("c")))"}},
        FragmentCase{"a struct variant falls through to the missing content",
                     R"(#[zelto(tag = "t", content = "c")] enum E { A, S { x: u8 } })",
                     {R"(_zelto::__private229::None => match __field {
                           __Field::__field0 => _zelto::__private229::Ok(E::A),
                           _ => _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field("c"))
                         } })"}},
        FragmentCase{"with only tuple and struct variants the missing content is the error alone",
                     R"(#[zelto(tag = "t", content = "c")] enum E { P(u8, u8), S { x: u8 } })",
                     {R"(_zelto::__private229::None => _zelto::__private229::Err(
                           <__A::Error as _zelto::de::Error>::missing_field("c")) })"},
                     {"match __field"}},
        FragmentCase{"a newtype variant with its own deserialize_with falls through",
                     R"(#[zelto(tag = "t", content = "c")] enum E { #[zelto(deserialize_with = "f")] N(u8), U })",
                     {R"(match __field {
                           __Field::__field1 => _zelto::__private229::Ok(E::U),
                           _ => _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field("c"))
                         })"},
                     {R"(missing_field("c").map)"}},
        FragmentCase{"a newtype variant whose field is skipped takes that field's missing value",
                     R"(#[zelto(tag = "t", content = "c")]
                        enum E<T> { V(#[zelto(skip_deserializing)] T), W(#[zelto(skip_deserializing, default = "make")] u8) })",
                     {R"(match __field {
                           __Field::__field0 => _zelto::__private229::Ok(E::V(_zelto::__private229::Default::default())),
                           __Field::__field1 => _zelto::__private229::Ok(E::W(make())),
                         })",
                      "where T: _zelto::__private229::Default"},
                     {R"(missing_field("c").map)", "T: _zelto::Deserialize"}},
        FragmentCase{"a newtype variant whose field has deserialize_with fails without reading its type",
                     R"(#[zelto(tag = "t", content = "c")] enum E<T> { V(#[zelto(deserialize_with = "f")] T) })",
                     {R"(match __field {
                           __Field::__field0 => _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::missing_field("c")),
                         })"},
                     {R"(missing_field("c").map)", "T: _zelto::Deserialize"}},
        FragmentCase{"a skipped variant has no arm and keeps the later numbers",
                     R"(#[zelto(tag = "t", content = "c")] enum E { #[zelto(skip_deserializing)] A, B })",
                     {R"(match self.variant {
                           __Field::__field1 => match _zelto::Deserializer::deserialize_any()",
                      "match __field { __Field::__field1 => _zelto::__private229::Ok(E::B), }"},
                     {"__field0"}}));

// The tag may come after the content, so the code has one path for either order, and both must
// compile when no variant is kept: the matches then have no arms. By default a loop steps over
// foreign keys, reading the value under each as IgnoredAny before it continues, so that the map
// stands at the next key. deny_unknown_fields uses a visitor for just `t` and `c` and needs no
// loop. In the last case three texts stay apart: `E` goes to the tag's seed, `W` to
// deserialize_struct and `x` to the expecting message.
INSTANTIATE_TEST_SUITE_P(
    Adjacently, DeEnumBody,
    testing::Values(
        FragmentCase{"every variant skipped: no seed arm, and the content-first tag is matched by no arm",
                     R"(#[zelto(tag = "t", content = "c")] enum E { #[zelto(skip_deserializing)] A })",
                     {"match self.variant {}",
                      R"(_zelto::__private229::Some(_zelto::__private229::de::TagOrContentField::Tag) => {
                           match _zelto::de::MapAccess::next_value_seed(
                               &mut __map,
                               _zelto::__private229::de::AdjacentlyTaggedEnumVariantSeed::<__Field> {
                                   enum_name: "E", variants: VARIANTS, fields_enum: _zelto::__private229::PhantomData
                               })? {}
                         })"},
                     {"let __seed"}},
        FragmentCase{"deny_unknown_fields reads each relevant key with the two-key seed, no loop",
                     R"(#[zelto(tag = "t", content = "c", deny_unknown_fields)] enum E { A })",
                     {R"(match _zelto::de::MapAccess::next_key_seed(
                           &mut __map, _zelto::__private229::de::TagOrContentFieldVisitor { tag: "t", content: "c", })? {)"},
                     {"__rk", "TagContentOtherFieldVisitor", "IgnoredAny"}},
        FragmentCase{"unknown keys are stepped over with their values",
                     R"(#[zelto(tag = "t", content = "c")] enum E { A })",
                     {R"(while let _zelto::__private229::Some(__k) = _zelto::de::MapAccess::next_key_seed(
                           &mut __map, _zelto::__private229::de::TagContentOtherFieldVisitor { tag: "t", content: "c", })?)",
                      R"(_zelto::__private229::de::TagContentOtherField::Other => {
                           let _ = _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?;
                           continue;
                         },)"},
                     {"TagOrContentFieldVisitor {"}},
        FragmentCase{"expecting and rename: the tag's seed keeps the Rust name, the struct read the wire name",
                     R"(#[zelto(tag = "t", content = "c", expecting = "x", rename = "W")] enum E { A })",
                     {R"(write_str(__formatter, "x"))", R"(enum_name: "E",)",
                      R"(const FIELDS: &'static [&'static str] = &["t", "c"];
                         _zelto::Deserializer::deserialize_struct(__deserializer, "W", FIELDS,)"},
                     {"adjacently tagged enum"}}));

// The variants are tried one after the other, and the failure at the end is reached when none
// matched. With all variants skipped it follows the buffering directly, so the input is still
// consumed before the error. Renaming has no effect on these texts: the visitor gets `E` and
// `Null`, and neither `W` nor `n` shows up in the expansion.
INSTANTIATE_TEST_SUITE_P(
    Untagged, DeEnumBody,
    testing::Values(
        FragmentCase{"the container's expecting text is the whole failure message",
                     R"(#[zelto(untagged, expecting = "a value")] enum E { A })",
                     {R"(_zelto::__private229::Err(_zelto::de::Error::custom("a value")))"},
                     {"data did not match"}},
        FragmentCase{"every variant skipped: buffered, then the failure",
                     R"(#[zelto(untagged)] enum E { #[zelto(skip_deserializing)] A })",
                     {R"(::new(&__content);
                         _zelto::__private229::Err(_zelto::de::Error::custom("data did not match any variant of untagged enum E")))"},
                     {"if let"}},
        FragmentCase{"a unit variant is tried under its name as written; the failure names the Rust type",
                     R"(#[zelto(untagged, rename = "W")] enum E { #[zelto(rename = "n")] Null })",
                     {R"(_zelto::__private229::de::UntaggedUnitVisitor::new("E", "Null"))",
                      R"(custom("data did not match any variant of untagged enum E"))"},
                     {R"("n")", R"("W")"}}));

TEST(DeEnumStops, InternallyTaggedTupleVariant) {
    // The attribute reader refuses the tuple variant; the model still holds it.
    BuiltModel built(R"(#[zelto(tag = "t")] enum E { A(u8, u8) })", internals::DeriveKind::Deserialize);
    // The test needs both: the error shows that the attribute check refused the input, and the
    // model is dereferenced right after.
    ASSERT_TRUE(built.error && built.model);
    de::DeParams params = de::DeParams::build(*built.model);
    // The generator is called directly, past that error. It relies on the earlier check and stops
    // rather than producing a body for such a variant.
    EXPECT_EQ(stop_message([&] {
                  de::gen_enum_deserializer(params, built.model->body.as_enum()->variants, built.model->attrs);
              }),
              "internal error: entered unreachable code: checked in zelto_derive_internals");
}

// The index arguments count occurrences in the whole expansion, from zero. Generated code that
// gains or loses such a token earlier on shifts them, so a change there means recounting here. The
// positions matter to users because the Rust compiler shows its errors at them.
TEST(DeEnumBody, Locations) {
    // A read of one field through its type points at that field.
    DeExpansion external = de_expansion(R"(enum E {
    V(u8),
})");
    EXPECT_EQ(position_of_token(external, "newtype_variant"), "2:7");
    EXPECT_EQ(position_of_token(external, "VariantAccess"), "2:7");
    // The second `__variant` is the argument of the read; the first is bound by the match arm's
    // pattern. It stays at the call site although the call around it is at the field.
    EXPECT_EQ(position_of_token(external, "__variant", 1), "0:0");
    // Nothing renames the variant, so its wire name is taken from the identifier and sits there,
    // in column 5.
    EXPECT_EQ(position_of_token(external, "\"V\""), "2:5");

    DeExpansion untagged = de_expansion(R"(#[zelto(untagged)]
enum E {
    V(u8),
})");
    // The first `as` is the runtime alias's.
    EXPECT_EQ(position_of_token(untagged, "as", 1), "3:7");
    // Together with the `as` above this belongs to `<u8 as _zelto::Deserialize>`, which sits at
    // the field's type in column 7.
    EXPECT_EQ(position_of_token(untagged, "Deserialize", 1), "3:7");
    EXPECT_EQ(position_of_token(untagged, "__deserializer", 3), "0:0");
    // The failure text belongs to no single variant, so it is at the call site.
    EXPECT_EQ(position_of_token(untagged, "\"data did not match any variant of untagged enum E\""), "0:0");

    // A user's function is called with its parentheses at the path; the
    // argument stays at the call site.
    DeExpansion with = de_expansion(R"(#[zelto(untagged)]
enum E {
    #[zelto(deserialize_with = "f")] V(u8),
    W(#[zelto(deserialize_with = "g")] u8),
})");
    // position_after_token looks at the token behind the name, here the opening parenthesis of the
    // call. f is set on a variant and g on a field, and each call points at its own path.
    EXPECT_EQ(position_after_token(with, "f"), "3:32");
    EXPECT_EQ(position_after_token(with, "g"), "4:34");
    // Earlier occurrences are the function's parameter, the buffering read and the `let` that
    // shadows it, so 3 and 4 are what f and g are handed.
    EXPECT_EQ(position_of_token(with, "__deserializer", 3), "0:0");
    EXPECT_EQ(position_of_token(with, "__deserializer", 4), "0:0");
    DeExpansion internal = de_expansion(R"(#[zelto(tag = "t")]
enum E {
    #[zelto(deserialize_with = "f")] V { a: u8 },
})");
    // Here the function reads a struct variant as a whole, and its parenthesis is again at the
    // path.
    EXPECT_EQ(position_after_token(internal, "f"), "3:32");

    // The absent content of a newtype variant is that variant's.
    DeExpansion adjacent = de_expansion(R"(#[zelto(tag = "t", content = "c")]
enum E {
    B(u8),
})");
    // Column 5 is the variant B and not its field type in column 7, in contrast to the
    // newtype_variant read above.
    EXPECT_EQ(position_of_token(adjacent, "missing_field"), "3:5");
    EXPECT_EQ(position_of_token(adjacent, "\"t\""), "0:0");
    EXPECT_EQ(position_of_token(adjacent, "\"E\"", 1), "0:0");
    EXPECT_EQ(position_of_token(adjacent, "\"E\"", 2), "2:6");
}

}  // namespace
}  // namespace zelto::test
