// Identifiers: the `__Field` enum of a braced struct in its three modes
// (ignore, capture for flatten, none under deny_unknown_fields), and the
// bodies of enums marked field_identifier or variant_identifier.
#include <gtest/gtest.h>

#include "de_expansion.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

// One test per row of the tables below, named by the instantiation prefix and the row's index,
// such as StructFields/DeFragmentTable.Holds/0, so a row inserted in the middle renumbers those
// after it. A row's fragments are searched in the entire expansion, not just in the identifier
// enum. Line breaks and indentation in the raw strings don't count, but a quoted literal inside
// them is a single token and has to match to the character. Tokens compare whole: __field1 would
// not match __field10.
TEST_P(DeFragmentTable, Holds) { expect_fragments(GetParam()); }

// The first row renames f to "b" and adds the alias "a": the arms come as "a", "b", and both build
// __field0. In the second, x, y, w and z are numbers 0 to 3; y and w get no wire index, so z is
// __field3 but answers to 1u64. With deny_unknown_fields and two fields the index error reads 0 <=
// i < 2. Under flatten a key without a field becomes __other, whose content may borrow from the
// input, hence the 'de on __Field. The char, unit and str methods share one fragment, which pins
// their order.
INSTANTIATE_TEST_SUITE_P(
    StructFields, DeFragmentTable,
    testing::Values(
        FragmentCase{"each accepted name has its own arms, in text order; one index arm",
                     R"(struct S { #[zelto(rename = "b", alias = "a")] f: u8 })",
                     {R"(match __value {
                           0u64 => _zelto::__private229::Ok(__Field::__field0),
                           _ => _zelto::__private229::Ok(__Field::__ignore),
                         })",
                      R"(match __value {
                           "a" => _zelto::__private229::Ok(__Field::__field0),
                           "b" => _zelto::__private229::Ok(__Field::__field0),
                           _ => { _zelto::__private229::Ok(__Field::__ignore) }
                         })",
                      R"(match __value {
                           b"a" => _zelto::__private229::Ok(__Field::__field0),
                           b"b" => _zelto::__private229::Ok(__Field::__field0),
                           _ => { _zelto::__private229::Ok(__Field::__ignore) }
                         })"},
                     {"|"}},
        FragmentCase{"identifiers count every field, wire indices only the keyed ones",
                     R"(struct S { x: u8, #[zelto(skip_deserializing)] y: u8, #[zelto(flatten, skip_deserializing)] w: M, z: u8 })",
                     {"enum __Field { __field0, __field3, __ignore, }",
                      R"(0u64 => _zelto::__private229::Ok(__Field::__field0),
                         1u64 => _zelto::__private229::Ok(__Field::__field3),
                         _ => _zelto::__private229::Ok(__Field::__ignore),)"},
                     {"__Field::__field1", "__Field::__field2"}},
        FragmentCase{"deny_unknown_fields: no catch-all, the unknown-field error, the lossy text of bytes",
                     R"(#[zelto(deny_unknown_fields)] struct S { a: u8, b: u8 })",
                     {"enum __Field { __field0, __field1, }",
                      R"(_ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(
                             _zelto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",)),)",
                      R"(_ => { _zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS)) })",
                      R"(_ => {
                           let __value = &_zelto::__private229::from_utf8_lossy(__value);
                           _zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS))
                         })"},
                     {"__ignore", "visit_borrowed_str"}},
        FragmentCase{"flatten: keys of every kind are captured as content, borrowed ones too",
                     R"(struct S { a: u8, #[zelto(flatten)] m: M })",
                     {"enum __Field<'de> { __field0, __other(_zelto::__private229::de::Content<'de>), }",
                      "impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor", "type Value = __Field<'de>;",
                      "impl<'de> _zelto::Deserialize<'de> for __Field<'de>",
                      R"(fn visit_bool<__E>(self, __value: bool) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         { _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Bool(__value))) })",
                      R"(fn visit_u64<__E>(self, __value: u64) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         { _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::U64(__value))) })",
                      R"(fn visit_char<__E>(self, __value: char) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         { _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Char(__value))) }
                         fn visit_unit<__E>(self) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         { _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Unit)) }
                         fn visit_str<__E>)",
                      R"(_ => {
                           let __value = _zelto::__private229::de::Content::String(_zelto::__private229::ToString::to_string(__value));
                           _zelto::__private229::Ok(__Field::__other(__value))
                         })",
                      R"(_ => {
                           let __value = _zelto::__private229::de::Content::ByteBuf(__value.to_vec());
                           _zelto::__private229::Ok(__Field::__other(__value))
                         })",
                      R"(fn visit_borrowed_str<__E>(self, __value: &'de str) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         {
                           match __value {
                             "a" => _zelto::__private229::Ok(__Field::__field0),
                             _ => {
                               let __value = _zelto::__private229::de::Content::Str(__value);
                               _zelto::__private229::Ok(__Field::__other(__value))
                             }
                           }
                         })",
                      R"(fn visit_borrowed_bytes<__E>(self, __value: &'de [u8]) -> _zelto::__private229::Result<Self::Value, __E>
                         where __E: _zelto::de::Error,
                         {
                           match __value {
                             b"a" => _zelto::__private229::Ok(__Field::__field0),
                             _ => {
                               let __value = _zelto::__private229::de::Content::Bytes(__value);
                               _zelto::__private229::Ok(__Field::__other(__value))
                             }
                           }
                         })"},
                     {"0u64", "from_utf8_lossy", "__ignore"}},
        FragmentCase{"flatten wins over deny_unknown_fields in the identifier",
                     R"(#[zelto(deny_unknown_fields)] struct S { #[zelto(flatten)] m: M })",
                     {"enum __Field<'de> { __other(_zelto::__private229::de::Content<'de>), }"},
                     {"unknown_field"}},
        FragmentCase{"a struct's expecting text never reaches the field visitor",
                     R"(#[zelto(expecting = "a thing")] struct S { a: u8 })",
                     {R"(type Value = __Field;
                         fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                           _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                         })"}},
        FragmentCase{"a raw field name is matched without its r#",
                     R"(struct S { r#type: u8 })",
                     {R"("type" => _zelto::__private229::Ok(__Field::__field0),)",
                      R"(const FIELDS: &'static [&'static str] = &["type"];)"}}));

// For the empty enum the upper bound is 0 and only the wildcard arms remain. In the expecting row
// FIELDS has three names, A, its alias b, and C, but the bound is 2: indices count variants, not
// names. C keeps index 1 despite skip_deserializing, unlike a skipped struct field. The variant
// marked other is reached through the wildcard for names and indices alike, so "Rest" must not
// turn up as a string. With a &'static str payload the visitor is implemented for 'static, and the
// absent 'de is searched as an apostrophe followed by de.
INSTANTIATE_TEST_SUITE_P(
    Containers, DeFragmentTable,
    testing::Values(
        FragmentCase{"no variants: an empty name table, every name and index an error",
                     R"(#[zelto(variant_identifier)] enum E {})",
                     {R"(const VARIANTS: &'static [&'static str] = &[];)",
                      R"(match __value { _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(
                             _zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)), })",
                      R"(match __value { _ => { _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS)) } })"}},
        FragmentCase{"a field identifier without fallthrough names FIELDS; expecting replaces its text",
                     R"(#[zelto(field_identifier, expecting = "a key")] enum K { #[zelto(alias = "b")] A, #[zelto(skip_deserializing)] C })",
                     {R"(const FIELDS: &'static [&'static str] = &["A", "b", "C"];)",
                      R"(_zelto::__private229::Formatter::write_str(__formatter, "a key"))",
                      R"(0u64 => _zelto::__private229::Ok(K::A), 1u64 => _zelto::__private229::Ok(K::C),)",
                      R"(&"field index 0 <= i < 2",)"},
                     {"field identifier", "visit_borrowed_str"}},
        FragmentCase{"other on the last variant: no arm of its own, no name table",
                     R"(#[zelto(field_identifier)] enum K { A, #[zelto(other)] Rest })",
                     {R"(match __value { "A" => _zelto::__private229::Ok(K::A), _ => { _zelto::__private229::Ok(K::Rest) } })",
                      R"(_ => _zelto::__private229::Ok(K::Rest),)"},
                     {"\"Rest\"", "FIELDS", "from_utf8_lossy", "visit_borrowed_bytes"}},
        FragmentCase{"a static borrow set: the borrowed methods name 'static",
                     R"(#[zelto(field_identifier)] enum K { A, Other(&'static str) })",
                     {"impl _zelto::de::Visitor<'static> for __FieldVisitor",
                      "fn visit_borrowed_str<__E>(self, __value: &'static str)",
                      "fn visit_borrowed_bytes<__E>(self, __value: &'static [u8])",
                      "lifetime: _zelto::__private229::PhantomData<&'static ()>,"},
                     {"'de"}},
        FragmentCase{"a raw variant name: the string has no r#, the arm builds the raw variant",
                     R"(#[zelto(variant_identifier)] enum E { r#type })",
                     {R"("type" => _zelto::__private229::Ok(E::r#type),)",
                      R"(b"type" => _zelto::__private229::Ok(E::r#type),)"}}));

// Locations read line:column, both counted from 1 within the raw string, whose line breaks and
// indentation are therefore part of the expected values. Generated tokens carry 0:0. The lookup
// takes the first token, depth first, whose text matches exactly, quotes and prefix included, so
// "a", b"a" and the identifier a are three separate searches.
TEST(DeIdentifierLocations, NamesAtTheirSourceGeneratedTokensAtTheCallSite) {
    // Four spaces put # in column 5 of the second line; the literal "b" then starts in column 21
    // and the field name a in column 27.
    DeExpansion field = de_expansion(R"(struct S {
    #[zelto(alias = "b")] a: u8,
})");
    // The string of a name points at it: the field for its own name, the
    // literal for an alias; byte strings, indices and texts are generated.
    EXPECT_EQ(position_of_token(field, "\"a\""), "2:27");
    // An alias has no identifier of its own, so its string takes the place of the attribute
    // literal, not that of the field it belongs to.
    EXPECT_EQ(position_of_token(field, "\"b\""), "2:21");
    // Built from the same name as "a" above, yet without its location: only the plain string form
    // leads back to the source.
    EXPECT_EQ(position_of_token(field, "b\"a\""), "0:0");
    // The index arm's number comes from the field's position among the keyed fields, so no source
    // token corresponds to it.
    EXPECT_EQ(position_of_token(field, "0u64"), "0:0");
    // The generated enum's variant is named after a counter, not after the user's field a.
    EXPECT_EQ(position_of_token(field, "__field0"), "0:0");
    // The field visitor's fixed text; a struct's own expecting attribute would not change it, as
    // the StructFields table shows.
    EXPECT_EQ(position_of_token(field, "\"field identifier\""), "0:0");

    // The attribute fills the first line and the enum header the second, so A sits on the third
    // after four spaces, at 3:5. This output has a user identifier to find: where a struct's arms
    // build __Field variants, the arms here build K::A itself.
    DeExpansion container = de_expansion(R"(#[zelto(variant_identifier)]
enum K {
    A,
})");
    // The arms build the user's variant with its own identifier.
    EXPECT_EQ(position_of_token(container, "A"), "3:5");
    // Without a rename or alias the name comes from the identifier, so string and identifier
    // report the same place.
    EXPECT_EQ(position_of_token(container, "\"A\""), "3:5");
    // One variant gives the bound 1. The sentence is composed by the derive, so even with a count
    // taken from the enum it carries the call site's 0:0.
    EXPECT_EQ(position_of_token(container, "\"variant index 0 <= i < 1\""), "0:0");
}

}  // namespace
}  // namespace zelto::test
