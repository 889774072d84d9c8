//! Derived `Serialize` on structs, checked event by event and as JSON; the
//! types also derive `Deserialize` and read back from both formats.
#![deny(warnings)]

use std::collections::BTreeMap;
use std::marker::PhantomData;

use zelto::{Deserializer, Serializer};
use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::{assert_events_read_back, assert_round_trips, hex, json_error, written};
use zelto_formats::events::{assert_ser_events, to_events, Event as E};
use zelto_formats::json;

fn as_hex<S: Serializer>(value: &u32, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&format!("{:x}", value))
}

fn is_zero(value: &u8) -> bool {
    *value == 0
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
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
    assert_round_trips!(named, Account::<u8> { user_name: "ann", nick_name: None, cache: 0, id: 3 });
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Pair(u8, #[zelto(skip)] u8, #[zelto(skip_serializing_if = "is_zero")] u8, i16);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Meters(f64);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename = "nothing")]
struct Nothing;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct NoFields {}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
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
    // The skipped field reads as its default; an element left out by its
    // predicate would shift the ones after it, so none is left out here.
    assert_round_trips!(Pair(1, 0, 5, -3), Meters(1.5), Nothing, NoFields {}, NoElements());
}

#[derive(Debug, Default, PartialEq, Serialize, Deserialize)]
struct Inner {
    a: u8,
    b: u8,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Outer {
    id: u8,
    #[zelto(flatten)]
    inner: Inner,
    #[zelto(flatten)]
    extra: BTreeMap<String, u8>,
    #[zelto(flatten, skip)]
    hidden: Inner,
}

// A map has no skip method: a field left out by its predicate is not announced.
#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Sparse {
    #[zelto(skip_serializing_if = "is_zero", default)]
    a: u8,
    #[zelto(flatten, skip_serializing_if = "BTreeMap::is_empty")]
    extra: BTreeMap<String, u8>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type")]
struct Tagged {
    a: u8,
    #[zelto(flatten)]
    more: Inner,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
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
    assert_round_trips!(
        outer,
        Sparse { a: 0, extra: BTreeMap::new() },
        Sparse { a: 1, extra: [("k".to_owned(), 2)].into_iter().collect() },
        TaggedPlain { a: 1 },
    );
    // Reading takes the tag of a struct for an unknown key; the key that
    // the struct and its flattened field share is read twice.
    assert_eq!(json_error::<Tagged>(r#"{"type":"Tagged","a":1,"a":2,"b":3}"#), "duplicate field `a` at byte 27");
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Hex {
    #[zelto(serialize_with = "as_hex", deserialize_with = "hex::deserialize")]
    value: u32,
    #[zelto(serialize_with = "as_hex", skip_serializing_if = "is_big", deserialize_with = "hex::deserialize", default)]
    limit: u32,
}

fn is_big(value: &u32) -> bool {
    *value > 0xff
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct HexNewtype(#[zelto(serialize_with = "as_hex", deserialize_with = "hex::deserialize")] u32);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct HexTuple<T>(#[zelto(serialize_with = "as_hex", deserialize_with = "hex::deserialize")] u32, T);

#[test]
fn serialize_with_wraps_one_field() {
    assert_eq!(json::to_string(&Hex { value: 255, limit: 16 }).unwrap(), r#"{"value":"ff","limit":"10"}"#);
    assert_ser_events(
        &Hex { value: 10, limit: 4096 },
        &[E::Struct { name: "Hex", len: 1 }, E::Field("value"), E::str("a"), E::SkipField("limit"), E::StructEnd],
    );
    assert_ser_events(&HexNewtype(171), &[E::NewtypeStruct("HexNewtype"), E::str("ab")]);
    assert_eq!(json::to_string(&HexTuple(16, true)).unwrap(), r#"["10",true]"#);
    assert_round_trips!(Hex { value: 255, limit: 16 }, Hex { value: 10, limit: 0 }, HexNewtype(171), HexTuple(16, true));
    assert_eq!(json_error::<Hex>(r#"{"value":"z"}"#), "invalid digit found in string at byte 12");
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(transparent)]
struct Wrapper<T> {
    inner: T,
    #[zelto(skip)]
    marker: PhantomData<u8>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(transparent)]
struct HexId(#[zelto(serialize_with = "as_hex", deserialize_with = "hex::deserialize")] u32);

#[derive(Clone, Debug, PartialEq, Serialize, Deserialize)]
#[zelto(into = "u32", from = "u32")]
struct Celsius(i16);

impl From<Celsius> for u32 {
    fn from(value: Celsius) -> u32 {
        (value.0 + 273) as u32
    }
}

impl From<u32> for Celsius {
    fn from(value: u32) -> Celsius {
        Celsius(value as i16 - 273)
    }
}

#[test]
fn transparent_and_into_serialize_through_another_value() {
    let wrapper = Wrapper { inner: vec![1u8, 2], marker: PhantomData };
    let _ = wrapper.marker;
    assert_ser_events(&wrapper, &[E::Seq(Some(2)), E::U8(1), E::U8(2), E::SeqEnd]);
    assert_ser_events(&Celsius(20), &[E::U32(293)]);
    assert_ser_events(&HexId(255), &[E::str("ff")]);
    assert_round_trips!(Wrapper { inner: vec![1u8, 2], marker: PhantomData }, Celsius(20), HexId(255));
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[repr(C, packed)]
struct Packed {
    a: u8,
    #[zelto(skip_serializing_if = "is_big")]
    b: u32,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[repr(packed)]
#[zelto(transparent)]
struct PackedTransparent {
    value: u32,
}

#[test]
fn packed_fields_are_copied_out() {
    assert_eq!(json::to_string(&Packed { a: 1, b: 2 }).unwrap(), r#"{"a":1,"b":2}"#);
    assert_ser_events(&PackedTransparent { value: 9 }, &[E::U32(9)]);
    assert_round_trips!(Packed { a: 1, b: 2 }, PackedTransparent { value: 9 });
}

mod other {
    #[derive(Debug, PartialEq)]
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

    #[derive(Debug, PartialEq)]
    pub struct Id(u64);

    impl Id {
        pub fn new(value: u64) -> Id {
            Id(value)
        }
        pub fn get(&self) -> &u64 {
            &self.0
        }
    }

    #[derive(Debug, PartialEq)]
    pub struct Label(pub String);

    #[derive(Debug, PartialEq)]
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

#[derive(Serialize, Deserialize)]
#[zelto(remote = "other::Point")]
struct PointDef {
    x: i32,
    #[zelto(getter = "other::Point::y")]
    y: i32,
}

impl From<PointDef> for other::Point {
    fn from(def: PointDef) -> other::Point {
        other::Point::new(def.x, def.y)
    }
}

// A transparent read builds the remote value from its field, which is
// private here, so this mirror only writes.
#[derive(Serialize)]
#[zelto(remote = "other::Id", transparent)]
struct IdDef(#[zelto(getter = "other::Id::get")] u64);

fn read_id<'de, D: Deserializer<'de>>(deserializer: D) -> Result<other::Id, D::Error> {
    <u64 as zelto::Deserialize>::deserialize(deserializer).map(other::Id::new)
}

#[derive(Serialize, Deserialize)]
#[zelto(remote = "other::Label", transparent)]
struct LabelDef(String);

#[derive(Serialize, Deserialize)]
#[repr(packed)]
#[zelto(remote = "other::Packed")]
struct PackedDef(u8, #[zelto(getter = "other::Packed::b")] u32);

impl From<PackedDef> for other::Packed {
    fn from(def: PackedDef) -> other::Packed {
        other::Packed::new(def.0, def.1)
    }
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Located {
    #[zelto(with = "PointDef")]
    at: other::Point,
    #[zelto(serialize_with = "IdDef::serialize", deserialize_with = "read_id")]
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
    assert_round_trips!(located);
}

// Only `str` and `[u8]` references borrow by themselves; the bound says
// which `&'a T` reads, as the inferred one would ask `T` itself to.
#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Borrowed<'a, 'b: 'a, T: ?Sized + 'a> {
    #[zelto(borrow, bound(deserialize = "&'a T: zelto::Deserialize<'de>"))]
    text: &'a T,
    list: &'b [u8],
}

#[derive(Serialize, Deserialize)]
struct Items<I: Iterator> {
    first: I::Item,
    #[zelto(skip)]
    rest: Option<I>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(bound(serialize = "T: zelto::Serialize + Clone", deserialize = "T: zelto::Deserialize<'de> + Clone"))]
struct ExplicitBound<T> {
    value: T,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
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
    // JSON writes bytes as numbers, which a borrowed slice cannot read.
    let (events, _) = written(&borrowed);
    assert_events_read_back(&borrowed, &events);
    let (_, text) = written(&items);
    assert_eq!(json::from_str::<Items<std::vec::IntoIter<u8>>>(&text).unwrap().first, 5);
    assert_round_trips!(ExplicitBound { value: 'c' }, Raw { r#type: 1, r#match: 2 });
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[deprecated]
struct Old {
    a: u8,
}

#[test]
#[allow(deprecated)]
fn deprecated_types_derive_without_warnings() {
    assert_eq!(json::to_string(&Old { a: 1 }).unwrap(), r#"{"a":1}"#);
    assert_round_trips!(Old { a: 1 });
}

mod reexport {
    pub use zelto as runtime;
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(crate = "crate::reexport::runtime")]
struct ThroughReexport {
    a: u8,
}

#[test]
fn a_crate_path_binds_the_runtime() {
    assert_ser_events(&ThroughReexport { a: 1 }, &[E::Struct { name: "ThroughReexport", len: 1 }, E::Field("a"), E::U8(1), E::StructEnd]);
    assert_round_trips!(ThroughReexport { a: 1 });
}
