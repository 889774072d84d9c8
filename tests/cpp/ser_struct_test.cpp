// Serialize bodies of structs: the struct and map forms, tuple, newtype and
// unit structs, transparent and `into`, and how fields are read.
#include <gtest/gtest.h>

#include "lib.hpp"
#include "ser_support.hpp"
#include "support/invisible.hpp"
#include "support/string_print.hpp"

namespace zelto::test {
namespace {

// The length passed to `serialize_struct` has to agree with the writes that follow it. `false as
// usize` is the tag's share, zero as there is no tag; `a` adds 1, the skipped `b` adds nothing and
// has no write, and `c` adds a term worked out at run time. If `is_zero` returns true, the length
// is 0 + 1 + 0 = 1 and `c` goes to `skip_field`; if it returns false, the length is 2 and both
// fields are written.
TEST(SerStructBody, NamedFieldsWithSkipAndPredicate) {
    // The rename reaches both branches: `skip_field` reports the key `see` just as
    // `serialize_field` does, while the reads go on using the Rust name `self.c`. Just the body is
    // compared, so the where clause of the impl isn't covered here.
    EXPECT_SER_BODY(R"(
        struct S<T> {
            a: u8,
            #[zelto(skip_serializing)]
            b: T,
            #[zelto(rename = "see", skip_serializing_if = "is_zero")]
            c: u32,
        }
    )",
                    R"(
        let mut __zelto_state = _zelto::Serializer::serialize_struct(
            __serializer, "S", false as usize + 1 + if is_zero(&self.c) { 0 } else { 1 })?;
        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", &self.a)?;
        if !is_zero(&self.c) {
            _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "see", &self.c)?;
        } else {
            _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "see")?;
        }
        _zelto::ser::SerializeStruct::end(__zelto_state)
    )");
}

// Fields always written count into one literal, in place of a `+ 1` each
// (a long sum overflows the compiler's stack); the predicate terms follow
// in field order.
TEST(SerStructBody, LengthCountsTheFieldsAlwaysWrittenInOneLiteral) {
    // `a`, `c` and `e` make up the 3 though conditional fields stand between them, and the writes
    // keep the declared order. If `p` returns true and `q` false, the length is 0 + 3 + 0 + 1 = 4,
    // which matches the four `serialize_field` calls that run, for `a`, `c`, `d` and `e`; the
    // `skip_field` call for `b` isn't counted. A predicate runs once for the length and once for
    // its guard, and the two agree as long as it gives the same answer both times.
    EXPECT_SER_BODY(R"(
        struct S {
            a: u8,
            #[zelto(skip_serializing_if = "p")]
            b: u8,
            c: u8,
            #[zelto(skip_serializing_if = "q")]
            d: u8,
            e: u8,
        }
    )",
                    R"(
        let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S",
            false as usize + 3 + if p(&self.b) { 0 } else { 1 } + if q(&self.d) { 0 } else { 1 })?;
        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", &self.a)?;
        if !p(&self.b) {
            _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "b", &self.b)?;
        } else {
            _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "b")?;
        }
        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "c", &self.c)?;
        if !q(&self.d) {
            _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "d", &self.d)?;
        } else {
            _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "d")?;
        }
        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "e", &self.e)?;
        _zelto::ser::SerializeStruct::end(__zelto_state)
    )");
}

// A macro's `#[repr($r)]` hands `packed` over in an invisible group: the
// fields are still copied out rather than borrowed in place.
TEST(SerStructBody, PackedFromAMacroFragment) {
    syntax::SourceMap map;
    // The `«»` marks stand for the invisible group. The whole expansion runs here, not just the
    // body as in `ser_body`, so the output holds more than the field reads and the test looks for
    // one fragment of it.
    auto out = expand_serialize(lex_marked("#[repr(C, «packed»)] struct S { a: u32 }", map));
    ASSERT_TRUE(out.ok());
    // The printed tokens have spaces between them, and the searched text has to follow that
    // spacing. The braces are the point: `{self.a}` is a block whose value is a copy, and `&`
    // borrows that temporary, where `&self.a` would borrow a field that may be unaligned, which
    // Rust refuses in a packed struct.
    EXPECT_NE(out->to_string().find("& {self . a}"), syntax::String::npos) << out->to_string();
}

// googletest ties parameters to the fixture's name, so an empty subclass gives this table a suite
// of its own, and other tables can build on `SerBodyTable` without running these rows.
class SerStructShapes : public SerBodyTable {};

// The rows share a few rules. The state is bound with `mut` when some call borrows it; `end` takes
// it by value, so a body without writes has a plain `let`. A tag counts as one entry through `true
// as usize` and is written before the fields. A flattened field that isn't skipped turns the whole
// struct to the map form with the length `None`, since the entries it brings aren't counted
// beforehand. When a predicate holds, the struct form reports the key with `skip_field`, while the
// map and tuple forms just leave the field out.
TEST_P(SerStructShapes, Body) { EXPECT_SER_BODY(GetParam().input, GetParam().body); }

// A field is read as `&self.a`, as `&{self.a}` in a packed type, and through `__self` in a remote
// one. A getter's result needs no braces, as it is a value and not a place inside the packed
// struct. `into` clones first, because the conversion consumes its operand and `self` is a
// reference. Test names come from the row's index, as googletest allows no spaces in them, so a
// row added in the middle renames those after it; the `what` text still shows which row failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SerStructShapes,
    testing::Values(
        BodyCase{"no fields: no mut", "struct S {}",
                 R"(let __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize)?;
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"internally tagged, every field skipped: the tag alone, mut",
                 R"(#[zelto(tag = "t")] struct S { #[zelto(skip)] a: u8 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", true as usize)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "t", "S")?;
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"internally tagged with a flatten field: map form, tag first",
                 R"(#[zelto(tag = "t")] struct S { #[zelto(flatten)] m: M })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
                    _zelto::ser::SerializeMap::serialize_entry(&mut __zelto_state, "t", "S")?;
                    _zelto::Serialize::serialize(& &self.m, _zelto::__private229::ser::FlatMapSerializer(&mut __zelto_state))?;
                    _zelto::ser::SerializeMap::end(__zelto_state))"},
        BodyCase{"a skipped flatten field keeps the struct form",
                 R"(struct S { #[zelto(flatten, skip_serializing)] m: M, a: u8 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + 1)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", &self.a)?;
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"map form: a predicate has no skip branch",
                 R"(struct S { #[zelto(flatten, skip_serializing_if = "p")] m: M, #[zelto(skip_serializing_if = "p")] a: u8 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_map(__serializer, _zelto::__private229::None)?;
                    if !p(&self.m) {
                        _zelto::Serialize::serialize(& &self.m, _zelto::__private229::ser::FlatMapSerializer(&mut __zelto_state))?;
                    }
                    if !p(&self.a) { _zelto::ser::SerializeMap::serialize_entry(&mut __zelto_state, "a", &self.a)?; }
                    _zelto::ser::SerializeMap::end(__zelto_state))"},
        BodyCase{"predicate and serialize_with: the test reads the plain field",
                 R"(struct S { #[zelto(skip_serializing_if = "p", serialize_with = "f")] a: u8 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + if p(&self.a) { 0 } else { 1 })?;
                    if !p(&self.a) {
                        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", )" + wrapper_of_one("u8", "S", "&self.a") + R"()?;
                    } else {
                        _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "a")?;
                    }
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"raw identifier field: the key has no r#", "struct S { r#type: u8 }",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + 1)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "type", &self.r#type)?;
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"no positional fields", "struct S();",
                 R"(let __zelto_state = _zelto::Serializer::serialize_tuple_struct(__serializer, "S", 0)?;
                    _zelto::ser::SerializeTupleStruct::end(__zelto_state))"},
        BodyCase{"a skipped positional field keeps the later numbers",
                 R"(struct S(u8, #[zelto(skip)] u8, #[zelto(skip_serializing_if = "p")] u8);)",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_tuple_struct(__serializer, "S", 0 + 1 + if p(&self.2) { 0 } else { 1 })?;
                    _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state, &self.0)?;
                    if !p(&self.2) { _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state, &self.2)?; }
                    _zelto::ser::SerializeTupleStruct::end(__zelto_state))"},
        BodyCase{"positional predicate and serialize_with: the guard reads the plain field",
                 R"(struct S(#[zelto(skip_serializing_if = "p", serialize_with = "f")] u8, u16);)",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_tuple_struct(__serializer, "S", 0 + 1 + if p(&self.0) { 0 } else { 1 })?;
                    if !p(&self.0) {
                        _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state, )" + wrapper_of_one("u8", "S", "&self.0") + R"()?;
                    }
                    _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state, &self.1)?;
                    _zelto::ser::SerializeTupleStruct::end(__zelto_state))"},
        BodyCase{"renamed unit struct", R"(#[zelto(rename = "u")] struct S;)",
                 R"(_zelto::Serializer::serialize_unit_struct(__serializer, "u"))"},
        BodyCase{"newtype struct", "struct S(u8);",
                 R"(_zelto::Serializer::serialize_newtype_struct(__serializer, "S", &self.0))"},
        BodyCase{"into, also on an enum", R"(#[zelto(into = "u64")] enum E { A })",
                 R"(_zelto::Serialize::serialize(&_zelto::__private229::Into::<u64>::into(
                        _zelto::__private229::Clone::clone(self)), __serializer))"},
        BodyCase{"transparent: the one field that is not skipped",
                 R"(#[zelto(transparent)] struct S { #[zelto(skip)] x: u8, a: u16 })",
                 R"(_zelto::Serialize::serialize(&self.a, __serializer))"},
        BodyCase{"transparent with serialize_with",
                 R"(#[zelto(transparent)] struct S(#[zelto(serialize_with = "f")] u16);)",
                 R"(f(&self.0, __serializer))"},
        BodyCase{"packed: fields are copied out",
                 R"(#[repr(C, packed)] struct S { a: u8, #[zelto(skip_serializing_if = "p")] b: u32 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + 1 + if p(&{self.b}) { 0 } else { 1 })?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a", &{self.a})?;
                    if !p(&{self.b}) {
                        _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "b", &{self.b})?;
                    } else {
                        _zelto::ser::SerializeStruct::skip_field(&mut __zelto_state, "b")?;
                    }
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"packed transparent: copied out like every packed read",
                 R"(#[repr(packed)] #[zelto(transparent)] struct S { a: u32 })",
                 R"(_zelto::Serialize::serialize(&{self.a}, __serializer))"},
        BodyCase{"remote: reads are constrained, a getter is called",
                 R"(#[zelto(remote = "o::S")] struct S { a: u8, #[zelto(getter = "o::S::b")] b: u16 })",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_struct(__serializer, "S", false as usize + 2)?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "a",
                        _zelto::__private229::ser::constrain::<u8>(&__self.a))?;
                    _zelto::ser::SerializeStruct::serialize_field(&mut __zelto_state, "b",
                        _zelto::__private229::ser::constrain::<u16>(&o::S::b(__self)))?;
                    _zelto::ser::SerializeStruct::end(__zelto_state))"},
        BodyCase{"remote packed: copied out, the getter read unchanged",
                 R"(#[repr(packed)] #[zelto(remote = "o::S")] struct S(u8, #[zelto(getter = "g")] u16);)",
                 R"(let mut __zelto_state = _zelto::Serializer::serialize_tuple_struct(__serializer, "S", 0 + 2)?;
                    _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state,
                        _zelto::__private229::ser::constrain::<u8>(&{__self.0}))?;
                    _zelto::ser::SerializeTupleStruct::serialize_field(&mut __zelto_state,
                        _zelto::__private229::ser::constrain::<u16>(&g(__self)))?;
                    _zelto::ser::SerializeTupleStruct::end(__zelto_state))"},
        BodyCase{"remote transparent: the field read in place",
                 R"(#[zelto(remote = "o::S", transparent)] struct S { a: u16 })",
                 R"(_zelto::Serialize::serialize(&__self.a, __serializer))"},
        BodyCase{"remote transparent with a getter: read through it",
                 R"(#[zelto(remote = "o::S", transparent)] struct S { #[zelto(getter = "o::S::get")] a: u16 })",
                 R"(_zelto::Serialize::serialize(_zelto::__private229::ser::constrain::<u16>(&o::S::get(__self)), __serializer))"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return "case" + std::to_string(info.index); });

// The wrapper is an item, and a Rust item can't use the generics of the function around it, so it
// declares `'a` and `T` again and adds `'__a` for the borrow of the field. The bounds `'a: '__a`
// and `T: '__a` state what `&'__a &'a T` needs to be well formed. The phantom of `S<'a, T>` uses
// both parameters, which matters for a field whose type mentions neither, as Rust refuses unused
// ones. The comma in `(&self.0,)` makes a tuple of one, so that `values.0` can reach the field.
TEST(SerStructBody, NewtypeWithWrapperBindsGenericsAndLifetimes) {
    EXPECT_SER_BODY(R"(struct S<'a, T>(#[zelto(serialize_with = "f")] &'a T);)", R"(
        _zelto::Serializer::serialize_newtype_struct(__serializer, "S", &{
            #[doc(hidden)]
            struct __SerializeWith<'__a, 'a: '__a, T: '__a> {
                values: (&'__a &'a T,),
                phantom: _zelto::__private229::PhantomData<S<'a, T>>,
            }
            #[automatically_derived]
            impl<'__a, 'a: '__a, T: '__a> _zelto::Serialize for __SerializeWith<'__a, 'a, T> {
                fn serialize<__S>(&self, __s: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
                where __S: _zelto::Serializer,
                { f(self.values.0, __s) }
            }
            __SerializeWith { values: (&self.0,), phantom: _zelto::__private229::PhantomData::<S<'a, T>>, }
        })
    )");
}

// Type errors of a field's own write point at the field, of a user's
// function at its attribute; names sit where they were written.
TEST(SerStructBody, Locations) {
    // Lines and columns count from 1, and a function path taken from an attribute string sits at
    // the opening quote. `0:0` is the call site, for tokens with no place in the input. The
    // definition is spread over lines so that the line number alone tells the two fields apart.
    SerBody named = ser_body(
        "struct S {\n"
        "    #[zelto(rename = \"x\")] a: u8,\n"
        "    #[zelto(serialize_with = \"f\")] b: u8,\n"
        "}\n");
    // `2:5` is the `#` of the attribute and not the name `a`, as a field starts with its
    // attributes. Occurrence 0 is the write of `a`, occurrence 1 that of `b`.
    EXPECT_EQ(position_of_token(named, "serialize_field", 0), "2:5");
    EXPECT_EQ(position_of_token(named, "\"x\""), "2:22");
    EXPECT_EQ(position_of_token(named, "serialize_field", 1), "3:5");
    EXPECT_EQ(position_of_token(named, "f"), "3:30");
    // Occurrence 0 of `values` is the wrapper's field declaration; occurrence 1 is the argument in
    // `f(self.values.0, __s)`. It shares the place of `f`, so that a mismatch with the function's
    // parameter type is reported at the attribute. For `__s`, occurrence 0 is the parameter of
    // `serialize` and occurrence 1 the argument, which stays at the call site.
    EXPECT_EQ(position_of_token(named, "values", 1), "3:30");
    EXPECT_EQ(position_of_token(named, "__s", 1), "0:0");
    EXPECT_EQ(position_of_token(named, "serialize_struct"), "0:0");
    // The quotes are part of the searched text, since the name is a string literal in the body;
    // its place is that of the identifier `S` in the definition.
    EXPECT_EQ(position_of_token(named, "\"S\""), "1:8");

    SerBody newtype = ser_body("struct S(\n    u8);");
    // Here the outer call itself writes the one field, so it takes the field's place, unlike
    // `serialize_struct` above.
    EXPECT_EQ(position_of_token(newtype, "serialize_newtype_struct"), "2:5");

    SerBody transparent = ser_body("#[zelto(transparent)]\nstruct S(#[zelto(serialize_with = \"f\")] u16);");
    EXPECT_EQ(position_of_token(transparent, "f"), "2:35");
    // The first comma is the one between the arguments of `f(&self.0, __serializer)`. It goes with
    // the attribute, as `f` does, while the serializer keeps the call site.
    EXPECT_EQ(position_of_token(transparent, ","), "2:35");
    EXPECT_EQ(position_of_token(transparent, "__serializer"), "0:0");

    // A getter keeps its own tokens; the read around it is at the call site.
    SerBody remote = ser_body(
        "#[zelto(remote = \"o::S\")]\n"
        "struct S {\n"
        "    #[zelto(getter = \"g\")] a: u8,\n"
        "}\n");
    EXPECT_EQ(position_of_token(remote, "g"), "3:22");
    EXPECT_EQ(position_of_token(remote, "constrain"), "0:0");
    EXPECT_EQ(position_of_token(remote, "__self"), "0:0");
    // The write still points at the start of the field when a getter supplies the value.
    EXPECT_EQ(position_of_token(remote, "serialize_field"), "3:5");
}

}  // namespace
}  // namespace zelto::test
