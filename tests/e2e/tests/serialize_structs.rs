//! Derived `Serialize` on structs, checked event by event and as JSON.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::marker::PhantomData;

use zelto::Serializer;
use zelto_derive::Serialize;
use zelto_formats::events::{assert_ser_events, to_events, Event as E};
use zelto_formats::json;

fn as_hex<S: Serializer>(value: &u32, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&format!("{:x}", value))
}

fn is_zero(value: &u8) -> bool {
    *value == 0
}

#[derive(Serialize)]
#[zelto(rename_all = "camelCase")]
struct Account<'a, T> {
    user_name: &'a str,
    #[zelto(skip_serializing_if = "Option::is_none")]
    nick_name: Option<T>,
    #[zelto(skip)]
    cache: u64,
    #[zelto(rename = "ID")]
    id: u32,
}

#[test]
fn named_fields_with_renames_skips_and_predicates() {
    let quiet = Account::<&str> { user_name: "ann", nick_name: None, cache: 7, id: 3 };
    assert_eq!(quiet.cache, 7);
    assert_ser_events(
        &quiet,
        &[
            E::Struct { name: "Account", len: 2 },
            E::Field("userName"),
            E::str("ann"),
            E::SkipField("nickName"),
            E::Field("ID"),
            E::U32(3),
            E::StructEnd,
        ],
    );
    let named = Account { user_name: "bob", nick_name: Some("b"), cache: 0, id: 4 };
    assert_eq!(json::to_string(&named).unwrap(), r#"{"userName":"bob","nickName":"b","ID":4}"#);
}

#[derive(Serialize)]
struct Pair(u8, #[zelto(skip)] u8, #[zelto(skip_serializing_if = "is_zero")] u8, i16);

#[derive(Serialize)]
struct Meters(f64);

#[derive(Serialize)]
#[zelto(rename = "nothing")]
struct Nothing;

#[derive(Serialize)]
struct NoFields {}

#[derive(Serialize)]
struct NoElements();

#[test]
fn positional_and_unit_shapes() {
    let pair = Pair(1, 2, 0, -3);
    assert_eq!(pair.1, 2);
    assert_ser_events(&pair, &[E::TupleStruct { name: "Pair", len: 2 }, E::U8(1), E::I16(-3), E::TupleStructEnd]);
    assert_ser_events(
        &Pair(1, 2, 5, -3),
        &[E::TupleStruct { name: "Pair", len: 3 }, E::U8(1), E::U8(5), E::I16(-3), E::TupleStructEnd],
    );
    assert_ser_events(&Meters(1.5), &[E::NewtypeStruct("Meters"), E::F64(1.5)]);
    assert_ser_events(&Nothing, &[E::UnitStruct("nothing")]);
    assert_ser_events(&NoFields {}, &[E::Struct { name: "NoFields", len: 0 }, E::StructEnd]);
    assert_ser_events(&NoElements(), &[E::TupleStruct { name: "NoElements", len: 0 }, E::TupleStructEnd]);
    assert_eq!(json::to_string(&Pair(1, 2, 0, -3)).unwrap(), "[1,-3]");
    assert_eq!(json::to_string(&Nothing).unwrap(), "null");
}

#[derive(Serialize)]
struct Inner {
    a: u8,
    b: u8,
}

#[derive(Serialize)]
struct Outer {
    id: u8,
    #[zelto(flatten)]
    inner: Inner,
    #[zelto(flatten)]
    extra: BTreeMap<String, u8>,
    #[zelto(flatten, skip_serializing)]
    hidden: Inner,
}

// A map has no skip method: a field left out by its predicate is not announced.
#[derive(Serialize)]
struct Sparse {
    #[zelto(skip_serializing_if = "is_zero")]
    a: u8,
    #[zelto(flatten, skip_serializing_if = "BTreeMap::is_empty")]
    extra: BTreeMap<String, u8>,
}

#[derive(Serialize)]
#[zelto(tag = "type")]
struct Tagged {
    a: u8,
    #[zelto(flatten)]
    more: Inner,
}

#[derive(Serialize)]
#[zelto(tag = "type")]
struct TaggedPlain {
    a: u8,
}

#[test]
fn flatten_writes_a_map_and_the_tag_comes_first() {
    let outer = Outer {
        id: 1,
        inner: Inner { a: 2, b: 3 },
        extra: [("k".to_owned(), 4)].into_iter().collect(),
        hidden: Inner { a: 0, b: 0 },
    };
    assert_eq!(outer.hidden.a + outer.hidden.b, 0);
    assert_ser_events(
        &outer,
        &[
            E::Map(None),
            E::str("id"),
            E::U8(1),
            E::str("a"),
            E::U8(2),
            E::str("b"),
            E::U8(3),
            E::str("k"),
            E::U8(4),
            E::MapEnd,
        ],
    );
    assert_ser_events(&Sparse { a: 0, extra: BTreeMap::new() }, &[E::Map(None), E::MapEnd]);
    assert_ser_events(
        &Sparse { a: 1, extra: [("k".to_owned(), 2)].into_iter().collect() },
        &[E::Map(None), E::str("a"), E::U8(1), E::str("k"), E::U8(2), E::MapEnd],
    );
    let tagged = Tagged { a: 1, more: Inner { a: 2, b: 3 } };
    assert_eq!(json::to_string(&tagged).unwrap(), r#"{"type":"Tagged","a":1,"a":2,"b":3}"#);
    assert_ser_events(
        &TaggedPlain { a: 1 },
        &[E::Struct { name: "TaggedPlain", len: 2 }, E::Field("type"), E::str("TaggedPlain"), E::Field("a"), E::U8(1), E::StructEnd],
    );
}

#[derive(Serialize)]
struct Hex {
    #[zelto(serialize_with = "as_hex")]
    value: u32,
    #[zelto(serialize_with = "as_hex", skip_serializing_if = "is_big")]
    limit: u32,
}

fn is_big(value: &u32) -> bool {
    *value > 0xff
}

#[derive(Serialize)]
struct HexNewtype(#[zelto(serialize_with = "as_hex")] u32);

#[derive(Serialize)]
struct HexTuple<T>(#[zelto(serialize_with = "as_hex")] u32, T);

#[test]
fn serialize_with_wraps_one_field() {
    assert_eq!(json::to_string(&Hex { value: 255, limit: 16 }).unwrap(), r#"{"value":"ff","limit":"10"}"#);
    assert_ser_events(
        &Hex { value: 10, limit: 4096 },
        &[E::Struct { name: "Hex", len: 1 }, E::Field("value"), E::str("a"), E::SkipField("limit"), E::StructEnd],
    );
    assert_ser_events(&HexNewtype(171), &[E::NewtypeStruct("HexNewtype"), E::str("ab")]);
    assert_eq!(json::to_string(&HexTuple(16, true)).unwrap(), r#"["10",true]"#);
}

#[derive(Serialize)]
#[zelto(transparent)]
struct Wrapper<T> {
    inner: T,
    #[zelto(skip)]
    marker: PhantomData<u8>,
}

#[derive(Serialize)]
#[zelto(transparent)]
struct HexId(#[zelto(serialize_with = "as_hex")] u32);

#[derive(Clone, Serialize)]
#[zelto(into = "u32")]
struct Celsius(i16);

impl From<Celsius> for u32 {
    fn from(value: Celsius) -> u32 {
        (value.0 + 273) as u32
    }
}

#[test]
fn transparent_and_into_serialize_through_another_value() {
    let wrapper = Wrapper { inner: vec![1u8, 2], marker: PhantomData };
    let _ = wrapper.marker;
    assert_ser_events(&wrapper, &[E::Seq(Some(2)), E::U8(1), E::U8(2), E::SeqEnd]);
    assert_ser_events(&Celsius(20), &[E::U32(293)]);
    assert_ser_events(&HexId(255), &[E::str("ff")]);
}

#[derive(Serialize)]
#[repr(C, packed)]
struct Packed {
    a: u8,
    #[zelto(skip_serializing_if = "is_big")]
    b: u32,
}

#[derive(Serialize)]
#[repr(packed)]
#[zelto(transparent)]
struct PackedTransparent {
    value: u32,
}

#[test]
fn packed_fields_are_copied_out() {
    assert_eq!(json::to_string(&Packed { a: 1, b: 2 }).unwrap(), r#"{"a":1,"b":2}"#);
    assert_ser_events(&PackedTransparent { value: 9 }, &[E::U32(9)]);
}

mod other {
    pub struct Point {
        pub x: i32,
        y: i32,
    }

    impl Point {
        pub fn new(x: i32, y: i32) -> Point {
            Point { x, y }
        }
        pub fn y(&self) -> i32 {
            self.y
        }
    }

    pub struct Id(u64);

    impl Id {
        pub fn new(value: u64) -> Id {
            Id(value)
        }
        pub fn get(&self) -> &u64 {
            &self.0
        }
    }

    pub struct Label(pub String);

    #[repr(packed)]
    pub struct Packed(pub u8, u32);

    impl Packed {
        pub fn new(a: u8, b: u32) -> Packed {
            Packed(a, b)
        }
        pub fn b(&self) -> u32 {
            self.1
        }
    }
}

#[derive(Serialize)]
#[zelto(remote = "other::Point")]
struct PointDef {
    x: i32,
    #[zelto(getter = "other::Point::y")]
    y: i32,
}

#[derive(Serialize)]
#[zelto(remote = "other::Id", transparent)]
struct IdDef(#[zelto(getter = "other::Id::get")] u64);

#[derive(Serialize)]
#[zelto(remote = "other::Label", transparent)]
struct LabelDef(String);

#[derive(Serialize)]
#[repr(packed)]
#[zelto(remote = "other::Packed")]
struct PackedDef(u8, #[zelto(getter = "other::Packed::b")] u32);

#[derive(Serialize)]
struct Located {
    #[zelto(with = "PointDef")]
    at: other::Point,
    #[zelto(serialize_with = "IdDef::serialize")]
    id: other::Id,
    #[zelto(with = "LabelDef")]
    label: other::Label,
    #[zelto(with = "PackedDef")]
    packed: other::Packed,
}

#[test]
fn remote_types_serialize_through_their_mirror() {
    let located = Located {
        at: other::Point::new(1, -2),
        id: other::Id::new(7),
        label: other::Label("l".to_owned()),
        packed: other::Packed::new(3, 70000),
    };
    assert_ser_events(
        &located,
        &[
            E::Struct { name: "Located", len: 4 },
            E::Field("at"),
            E::Struct { name: "PointDef", len: 2 },
            E::Field("x"),
            E::I32(1),
            E::Field("y"),
            E::I32(-2),
            E::StructEnd,
            E::Field("id"),
            E::U64(7),
            E::Field("label"),
            E::str("l"),
            E::Field("packed"),
            E::TupleStruct { name: "PackedDef", len: 2 },
            E::U8(3),
            E::U32(70000),
            E::TupleStructEnd,
            E::StructEnd,
        ],
    );
}

#[derive(Serialize)]
struct Borrowed<'a, 'b: 'a, T: ?Sized + 'a> {
    text: &'a T,
    list: &'b [u8],
}

#[derive(Serialize)]
struct Items<I: Iterator> {
    first: I::Item,
    #[zelto(skip)]
    rest: Option<I>,
}

#[derive(Serialize)]
#[zelto(bound = "T: zelto::Serialize + Clone")]
struct ExplicitBound<T> {
    value: T,
}

#[derive(Serialize)]
struct Raw {
    r#type: u8,
    r#match: u8,
}

#[test]
fn generics_lifetimes_and_raw_identifiers() {
    let list = [1u8, 2];
    let borrowed = Borrowed::<str> { text: "t", list: &list };
    assert_eq!(json::to_string(&borrowed).unwrap(), r#"{"text":"t","list":[1,2]}"#);
    let items = Items::<std::vec::IntoIter<u8>> { first: 5, rest: None };
    assert!(items.rest.is_none());
    assert_eq!(json::to_string(&items).unwrap(), r#"{"first":5}"#);
    assert_eq!(json::to_string(&ExplicitBound { value: 'c' }).unwrap(), r#"{"value":"c"}"#);
    assert_eq!(
        to_events(&Raw { r#type: 1, r#match: 2 }).unwrap(),
        vec![E::Struct { name: "Raw", len: 2 }, E::Field("type"), E::U8(1), E::Field("match"), E::U8(2), E::StructEnd]
    );
}

#[derive(Serialize)]
#[deprecated]
struct Old {
    a: u8,
}

#[test]
#[allow(deprecated)]
fn deprecated_types_derive_without_warnings() {
    assert_eq!(json::to_string(&Old { a: 1 }).unwrap(), r#"{"a":1}"#);
}

mod reexport {
    pub use zelto as runtime;
}

#[derive(Serialize)]
#[zelto(crate = "crate::reexport::runtime")]
struct ThroughReexport {
    a: u8,
}

#[test]
fn a_crate_path_binds_the_runtime() {
    assert_ser_events(&ThroughReexport { a: 1 }, &[E::Struct { name: "ThroughReexport", len: 1 }, E::Field("a"), E::U8(1), E::StructEnd]);
}
