// The braced-struct body: slots, key arms, catch-all arms, flatten,
// defaults, the sequence form, the four targets and the locations of the
// calls made for one field.
#include <gtest/gtest.h>

#include "de/params.hpp"
#include "de/struct_.hpp"
#include "de_expansion.hpp"
#include "internals/ast.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

using de::DeParams;
using de::StructDeTarget;
using internals::ContainerAttrs;
using internals::VariantModel;

// The table below is instantiated under the prefix Cases, so its tests run as Cases/DeStructBody.
// That keeps them apart from the plain TEST at the end of the file, which also uses the suite name
// DeStructBody but not this fixture. GoogleTest fails a suite whose tests use different fixture
// classes.
class DeStructBody : public DeFragmentTable {};

// The value of `__Visitor` for a type without generics, closing the call it
// is the last argument of.
syntax::String visitor_argument(const syntax::String& type) {
    // The type passed in is the one the visitor produces: `S` for a struct, but the enum `E`, not
    // `V`, for a variant. The trailing `})` matters: a fragment ending in this text also pins that
    // nothing follows the visitor in the call. A visitor that carries a lifetime or type parameter
    // is spelled differently, so this text does not fit it.
    return "__Visitor { marker: _zelto::__private229::PhantomData::<" + type +
           ">, lifetime: _zelto::__private229::PhantomData, })";
}

// One body serves the whole table. A row is its own test, so a failing row does not hide the
// result of the next one.
TEST_P(DeStructBody, Holds) { expect_fragments(GetParam()); }

// A row holds a description, the definition, the fragments its expansion must contain and, where
// given, those it must not contain. The last list is what catches a leftover. In `a, skipped b, c`
// the slots are `__field0` and `__field2`, because numbers follow the declaration and not the
// fields that are read; the row therefore also forbids `let mut __field1`. Fragments that span two
// statements pin their order, as with the container default bound before the first slot is taken.
// When adding a row, put text that would betray the wrong branch in the last list.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeStructBody,
    testing::Values(
        FragmentCase{"every field skipped: no slot, every key ignored, an empty FIELDS, no sequence read",
                     R"(struct S { #[zelto(skip_deserializing)] a: u8 })",
                     {"fn visit_seq<__A>(self, _: __A)",
                      R"(match __key {
                           _ => { let _ = _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?; }
                         })",
                      "const FIELDS: &'static [&'static str] = &[];"},
                     {"_zelto::__private229::Option<u8>"}},
        FragmentCase{"a skipped field keeps its number and is built from its missing value",
                     R"(struct S { a: u8, #[zelto(skip_deserializing)] b: u8, c: u8 })",
                     {"let mut __field2: _zelto::__private229::Option<u8> = _zelto::__private229::None;",
                      R"(const FIELDS: &'static [&'static str] = &["a", "c"];)",
                      "S { a: __field0, b: _zelto::__private229::Default::default(), c: __field2 }"},
                     {"let mut __field1", "__Field::__field1"}},
        FragmentCase{"an alias sorting first leads FIELDS; duplicate_field names the deserialize name",
                     R"(struct S { #[zelto(alias = "a")] z: u8 })",
                     {R"(const FIELDS: &'static [&'static str] = &["a", "z"];)",
                      R"(<__A::Error as _zelto::de::Error>::duplicate_field("z"))"},
                     {R"(duplicate_field("a"))"}},
        FragmentCase{"deny_unknown_fields: the key match has no catch-all arm",
                     R"(#[zelto(deny_unknown_fields)] struct S { a: u8 })",
                     {R"(match __key {
                           __Field::__field0 => {
                             if _zelto::__private229::Option::is_some(&__field0) {
                               return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field("a"));
                             }
                             __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::<u8>(&mut __map)?);
                           }
                         })"},
                     {"IgnoredAny", "__impossible"}},
        FragmentCase{"deny_unknown_fields with nothing to read: the key loop proves no key comes",
                     R"(#[zelto(deny_unknown_fields)] struct S {})",
                     {R"(_zelto::__private229::Option::map(_zelto::de::MapAccess::next_key::<__Field>(&mut __map)?,
                             |__impossible| match __impossible {});
                         _zelto::__private229::Ok(S {}))"},
                     {"while"}},
        FragmentCase{"flatten: the leftovers are collected and handed to the field, read as a map",
                     R"(struct S { a: u8, #[zelto(flatten)] m: M })",
                     {"let mut __collect = _zelto::__private229::Vec::<_zelto::__private229::Option<("
                      "_zelto::__private229::de::Content, _zelto::__private229::de::Content)>>::new();",
                      R"(__Field::__other(__name) => {
                           __collect.push(_zelto::__private229::Some((__name,
                             _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::ContentVisitor::new())?)));
                         })",
                      "let __field1: M = _zelto::de::Deserialize::deserialize("
                      "_zelto::__private229::de::FlatMapDeserializer(&mut __collect, _zelto::__private229::PhantomData))?;"
                      " _zelto::__private229::Ok(S { a: __field0, m: __field1 })",
                      "_zelto::Deserializer::deserialize_map(__deserializer, " + visitor_argument("S")},
                     {"visit_seq", "FIELDS", "unknown field", "let mut __field1"}},
        FragmentCase{"a flattened field with deserialize_with: its function reads the leftovers",
                     R"(struct S { #[zelto(flatten, deserialize_with = "f")] m: M })",
                     {"let __field0: M = f(_zelto::__private229::de::FlatMapDeserializer(&mut __collect, "
                      "_zelto::__private229::PhantomData))?;"}},
        FragmentCase{"flatten and skip together: neither keyed nor flattened",
                     R"(struct S { #[zelto(flatten, skip_deserializing)] m: M, a: u8 })",
                     {"__ignore,", R"(_zelto::Deserializer::deserialize_struct(__deserializer, "S", FIELDS,)",
                      "m: _zelto::__private229::Default::default()"},
                     {"__collect", "FlatMapDeserializer"}},
        FragmentCase{"flatten with deny_unknown_fields: leftovers are refused after the flattened fields",
                     R"(#[zelto(deny_unknown_fields)] struct S { #[zelto(flatten)] m: M })",
                     {"_zelto::__private229::PhantomData))?; if let _zelto::__private229::Some(_zelto::__private229::Some((__key, _))) ="
                      " __collect.into_iter().filter(_zelto::__private229::Option::is_some).next()",
                      R"(format_args!("unknown field `{}`", &__key))", R"(format_args!("unexpected map key"))"}},
        FragmentCase{"a container default is bound before the slots are taken, and in the sequence form",
                     R"(#[zelto(default)] struct S { a: u8 })",
                     {"{ let __default: Self::Value = _zelto::__private229::Default::default(); let __field0 = match",
                      "let __default: Self::Value = _zelto::__private229::Default::default();"
                      " let __field0 = match __field0 { _zelto::__private229::Some(__field0) => __field0,"
                      " _zelto::__private229::None => __default.a, };"}},
        FragmentCase{"deserialize_with: the value is read through a wrapper in its own block",
                     R"(struct S { #[zelto(deserialize_with = "f")] a: u8 })",
                     {"__field0 = _zelto::__private229::Some({ #[doc(hidden)] struct __DeserializeWith",
                      R"(match _zelto::de::MapAccess::next_value::<__DeserializeWith<'de>>(&mut __map) {
                           _zelto::__private229::Ok(__wrapper) => __wrapper.value,
                           _zelto::__private229::Err(__err) => { return _zelto::__private229::Err(__err); }
                         } });)",
                      "_zelto::__private229::Option::map(_zelto::de::SeqAccess::next_element::<__DeserializeWith<'de>>"
                      "(&mut __seq)?, |__wrap| __wrap.value)"}},
        FragmentCase{"the container's expecting text replaces both texts, also in the sequence form",
                     R"(#[zelto(expecting = "a point")] struct S { a: u8 })",
                     {R"(_zelto::__private229::Formatter::write_str(__formatter, "a point"))",
                      R"(_zelto::de::Error::invalid_length(0usize, &"a point"))"},
                     {R"("struct S")", "with 1 element"}},
        FragmentCase{"a raw type name stays raw in texts, not in its wire name",
                     R"(struct r#match { a: u8, b: u8 })",
                     {R"(write_str(__formatter, "struct r#match"))",
                      R"(invalid_length(1usize, &"struct r#match with 2 elements"))",
                      R"(deserialize_struct(__deserializer, "match", FIELDS,)", "r#match { a: __field0, b: __field1 }"}},
        FragmentCase{"a borrowed lifetime bounds 'de in the visitor",
                     R"(struct S<'a> { s: &'a str })",
                     {"struct __Visitor<'de: 'a, 'a>",
                      "impl<'de: 'a, 'a> _zelto::de::Visitor<'de> for __Visitor<'de, 'a>",
                      "where __A: _zelto::de::MapAccess<'de>,", "_zelto::de::MapAccess::next_value::<&'a str>"}},
        FragmentCase{"a static borrow set: the visitor works on 'static input",
                     R"(struct S { s: &'static str })",
                     {"impl _zelto::de::Visitor<'static> for __Visitor", "where __A: _zelto::de::SeqAccess<'static>,",
                      "lifetime: _zelto::__private229::PhantomData<&'static ()>,"},
                     {"'de ()"}}));

// This and the next two adapters share the signature that variant_body takes, so the tests can run
// the same variant source through different targets and compare the results.
ExprOrBlock external_struct_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    // The generator gets the variant's own field list, while the variant's name travels in the
    // target. That is how code shared with plain structs comes to build `E::V { .. }` and to say
    // "struct variant E::V" in its texts.
    return de::gen_struct_deserializer(params, variant.fields, attrs, StructDeTarget::externally_tagged(variant.ident));
}
ExprOrBlock internal_struct_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    // The fields and attributes are the same as for the external form; only the target differs.
    // Differences between the expansions therefore come from the target alone.
    return de::gen_struct_deserializer(params, variant.fields, attrs, StructDeTarget::internally_tagged(variant.ident));
}
ExprOrBlock untagged_struct_variant(const DeParams& params, const VariantModel& variant, const ContainerAttrs& attrs) {
    // The untagged target still receives the variant's name, since the value built has to be that
    // variant of the enum.
    return de::gen_struct_deserializer(params, variant.fields, attrs, StructDeTarget::untagged(variant.ident));
}

// Two inputs are needed because the call on the variant access depends on the fields. With keyed
// fields alone it is `struct_variant`, which takes the field list. With a flattened field there is
// no complete list to pass, so the visitor is handed over as a seed and asks for a map itself.
TEST(DeStructTargets, ExternallyTaggedVariant) {
    DeExpansion plain = variant_body("enum E { V { a: u8 } }", external_struct_variant);
    EXPECT_FRAGMENT(plain, R"(write_str(__formatter, "struct variant E::V"))");
    // With one field the first element is the one that can be absent, so the reported length is 0,
    // and the text uses the singular "1 element".
    EXPECT_FRAGMENT(plain, R"(invalid_length(0usize, &"struct variant E::V with 1 element"))");
    EXPECT_FRAGMENT(plain, "_zelto::__private229::Ok(E::V { a: __field0 })");
    // The visitor's marker is `E`, as the variant is not a type of its own and the visitor's value
    // is the whole enum.
    EXPECT_FRAGMENT(plain, "_zelto::de::VariantAccess::struct_variant(__variant, FIELDS, " + visitor_argument("E"));
    // The seed impl belongs to the flattened form below. `struct_variant` takes a visitor
    // directly, so writing the impl here would add code that nothing calls.
    EXPECT_NO_FRAGMENT(plain, "DeserializeSeed");

    DeExpansion flatten = variant_body("enum E { V { #[zelto(flatten)] m: M } }", external_struct_variant);
    // This is one fragment on purpose: it requires the seed impl to stand directly before the call
    // that uses it. The visitor is its own seed, with `type Value = E`. When the variant access
    // calls `deserialize` on it, it passes itself on to `deserialize_map`, so the flattened field
    // can collect keys that are not known here.
    EXPECT_FRAGMENT(flatten, R"(
        #[automatically_derived]
        impl<'de> _zelto::de::DeserializeSeed<'de> for __Visitor<'de> {
            type Value = E;
            fn deserialize<__D>(self, __deserializer: __D) -> _zelto::__private229::Result<Self::Value, __D::Error>
            where __D: _zelto::Deserializer<'de>,
            { _zelto::Deserializer::deserialize_map(__deserializer, self) }
        }
        _zelto::de::VariantAccess::newtype_variant_seed(__variant, )" + visitor_argument("E"));
    // A sequence carries no keys, and the leftovers for `m` are stored as key and value pairs, so
    // a flattened variant has no sequence form.
    EXPECT_NO_FRAGMENT(flatten, "visit_seq");
    // The keys of `M` are not visible to the derive, so a constant list of field names would be
    // incomplete.
    EXPECT_NO_FRAGMENT(flatten, "FIELDS");
}

// These two targets get a deserializer rather than a variant access, and both hand their visitor
// to `deserialize_any`. They differ in the sequence form, which the internally tagged one keeps
// and the untagged one leaves out.
TEST(DeStructTargets, InternallyTaggedAndUntaggedVariantsReadAnyInput) {
    DeExpansion internal = variant_body("enum E { V { a: u8 } }", internal_struct_variant);
    // `mut __seq` shows that elements are really read. A body with nothing to read takes the
    // sequence as `_` instead, as the first row of the table shows.
    EXPECT_FRAGMENT(internal, "fn visit_seq<__A>(self, mut __seq: __A)");
    // The list holds just the variant's own field `a`; the tag is not part of it.
    EXPECT_FRAGMENT(internal, R"(const FIELDS: &'static [&'static str] = &["a"];
                                 _zelto::Deserializer::deserialize_any(__deserializer, )" + visitor_argument("E"));

    DeExpansion internal_flatten = variant_body("enum E { V { #[zelto(flatten)] m: M } }", internal_struct_variant);
    // A flattened field leaves the entry call at `deserialize_any`. In the external form the same
    // field changes the call and brings in `deserialize_map`.
    EXPECT_FRAGMENT(internal_flatten, "_zelto::Deserializer::deserialize_any(__deserializer, " + visitor_argument("E"));
    EXPECT_NO_FRAGMENT(internal_flatten, "visit_seq");
    // The visitor goes straight to the deserializer, so the detour through a seed is not needed
    // here.
    EXPECT_NO_FRAGMENT(internal_flatten, "DeserializeSeed");

    DeExpansion untagged = variant_body("enum E { V { a: u8 } }", untagged_struct_variant);
    // Here the absence does not come from flatten, since `a` is a plain field. It is the untagged
    // target itself that drops the sequence form.
    EXPECT_NO_FRAGMENT(untagged, "visit_seq");
    EXPECT_FRAGMENT(untagged, R"(const FIELDS: &'static [&'static str] = &["a"];
                                 _zelto::Deserializer::deserialize_any(__deserializer, )" + visitor_argument("E"));
}

TEST(DeStructBody, Locations) {
    // Positions read line:column, both counted from one, and 0:0 stands for the call site. The
    // number after a token picks its occurrence, counted from zero, so a change that adds an
    // earlier use of the same token shifts these numbers. The three fields cover a renamed key, a
    // plain key and a flattened field.
    DeExpansion named = de_expansion(R"(struct S {
    #[zelto(rename = "n")] a: u8,
    b: Vec<u8>,
    #[zelto(flatten)] m: M,
})");
    // The reads of one field point at that field; the rest at the call site.
    EXPECT_EQ(position_of_token(named, "next_value", 0), "2:5");
    EXPECT_EQ(position_of_token(named, "MapAccess", 2), "2:5");
    EXPECT_EQ(position_of_token(named, "next_value", 1), "3:5");
    // Leftover entries are read before it is known who takes them, so this read belongs to no
    // single field.
    EXPECT_EQ(position_of_token(named, "next_value_seed"), "0:0");
    // The argument stays at the call site although the call around it points at the field. Rust
    // resolves a local variable by its span as well as its name, so `__map` has to keep the
    // location of its binding. A field written by another macro could otherwise fail to find it.
    EXPECT_EQ(position_of_token(named, "__map", 2), "0:0");
    // The read of `m` from the collected leftovers points at the flattened field, while the
    // adapter that wraps the leftovers, checked next, does not.
    EXPECT_EQ(position_of_token(named, "Deserialize", 2), "4:5");
    EXPECT_EQ(position_of_token(named, "FlatMapDeserializer"), "0:0");
    EXPECT_EQ(position_of_token(named, "duplicate_field"), "0:0");
    // The key text comes from the rename attribute, so its uses point at the literal "n" in column
    // 22, not at the field name `a`.
    for (std::size_t nth = 0; nth < 3; ++nth) EXPECT_EQ(position_of_token(named, "\"n\"", nth), "2:22");
    // Without a rename the key is made from the identifier, so it has the location of `b`.
    EXPECT_EQ(position_of_token(named, "\"b\"", 0), "3:5");

    // A second input without flatten is needed, because a flattened field removes the sequence
    // form and FIELDS, and both are checked here.
    DeExpansion plain = de_expansion(R"(struct S {
    a: u8,
})");
    EXPECT_EQ(position_of_token(plain, "next_element"), "2:5");
    EXPECT_EQ(position_of_token(plain, "SeqAccess", 1), "2:5");
    // As with `__map`, the local keeps the call site while the element read around it points at
    // the field.
    EXPECT_EQ(position_of_token(plain, "__seq", 1), "0:0");
    EXPECT_EQ(position_of_token(plain, "\"struct S\""), "0:0");
    // The wire name is taken from the identifier after `struct `, hence column 8. The longer text
    // "struct S" is composed by the generator and has no place in the source.
    EXPECT_EQ(position_of_token(plain, "\"S\""), "1:8");
    EXPECT_EQ(position_of_token(plain, "FIELDS", 1), "0:0");
    EXPECT_EQ(position_of_token(plain, "missing_field"), "2:5");

    DeExpansion defaulted = de_expansion(R"(#[zelto(default = "make")]
struct S { a: u8 })");
    EXPECT_EQ(position_of_token(defaulted, "__default", 0), "1:19");
}

}  // namespace
}  // namespace zelto::test
