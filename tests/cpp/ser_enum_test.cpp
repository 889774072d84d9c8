// Serialize bodies of enums: the match arms in every tagging style, skipped
// variants and fields, the wrapper types of adjacently tagged and
// flattened variants.
#include <gtest/gtest.h>

#include "ser_support.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

// Indices count the declared variants, not the ones that can be serialized: B is skipped at 1, so
// C is still 2u32, and with K and U skipped at 5 and 6, N is 7u32. A skipped variant keeps an arm
// because a Rust match must be exhaustive. That arm returns an error, and its pattern follows the
// variant's shape: `(..)`, `{ .. }` or the bare path.
TEST(SerEnumBody, ExternallyTaggedArmsKeepIndicesOfSkippedVariants) {
    // The length of T is `0 + 1 + if p(__field1) { 0 } else { 1 }`: the plain field adds 1, the
    // conditional field adds 1 unless p holds, and the skipped one adds nothing, so the length is
    // 1 or 2 and agrees with the fields written. N becomes a unit variant because its only field
    // is skipped, while W, with two skipped fields, stays a tuple variant of length 0. W's state
    // is not `mut`, as nothing is written to it. Skipped fields are still bound in the patterns.
    EXPECT_SER_BODY(R"(
        enum E {
            A,
            #[zelto(skip_serializing)]
            B(u8),
            C(u8),
            D { x: u8, #[zelto(skip)] y: u8 },
            T(u8, #[zelto(skip_serializing_if = "p")] u16, #[zelto(skip)] u32),
            #[zelto(skip_serializing)]
            K { z: u8 },
            #[zelto(skip_serializing)]
            U,
            N(#[zelto(skip)] u8),
            #[zelto(rename = "w")]
            W(#[zelto(skip)] u8, #[zelto(skip)] u8),
        }
    )",
                    R"(
        match *self {
            E::A => _zelto::Serializer::serialize_unit_variant(__serializer, "E", 0u32, "A",),
            E::B(..) => _zelto::__private229::Err(_zelto::ser::Error::custom("the enum variant E::B cannot be serialized")),
            E::C(ref __field0) => _zelto::Serializer::serialize_newtype_variant(__serializer, "E", 2u32, "C", __field0,),
            E::D { ref x, ref y } => {
                let mut __zelto_state = _zelto::Serializer::serialize_struct_variant(__serializer, "E", 3u32, "D", 0 + 1,)?;
                _zelto::ser::SerializeStructVariant::serialize_field(&mut __zelto_state, "x", x)?;
                _zelto::ser::SerializeStructVariant::end(__zelto_state)
            }
            E::T(ref __field0, ref __field1, ref __field2) => {
                let mut __zelto_state = _zelto::Serializer::serialize_tuple_variant(
                    __serializer, "E", 4u32, "T", 0 + 1 + if p(__field1) { 0 } else { 1 })?;
                _zelto::ser::SerializeTupleVariant::serialize_field(&mut __zelto_state, __field0)?;
                if !p(__field1) { _zelto::ser::SerializeTupleVariant::serialize_field(&mut __zelto_state, __field1)?; }
                _zelto::ser::SerializeTupleVariant::end(__zelto_state)
            }
            E::K { .. } => _zelto::__private229::Err(_zelto::ser::Error::custom("the enum variant E::K cannot be serialized")),
            E::U => _zelto::__private229::Err(_zelto::ser::Error::custom("the enum variant E::U cannot be serialized")),
            E::N(ref __field0) => _zelto::Serializer::serialize_unit_variant(__serializer, "E", 7u32, "N",),
            E::W(ref __field0, ref __field1) => {
                let __zelto_state = _zelto::Serializer::serialize_tuple_variant(__serializer, "E", 8u32, "w", 0)?;
                _zelto::ser::SerializeTupleVariant::end(__zelto_state)
            }
        }
    )");
}

// The tag is written as the first field of the variant's own struct or map, so it counts towards
// the length: D has no fields and gives `0 + 1`, C has one and gives `0 + 1 + 1`. A newtype
// variant cannot be opened up that way, so B hands its value to serialize_tagged_newtype together
// with the tag. That call takes both the Rust name "B" and the serialized name "w".
TEST(SerEnumBody, InternallyTagged) {
    // F turns into a map of unknown length because it has a flatten field, even though that field
    // is skipped and only the tag is written. N counts as a unit variant, since its one field is
    // skipped. U is marked untagged by itself, so its value is written alone, with no "t" entry,
    // inside an enum that is otherwise tagged.
    EXPECT_SER_BODY(R"(
        #[zelto(tag = "t")]
        enum E {
            #[zelto(rename = "v")]
            A,
            #[zelto(rename = "w")]
            B(Inner),
            C { x: u8 },
            D {},
            F { #[zelto(flatten, skip_serializing)] m: M },
            N(#[zelto(skip)] u8),
            #[zelto(untagged)]
            U(u8),
        }
    )",
                    R"(
        match *self {
            E::A => {
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "v")?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
            E::B(ref __field0) => _zelto::__private229::ser::serialize_tagged_newtype(
                __serializer, "E", "B", "t", "w", __field0,),
            E::C { ref x } => {
                let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "E", 0 + 1 + 1,)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "t", "C",)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "x", x)?;
                _zelto::ser::SerializeStruct::end(__zelto_state)
            }
            E::D {} => {
                let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "E", 0 + 1,)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "t", "D",)?;
                _zelto::ser::SerializeStruct::end(__zelto_state)
            }
            E::F { ref m } => {
                let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
                _zelto::ser::SerializeMap::serialize_entry(&mut __zelto_state, "t", "F",)?;
                _zelto::ser::SerializeMap::end(__zelto_state)
            }
            E::N(ref __field0) => {
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t", "N")?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
            E::U(ref __field0) => _zelto::Serialize::serialize(__field0, __serializer),
        }
    )");
}

// No variant name or index reaches the output in this style. Thus A and N, whose only field is
// skipped, both come out as a plain unit, and B writes exactly what its inner value writes.
TEST(SerEnumBody, Untagged) {
    // The flatten field of D decides the form of the whole variant: x is written as a map entry
    // instead of a struct field, the length is None, and m adds its own entries to the same open
    // map through FlatMapSerializer. Only then is the map ended.
    EXPECT_SER_BODY(R"(
        #[zelto(untagged)]
        enum E { A, B(u8), C(u8, u8), D { x: u8, #[zelto(flatten)] m: M }, N(#[zelto(skip)] u8) }
    )",
                    R"(
        match *self {
            E::A => _zelto::Serializer::serialize_unit(__serializer),
            E::B(ref __field0) => _zelto::Serialize::serialize(__field0, __serializer),
            E::C(ref __field0, ref __field1) => {
                let mut __zelto_state = _zelto::Serializer::serialize_tuple(__serializer, 0 + 2)?;
                _zelto::ser::SerializeTuple::serialize_element(&mut __zelto_state, __field0)?;
                _zelto::ser::SerializeTuple::serialize_element(&mut __zelto_state, __field1)?;
                _zelto::ser::SerializeTuple::end(__zelto_state)
            }
            E::D { ref x, ref m } => {
                let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
                _zelto::ser::SerializeMap::serialize_entry(&mut __zelto_state, "x", x)?;
                _zelto::Serialize::serialize(&m, _zelto::__private229::ser::FlatMapSerializer(&mut __zelto_state))?;
                _zelto::ser::SerializeMap::end(__zelto_state)
            }
            E::N(ref __field0) => _zelto::Serializer::serialize_unit(__serializer),
        }
    )");
}

// A variant with its own serialize_with is passed on as one value, whatever its fields are. The
// wrapper around it does not depend on the tagging style, so one expected text serves all three
// checks, and only the call around it changes.
TEST(SerEnumBody, VariantSerializeWithInEveryStyle) {
    // The wrapper holds a reference to each field in declaration order, and its Serialize impl
    // calls f with those references first and the serializer last. The initializer is `(a, b,)`
    // without `&`, because the `ref` patterns of the arm have already made a and b references. The
    // PhantomData names the enum type E.
    const char* wrapper = R"(&{
        #[doc(hidden)]
        struct __SerializeWith<'__a> {
            values: (&'__a u8, &'__a u16,),
            phantom: _zelto::__private229::PhantomData<E>,
        }
        #[automatically_derived]
        impl<'__a> _zelto::Serialize for __SerializeWith<'__a> {
            fn serialize<__S>(&self, __s: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where __S: _zelto::Serializer,
            { f(self.values.0, self.values.1, __s) }
        }
        __SerializeWith { values: (a, b,), phantom: _zelto::__private229::PhantomData::<E>, }
    })";
    // Two named fields show that even a struct variant takes the newtype route once it has
    // serialize_with.
    const char* variant = R"(#[zelto(serialize_with = "f")] V { a: u8, b: u16 })";
    // Externally tagged: the wrapper is the payload of a newtype variant, so V keeps its index and
    // name but no struct variant is opened.
    EXPECT_SER_BODY(syntax::String("enum E {") + variant + "}",
                    syntax::String("match *self { E::V { ref a, ref b } => "
                                "_zelto::Serializer::serialize_newtype_variant(__serializer, \"E\", 0u32, \"V\", ") +
                        wrapper + ",), }");
    // Internally tagged: "V" appears twice, as Rust name and as serialized name, which are equal
    // here because there is no rename.
    EXPECT_SER_BODY(syntax::String("#[zelto(tag = \"t\")] enum E {") + variant + "}",
                    syntax::String("match *self { E::V { ref a, ref b } => "
                                "_zelto::__private229::ser::serialize_tagged_newtype(__serializer, \"E\", \"V\", \"t\", \"V\", ") +
                        wrapper + ",), }");
    // Untagged: the wrapper is serialized directly, so what f writes is the entire output.
    EXPECT_SER_BODY(syntax::String("#[zelto(untagged)] enum E {") + variant + "}",
                    syntax::String("match *self { E::V { ref a, ref b } => _zelto::Serialize::serialize(") +
                        wrapper + ", __serializer), }");
}

// Without content the outer struct has length 1 and no "c" field. B gets the same form as A
// because its only field is skipped. The tag value is not a plain string but an
// AdjacentlyTaggedEnumVariant, which gives the serializer the enum name, index and variant name
// together.
TEST(SerEnumBody, AdjacentlyTaggedUnitForms) {
    EXPECT_SER_BODY(R"(#[zelto(tag = "t", content = "c")] enum E { A, B(#[zelto(skip)] u8) })", R"(
        match *self {
            E::A => {
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 0u32, variant_name: "A", })?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
            E::B(ref __field0) => {
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 1)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 1u32, variant_name: "B", })?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// With content the length is 2, one for the tag and one for "c". A newtype has a single value to
// store, so it needs no __AdjacentlyTagged struct: the wrapper for the field's serialize_with is
// itself the content.
TEST(SerEnumBody, AdjacentlyTaggedNewtypeWithFieldWrapper) {
    EXPECT_SER_BODY(R"(#[zelto(tag = "t", content = "c")] enum E { C(#[zelto(serialize_with = "f")] u8) })", R"(
        match *self {
            E::C(ref __field0) => {
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 2)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 0u32, variant_name: "C", })?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "c", )" + wrapper_of_one("u8", "E", "__field0") + R"()?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// Several fields have to be passed as the one value of "c", so the arm declares a local struct
// that borrows them and serializes them as a tuple. An item declared inside a Rust function cannot
// use the generics around it, which is why the struct and its impl declare T again, with the
// inferred bound, and add `T: '__a` for the reference to it.
TEST(SerEnumBody, AdjacentlyTaggedTupleHoldsEveryField) {
    // The skipped u16 still travels in `data`, so the types, the values and the names in the `let`
    // line up one to one. It is left out only when writing: the tuple has length `0 + 1` and one
    // serialize_element call. That leaves __field1 unused, hence the `allow(unused_variables)`.
    EXPECT_SER_BODY(R"(#[zelto(tag = "t", content = "c")] enum E<T> { D(T, #[zelto(skip)] u16) })", R"(
        match *self {
            E::D(ref __field0, ref __field1) => {
                #[doc(hidden)]
                struct __AdjacentlyTagged<'__a, T: '__a> where T: _zelto::Serialize {
                    data: (&'__a T, &'__a u16,),
                    phantom: _zelto::__private229::PhantomData<E<T>>,
                }
                #[automatically_derived]
                impl<'__a, T: '__a> _zelto::Serialize for __AdjacentlyTagged<'__a, T> where T: _zelto::Serialize {
                    fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                    where __S: _zelto::Serializer,
                    {
                        #[allow(unused_variables)]
                        let (__field0, __field1,) = self.data;
                        let mut __zelto_state = _zelto::Serializer::serialize_tuple(__serializer, 0 + 1)?;
                        _zelto::ser::SerializeTuple::serialize_element(&mut __zelto_state, __field0)?;
                        _zelto::ser::SerializeTuple::end(__zelto_state)
                    }
                }
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 2)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 0u32, variant_name: "D", })?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged {
                    data: (__field0, __field1,),
                    phantom: _zelto::__private229::PhantomData::<E<T>>,
                })?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// Rust rejects a struct with a lifetime parameter that no field uses. With no fields to borrow,
// `data` and `values` are `()`, so neither generated struct may declare `'__a`, unlike those in
// the tests above.
TEST(SerEnumBody, AdjacentlyTaggedUnitWithSerializeWithHoldsNoReference) {
    // serialize_with gives a unit variant content: the length is 2 and "c" is written, where a
    // plain unit variant has only its tag. The two structs nest: __AdjacentlyTagged is the
    // content, and its impl serializes a __SerializeWith, which calls g with the serializer alone.
    EXPECT_SER_BODY(R"(#[zelto(tag = "t", content = "c")] enum E { #[zelto(serialize_with = "g")] U })", R"(
        match *self {
            E::U => {
                #[doc(hidden)]
                struct __AdjacentlyTagged {
                    data: (),
                    phantom: _zelto::__private229::PhantomData<E>,
                }
                #[automatically_derived]
                impl _zelto::Serialize for __AdjacentlyTagged {
                    fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                    where __S: _zelto::Serializer,
                    {
                        #[allow(unused_variables)]
                        let () = self.data;
                        _zelto::Serialize::serialize(&{
                            #[doc(hidden)]
                            struct __SerializeWith {
                                values: (),
                                phantom: _zelto::__private229::PhantomData<E>,
                            }
                            #[automatically_derived]
                            impl _zelto::Serialize for __SerializeWith {
                                fn serialize<__S>(&self, __s: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                                where __S: _zelto::Serializer,
                                { g(__s) }
                            }
                            __SerializeWith { values: (), phantom: _zelto::__private229::PhantomData::<E>, }
                        }, __serializer)
                    }
                }
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 2)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 0u32, variant_name: "U", })?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged {
                    data: (),
                    phantom: _zelto::__private229::PhantomData::<E>,
                })?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// Two names are in play: the outer struct with tag and content is called "E", while the struct
// inside the content is called "s", the renamed variant. The pattern `E::S` keeps the Rust name,
// since it has to match the declaration.
TEST(SerEnumBody, AdjacentlyTaggedStructVariantCarriesItsOwnName) {
    SerBody body = ser_body(R"(#[zelto(tag = "t", content = "c")] enum E { #[zelto(rename = "s")] S { x: u8 } })");
    // The inner length is `0 + 1`, for x alone. The tag belongs to the outer struct here, so
    // nothing is added for it, unlike an internally tagged struct variant with one field, which
    // gives `0 + 1 + 1`.
    EXPECT_TRUE(tokens_match(body.body, R"(
        match *self {
            E::S { ref x } => {
                #[doc(hidden)]
                struct __AdjacentlyTagged<'__a> {
                    data: (&'__a u8,),
                    phantom: _zelto::__private229::PhantomData<E>,
                }
                #[automatically_derived]
                impl<'__a> _zelto::Serialize for __AdjacentlyTagged<'__a> {
                    fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                    where __S: _zelto::Serializer,
                    {
                        #[allow(unused_variables)]
                        let (x,) = self.data;
                        let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "s", 0 + 1,)?;
                        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "x", x)?;
                        _zelto::ser::SerializeStruct::end(__zelto_state)
                    }
                }
                let mut __struct = _zelto::Serializer::serialize_struct(__serializer, "E", 2)?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "t",
                    &_zelto::__private229::ser::AdjacentlyTaggedEnumVariant { enum_name: "E", variant_index: 0u32, variant_name: "s", })?;
                _zelto::ser::SerializeStruct::serialize_field(&mut __struct, "c", &__AdjacentlyTagged {
                    data: (x,),
                    phantom: _zelto::__private229::PhantomData::<E>,
                })?;
                _zelto::ser::SerializeStruct::end(__struct)
            }
        }
    )"));
}

// A flattened field makes the number of entries unknown in advance, so the variant cannot be
// written with serialize_struct_variant, which wants a length. Instead it is a newtype variant
// whose payload, the local __EnumFlatten, serializes itself as a map of length None.
TEST(SerEnumBody, ExternallyTaggedFlattenGoesThroughEnumFlatten) {
    // As with adjacent tagging, the local struct repeats T with its bound and borrows every field.
    // The skipped s is unpacked along with m but never written, so the map holds just what m puts
    // into it.
    EXPECT_SER_BODY(R"(enum E<T> { V { #[zelto(flatten)] m: T, #[zelto(skip)] s: u8 } })", R"(
        match *self {
            E::V { ref m, ref s } => {
                #[doc(hidden)]
                struct __EnumFlatten<'__a, T: '__a> where T: _zelto::Serialize {
                    data: (&'__a T, &'__a u8,),
                    phantom: _zelto::__private229::PhantomData<E<T>>,
                }
                #[automatically_derived]
                impl<'__a, T: '__a> _zelto::Serialize for __EnumFlatten<'__a, T> where T: _zelto::Serialize {
                    fn serialize<__S>(&self, __serializer: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                    where __S: _zelto::Serializer,
                    {
                        let (m, s,) = self.data;
                        let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
                        _zelto::Serialize::serialize(&m, _zelto::__private229::ser::FlatMapSerializer(&mut __zelto_state))?;
                        _zelto::ser::SerializeMap::end(__zelto_state)
                    }
                }
                _zelto::Serializer::serialize_newtype_variant(__serializer, "E", 0u32, "V", &__EnumFlatten {
                    data: (m, s,),
                    phantom: _zelto::__private229::PhantomData::<E<T>>,
                })
            }
        }
    )");
}

// A fixture of its own gives these rows their own suite, apart from other users of SerBodyTable.
class SerEnumShapes : public SerBodyTable {};

TEST_P(SerEnumShapes, Body) { EXPECT_SER_BODY(GetParam().input, GetParam().body); }

// These rows isolate one choice each. The catch-all arm needs both `remote` and `non_exhaustive`:
// a foreign enum may have variants the local definition does not list, while a match on one's own
// enum is complete. For a remote type the pattern keeps the generic arguments,
// `o::Other::<u8>::A`, but the message shows only `Other::A`. `r#enum` is serialized as "enum",
// while an error message keeps the `r#`. In a struct form a field whose predicate holds is
// reported with skip_field, which tuple forms do not do.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerEnumShapes,
    testing::Values(
        BodyCase{"no variants", "enum E {}", "match *self {}"},
        BodyCase{"remote non_exhaustive: a catch-all arm last",
                 R"(#[non_exhaustive] #[zelto(remote = "o::E")] enum E { A })",
                 R"(match *__self {
                        o::E::A => _zelto::Serializer::serialize_unit_variant(__serializer, "E", 0u32, "A",),
                        ref unrecognized => _zelto::__private229::Err(_zelto::ser::Error::custom(
                            _zelto::__private229::ser::CannotSerializeVariant(unrecognized))),
                    })"},
        BodyCase{"non_exhaustive alone: no catch-all", R"(#[non_exhaustive] enum E { A })",
                 R"(match *self { E::A => _zelto::Serializer::serialize_unit_variant(__serializer, "E", 0u32, "A",), })"},
        BodyCase{"remote: the message names the remote type, the arm its value path",
                 R"(#[zelto(remote = "o::Other::<u8>")] enum E { #[zelto(skip_serializing)] A { x: u8 } })",
                 R"(match *__self {
                        o::Other::<u8>::A { .. } => _zelto::__private229::Err(_zelto::ser::Error::custom(
                            "the enum variant Other::A cannot be serialized")),
                    })"},
        BodyCase{"a raw variant keeps r# in the message, not in its name",
                 R"(enum E { #[zelto(skip_serializing)] r#type, r#enum })",
                 R"(match *self {
                        E::r#type => _zelto::__private229::Err(_zelto::ser::Error::custom("the enum variant E::r#type cannot be serialized")),
                        E::r#enum => _zelto::Serializer::serialize_unit_variant(__serializer, "E", 1u32, "enum",),
                    })"},
        BodyCase{"rename_all on variants and fields",
                 R"(#[zelto(rename_all = "snake_case", rename_all_fields = "camelCase")] enum E { TwoWords { first_name: u8 } })",
                 R"(match *self {
                        E::TwoWords { ref first_name } => {
                            let mut __zelto_state = _zelto::Serializer::serialize_struct_variant(__serializer, "E", 0u32, "two_words", 0 + 1,)?;
                            _zelto::ser::SerializeStructVariant::serialize_field(&mut __zelto_state, "firstName", first_name)?;
                            _zelto::ser::SerializeStructVariant::end(__zelto_state)
                        }
                    })"},
        BodyCase{"externally tagged newtype with a field wrapper",
                 R"(enum E { V(#[zelto(serialize_with = "f")] u8) })",
                 R"(match *self {
                        E::V(ref __field0) => _zelto::Serializer::serialize_newtype_variant(__serializer, "E", 0u32, "V", )" + wrapper_of_one("u8", "E", "__field0") + R"(,),
                    })"},
        BodyCase{"untagged struct variant with a predicate",
                 R"(#[zelto(untagged)] enum E { V { #[zelto(skip_serializing_if = "p")] x: u8 } })",
                 R"(match *self {
                        E::V { ref x } => {
                            let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "E", 0 + if p(x) { 0 } else { 1 },)?;
                            if !p(x) {
                                _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "x", x)?;
                            } else {
                                _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "x")?;
                            }
                            _zelto::ser::SerializeStruct::end(__zelto_state)
                        }
                    })"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return "case" + std::to_string(info.index); });

// Generated tokens carry source positions, so that a compiler error about a field's type can point
// at that field instead of at the derive. Positions are line:column from 1, and "0:0" marks a
// token that has no place in the input. The inputs are spread over several lines so that variant
// and field have different positions.
TEST(SerEnumBody, Locations) {
    SerBody tagged = ser_body(
        "#[zelto(tag = \"t\")]\n"
        "enum E {\n"
        "    V(\n"
        "        u8),\n"
        "}\n");
    EXPECT_EQ(position_of_token(tagged, "serialize_tagged_newtype"), "4:9");
    EXPECT_EQ(position_of_token(tagged, "_zelto"), "4:9");
    // Parts of one path can differ: the leading `_zelto` is located at the field, but this segment
    // after it is not.
    EXPECT_EQ(position_of_token(tagged, "__private229"), "0:0");
    // Occurrences count from 0, so 1 picks the second "V" literal, the serialized name. It points
    // at the variant V.
    EXPECT_EQ(position_of_token(tagged, "\"V\"", 1), "3:5");

    SerBody external = ser_body("enum E {\n    A(\n        u8),\n}\n");
    EXPECT_EQ(position_of_token(external, "serialize_newtype_variant"), "3:9");
    // The index is made up by the generator, so it has no position in the input.
    EXPECT_EQ(position_of_token(external, "0u32"), "0:0");
    // This is the identifier in the pattern `E::A`, located where the variant is declared; the
    // string "A" is a different token.
    EXPECT_EQ(position_of_token(external, "A"), "2:5");

    SerBody tuple = ser_body("enum E {\n    T(u8,\n      u16),\n}\n");
    EXPECT_EQ(position_of_token(tuple, "serialize_field", 0), "2:7");
    EXPECT_EQ(position_of_token(tuple, "serialize_field", 1), "3:7");

    SerBody adjacent = ser_body(
        "#[zelto(tag = \"t\", content = \"c\")]\n"
        "enum E {\n"
        "    V(\n"
        "        u8),\n"
        "}\n");
    // The first call writes the tag, which belongs to no field and so has no position.
    EXPECT_EQ(position_of_token(adjacent, "serialize_field", 0), "0:0");
    // The second call writes the content and is located at the field it comes from.
    EXPECT_EQ(position_of_token(adjacent, "serialize_field", 1), "4:9");
}

}  // namespace
}  // namespace zelto::test
