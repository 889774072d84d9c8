//! Derived `Deserialize` on structs and identifier enums: values read back
//! from both formats, every error the generated code reports, and each
//! attribute that changes reading.
#![deny(warnings)]

use std::borrow::Cow;
use std::collections::BTreeMap;
use std::marker::PhantomData;

use zelto::Deserializer;
use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::{hex, assert_events_read_back, assert_reads_back, assert_round_trips, events_error, json_error, written};
use zelto_formats::events::{from_events, replay, Ask, Event as E};
use zelto_formats::json;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Unit;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Newtype(String);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Triple(u8, bool, char);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Record {
    id: u32,
    #[zelto(rename = "n")]
    name: String,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Empty {}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct NoElements();

/// The first request that reading `value` back makes of the deserializer.
fn first_ask<T: zelto::Serialize + for<'de> zelto::Deserialize<'de>>(value: &T) -> Ask {
    let events = written(value).0;
    replay::<T>(&events).1.remove(0)
}

#[test]
fn every_shape_asks_for_its_own_form() {
    assert_eq!(first_ask(&Unit), Ask::UnitStruct("Unit"));
    assert_eq!(first_ask(&Newtype("n".into())), Ask::NewtypeStruct("Newtype"));
    assert_eq!(first_ask(&Triple(1, true, 'c')), Ask::TupleStruct { name: "Triple", len: 3 });
    assert_eq!(first_ask(&Record { id: 1, name: "r".into() }), Ask::Struct { name: "Record", fields: &["id", "n"] });
    assert_eq!(first_ask(&Empty {}), Ask::Struct { name: "Empty", fields: &[] });
    assert_eq!(first_ask(&NoElements()), Ask::TupleStruct { name: "NoElements", len: 0 });
    assert_round_trips!(Unit, Newtype("n".into()), Triple(1, true, 'c'), Record { id: 1, name: "r".into() }, Empty {}, NoElements());
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct Closed {
    a: u8,
    #[zelto(skip)]
    b: u8,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct ClosedEmpty {}

#[derive(Debug, PartialEq, Default, Deserialize)]
struct Inner {
    x: u8,
    y: u8,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(deny_unknown_fields)]
struct ClosedSpread {
    a: u8,
    #[zelto(flatten)]
    rest: Inner,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(try_from = "u8")]
struct Even(u8);

impl TryFrom<u8> for Even {
    type Error = &'static str;
    fn try_from(value: u8) -> Result<Even, &'static str> {
        if value % 2 == 0 {
            Ok(Even(value))
        } else {
            Err("odd number")
        }
    }
}

#[test]
fn every_error_of_the_generated_code_reaches_the_caller() {
    let cases = [
        (json_error::<Record>(r#"{"id":1}"#), "missing field `n` at byte 7"),
        (json_error::<Record>(r#"{"id":1,"id":2}"#), "duplicate field `id` at byte 13"),
        (json_error::<Record>(r#"{"n":"a","id":"1"}"#), "invalid type: string \"1\", expected u32 at byte 17"),
        (json_error::<Record>(r#""text""#), "invalid type: string \"text\", expected struct Record at byte 6"),
        (json_error::<Record>("[1]"), "invalid length 1, expected struct Record with 2 elements at byte 2"),
        (json_error::<Triple>("[1,true]"), "invalid length 2, expected tuple struct Triple with 3 elements at byte 7"),
                (json_error::<Unit>("1"), "invalid type: integer `1`, expected unit struct Unit at byte 1"),
        (json_error::<Closed>(r#"{"a":1,"c":2}"#), "unknown field `c`, expected `a` at byte 10"),
        (json_error::<Closed>(r#"{"b":2}"#), "unknown field `b`, expected `a` at byte 4"),
        (json_error::<ClosedEmpty>(r#"{"a":1}"#), "unknown field `a`, there are no fields at byte 4"),
        (json_error::<ClosedSpread>(r#"{"a":1,"x":2,"y":3,"z":4}"#), "unknown field `z` at byte 24"),
        (json_error::<ClosedSpread>(r#"{"a":1,"x":2}"#), "missing field `y` at byte 12"),
        (json_error::<Even>("3"), "odd number at byte 1"),
        (json_error::<Even>("-2"), "invalid value: integer `-2`, expected u8 at byte 2"),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
    let map = |entries: &[E]| {
        let mut events = vec![E::Map(None)];
        events.extend_from_slice(entries);
        events.push(E::MapEnd);
        events
    };
    let cases = [
        (events_error::<Newtype>(&[E::Seq(None), E::SeqEnd]), "invalid length 0, expected tuple struct Newtype with 1 element"),
        (events_error::<Closed>(&map(&[E::U64(1), E::U8(1)])), "invalid value: integer `1`, expected field index 0 <= i < 1"),
        (events_error::<Closed>(&map(&[E::Bytes(b"c\xff".to_vec()), E::U8(1)])), "unknown field `c\u{fffd}`, expected `a`"),
        (
            events_error::<ClosedSpread>(&map(&[E::str("a"), E::U8(1), E::U8(7), E::U8(1), E::str("x"), E::U8(1), E::str("y"), E::U8(1)])),
            "unexpected map key",
        ),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
    assert_eq!(json::from_str::<ClosedEmpty>("{}").unwrap(), ClosedEmpty {});
    assert_eq!(json::from_str::<Closed>(r#"{"a":1}"#).unwrap(), Closed { a: 1, b: 0 });
    assert_eq!(from_events::<Closed>(&map(&[E::U64(0), E::U8(4)])).unwrap(), Closed { a: 4, b: 0 });
    assert_eq!(json::from_str::<ClosedSpread>(r#"{"y":3,"a":1,"x":2}"#).unwrap(), ClosedSpread { a: 1, rest: Inner { x: 2, y: 3 } });
    assert_eq!(json::from_str::<Even>("4").unwrap(), Even(4));
}

fn seven() -> u8 {
    7
}

#[derive(Debug, PartialEq, Deserialize)]
struct FieldDefaults {
    #[zelto(default)]
    plain: u8,
    #[zelto(default = "seven")]
    called: u8,
    #[zelto(skip_deserializing)]
    skipped: String,
    #[zelto(skip_deserializing, default = "seven")]
    skipped_called: u8,
    optional: Option<u8>,
    required: u8,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(default)]
struct WholeDefault {
    a: u8,
    b: String,
    #[zelto(default)]
    c: u8,
}

impl Default for WholeDefault {
    fn default() -> Self {
        WholeDefault { a: 1, b: "b".into(), c: 3 }
    }
}

fn config() -> CalledDefault {
    CalledDefault { a: 10, b: 20 }
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(default = "config")]
struct CalledDefault {
    a: u8,
    #[zelto(default = "seven")]
    b: u8,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(default)]
struct TupleDefault(u8, String);

impl Default for TupleDefault {
    fn default() -> Self {
        TupleDefault(1, "d".into())
    }
}

#[derive(Debug, PartialEq, Deserialize)]
struct TupleFieldDefaults(u8, #[zelto(default)] u8, #[zelto(default = "seven")] u8);

#[test]
fn absent_values_take_their_defaults() {
    let defaults = |plain, called, optional, required| FieldDefaults {
        plain,
        called,
        skipped: String::new(),
        skipped_called: 7,
        optional,
        required,
    };
    let cases = [
        (r#"{"required":1}"#, defaults(0, 7, None, 1)),
        (r#"{"plain":2,"called":3,"optional":4,"required":5}"#, defaults(2, 3, Some(4), 5)),
        (r#"{"required":1,"skipped":"x","skipped_called":9}"#, defaults(0, 7, None, 1)),
        (r#"[2,3,null,5]"#, defaults(2, 3, None, 5)),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<FieldDefaults>(text).unwrap(), expected, "{}", text);
    }
    assert_eq!(json_error::<FieldDefaults>(r#"{"plain":1}"#), "missing field `required` at byte 10");
    assert_eq!(json_error::<FieldDefaults>("[2,3]"), "invalid length 2, expected struct FieldDefaults with 4 elements at byte 4");

    let whole = |a, b: &str, c| WholeDefault { a, b: b.into(), c };
    let cases = [("{}", whole(1, "b", 0)), (r#"{"b":"x"}"#, whole(1, "x", 0)), ("[5]", whole(5, "b", 0)), ("[]", whole(1, "b", 0))];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<WholeDefault>(text).unwrap(), expected, "{}", text);
    }
    assert_eq!(json::from_str::<CalledDefault>("{}").unwrap(), CalledDefault { a: 10, b: 7 });
    assert_eq!(json::from_str::<CalledDefault>("[1]").unwrap(), CalledDefault { a: 1, b: 7 });
    assert_eq!(json::from_str::<TupleDefault>("[5]").unwrap(), TupleDefault(5, "d".into()));
    assert_eq!(json::from_str::<TupleDefault>("[]").unwrap(), TupleDefault(1, "d".into()));
    assert_eq!(json::from_str::<TupleFieldDefaults>("[5]").unwrap(), TupleFieldDefaults(5, 0, 7));
    assert_eq!(json_error::<TupleFieldDefaults>("[]"), "invalid length 0, expected tuple struct TupleFieldDefaults with 3 elements at byte 1");
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename(deserialize = "names"), rename_all(serialize = "UPPERCASE", deserialize = "kebab-case"))]
struct Names {
    first_name: u8,
    #[zelto(rename(deserialize = "LAST"), alias = "surname", alias = "family")]
    last_name: u8,
    #[zelto(alias = "mid")]
    middle_name: u8,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "camelCase")]
struct Camel {
    user_name: u8,
    #[zelto(rename = "ID")]
    id: u8,
}

#[test]
fn reading_accepts_the_deserialize_names_and_every_alias() {
    let names = Names { first_name: 1, last_name: 2, middle_name: 3 };
    let cases = [
        r#"{"first-name":1,"LAST":2,"middle-name":3}"#,
        r#"{"first-name":1,"surname":2,"mid":3}"#,
        r#"{"mid":3,"family":2,"first-name":1,"FIRST_NAME":9}"#,
    ];
    for text in cases {
        assert_eq!(json::from_str::<Names>(text).unwrap(), names, "{}", text);
    }
    let (events, text) = written(&names);
    assert_eq!(text, r#"{"FIRST_NAME":1,"LAST_NAME":2,"MIDDLE_NAME":3}"#);
    assert_eq!(json_error::<Names>(&text), "missing field `first-name` at byte 45");
    let asks = replay::<Names>(&events).1;
    assert_eq!(asks[0], Ask::Struct { name: "names", fields: &["first-name", "LAST", "family", "surname", "mid", "middle-name"] });
    assert_eq!(json_error::<Names>(r#"{"surname":1,"LAST":2}"#), "duplicate field `LAST` at byte 20");
    assert_round_trips!(Camel { user_name: 1, id: 2 });
    assert_eq!(json::from_str::<Camel>(r#"{"userName":1,"ID":2,"user_name":3}"#).unwrap(), Camel { user_name: 1, id: 2 });
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Borrows<'a, 'b> {
    text: &'a str,
    maybe: Option<&'a str>,
    #[zelto(borrow)]
    cow: Cow<'b, str>,
    owned: Cow<'b, str>,
    #[zelto(borrow)]
    nested: Borrowed<'a>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Borrowed<'a> {
    name: &'a str,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct BorrowsBytes<'a> {
    bytes: &'a [u8],
    #[zelto(borrow)]
    cow: Cow<'a, [u8]>,
}

#[derive(Debug, PartialEq, Deserialize)]
struct Static {
    text: &'static str,
}

fn is_inside(part: &str, whole: &str) -> bool {
    let range = whole.as_bytes().as_ptr_range();
    range.contains(&part.as_ptr())
}

#[test]
fn borrowed_fields_point_into_the_input() {
    let text = r#"{"text":"t","maybe":"m","cow":"c","owned":"o","nested":{"name":"n"}}"#;
    let value = json::from_str::<Borrows<'_, '_>>(text).unwrap();
    assert!(is_inside(value.text, text) && is_inside(value.maybe.unwrap(), text) && is_inside(value.nested.name, text));
    assert!(matches!(value.cow, Cow::Borrowed(c) if is_inside(c, text)), "{:?}", value.cow);
    assert!(matches!(value.owned, Cow::Owned(_)), "{:?}", value.owned);

    let escaped = r#"{"text":"t","maybe":null,"cow":"\u0063","owned":"o","nested":{"name":"n"}}"#;
    let value = json::from_str::<Borrows<'_, '_>>(escaped).unwrap();
    assert!(matches!(value.cow, Cow::Owned(ref c) if c == "c"), "{:?}", value.cow);
    let escaped = r#"{"text":"\u0074","maybe":null,"cow":"c","owned":"o","nested":{"name":"n"}}"#;
    assert_eq!(json_error::<Borrows<'_, '_>>(escaped), "invalid type: string \"t\", expected a borrowed string at byte 16");

    let value = Borrows { text: "t", maybe: None, cow: Cow::Borrowed("c"), owned: Cow::Owned("o".into()), nested: Borrowed { name: "n" } };
    assert_round_trips!(value);
    let bytes = BorrowsBytes { bytes: &[1, 2], cow: Cow::Borrowed(&[3]) };
    let (events, _) = written(&bytes);
    assert_events_read_back(&bytes, &events);
    let read = from_events::<BorrowsBytes<'_>>(&events).unwrap();
    assert!(matches!(read.cow, Cow::Borrowed(_)));
    assert_eq!(json::from_str::<Static>(r#"{"text":"s"}"#).unwrap(), Static { text: "s" });
}

#[derive(Debug, PartialEq)]
struct NotReadable;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Inferred<T, U> {
    t: T,
    list: Vec<T>,
    #[zelto(skip)]
    u: U,
}

#[derive(Debug, PartialEq, Deserialize)]
struct Phantom<T> {
    id: u8,
    marker: PhantomData<T>,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(bound(deserialize = "T: zelto::Deserialize<'de> + Copy"))]
struct ContainerBound<T> {
    t: T,
}

#[derive(Debug, PartialEq, Deserialize)]
struct FieldBound<T, U> {
    #[zelto(bound(deserialize = "T: zelto::Deserialize<'de> + Default"))]
    t: T,
    u: U,
}

fn not_readable<'de, D: Deserializer<'de>>(deserializer: D) -> Result<NotReadable, D::Error> {
    <u8 as zelto::Deserialize>::deserialize(deserializer).map(|_| NotReadable)
}

#[derive(Debug, PartialEq, Deserialize)]
struct ThroughFunction<T> {
    #[zelto(deserialize_with = "not_readable")]
    t: NotReadable,
    #[zelto(skip_deserializing)]
    marker: PhantomData<T>,
}

#[derive(Deserialize)]
struct Assoc<I: Iterator> {
    item: I::Item,
}

#[derive(Debug, PartialEq, Deserialize)]
struct WithConst<const N: usize> {
    items: [u8; N],
}

#[test]
fn generics_get_the_bounds_their_fields_need() {
    assert_round_trips!(Inferred::<u8, String> { t: 1, list: vec![2], u: String::new() });
    assert_eq!(json::from_str::<Phantom<NotReadable>>(r#"{"id":1,"marker":null}"#).unwrap(), Phantom { id: 1, marker: PhantomData });
    assert_eq!(json::from_str::<ContainerBound<char>>(r#"{"t":"c"}"#).unwrap(), ContainerBound { t: 'c' });
    assert_eq!(json::from_str::<FieldBound<u8, bool>>(r#"{"t":1,"u":true}"#).unwrap(), FieldBound { t: 1, u: true });
    assert_eq!(
        json::from_str::<ThroughFunction<NotReadable>>(r#"{"t":1}"#).unwrap(),
        ThroughFunction { t: NotReadable, marker: PhantomData }
    );
    assert!(json::from_str::<Assoc<std::vec::IntoIter<bool>>>(r#"{"item":true}"#).unwrap().item);
    assert_eq!(json::from_str::<WithConst<2>>(r#"{"items":[1,2]}"#).unwrap(), WithConst { items: [1, 2] });
    assert_eq!(json_error::<WithConst<2>>(r#"{"items":[1]}"#), "invalid length 1, expected an array of length 2 at byte 11");
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Hexes {
    #[zelto(with = "hex")]
    a: u32,
    #[zelto(serialize_with = "hex::serialize", deserialize_with = "hex::deserialize")]
    b: u32,
    #[zelto(with = "hex", default)]
    c: u32,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct HexNewtype(#[zelto(with = "hex")] u32);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct HexPair(#[zelto(with = "hex")] u32, #[zelto(with = "hex")] u32);

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(transparent)]
struct HexId(#[zelto(with = "hex")] u32);

#[test]
fn deserialize_with_functions_read_their_fields() {
    assert_round_trips!(Hexes { a: 255, b: 16, c: 1 }, HexNewtype(171), HexPair(1, 2), HexId(10));
    assert_eq!(json::from_str::<Hexes>(r#"{"a":"a","b":"b"}"#).unwrap(), Hexes { a: 10, b: 11, c: 0 });
    assert_eq!(json_error::<Hexes>(r#"{"a":"a"}"#), "missing field `b` at byte 8");
    assert_eq!(json_error::<Hexes>(r#"{"a":"x"}"#), "invalid digit found in string at byte 8");
    assert_eq!(json_error::<Hexes>(r#"["a"]"#), "invalid length 1, expected struct Hexes with 3 elements at byte 4");
    assert_eq!(json_error::<HexPair>(r#"["a","g"]"#), "invalid digit found in string at byte 8");
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(transparent)]
struct WithDefaults(u32, #[zelto(default = "seven")] u8, #[zelto(skip)] String);

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(transparent, default)]
struct TransparentDefault {
    #[zelto(skip)]
    label: String,
    value: u8,
}

impl Default for TransparentDefault {
    fn default() -> Self {
        TransparentDefault { label: "from default".into(), value: 0 }
    }
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(from = "i16")]
struct Celsius(i16);

impl From<i16> for Celsius {
    fn from(value: i16) -> Celsius {
        Celsius(value - 273)
    }
}

#[derive(Debug, PartialEq, Deserialize)]
struct SkippedNewtype<T: Default>(#[zelto(skip_deserializing)] T);

#[test]
fn transparent_and_converted_structs_read_another_value() {
    assert_eq!(json::from_str::<WithDefaults>("5").unwrap(), WithDefaults(5, 7, String::new()));
    // The field skipped in a transparent struct takes its member of the
    // container's default.
    assert_eq!(json::from_str::<TransparentDefault>("5").unwrap(), TransparentDefault { label: "from default".into(), value: 5 });
    assert_eq!(json::from_str::<Celsius>("300").unwrap(), Celsius(27));
    assert_eq!(json_error::<Celsius>(r#""hot""#), "invalid type: string \"hot\", expected i16 at byte 5");
    // A newtype whose field is skipped reads its input as nothing in
    // particular and keeps the field's default.
    for text in ["5", r#"{"any":[1,{}]}"#, "null"] {
        assert_eq!(json::from_str::<SkippedNewtype<String>>(text).unwrap(), SkippedNewtype(String::new()), "{}", text);
    }
    let events = [E::NewtypeStruct("SkippedNewtype"), E::Seq(None), E::U8(1), E::SeqEnd];
    assert_eq!(from_events::<SkippedNewtype<u8>>(&events).unwrap(), SkippedNewtype(0));
    assert_eq!(from_events::<SkippedNewtype<u8>>(&[E::Seq(None), E::SeqEnd]).unwrap(), SkippedNewtype(0));
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[allow(non_camel_case_types)]
struct r#match {
    r#type: u8,
    r#fn: u8,
}

#[test]
fn raw_identifiers_read_without_their_prefix() {
    let value = r#match { r#type: 1, r#fn: 2 };
    let (events, text) = written(&value);
    assert_eq!(text, r#"{"type":1,"fn":2}"#);
    assert_reads_back(&value, &events, &text);
    assert_eq!(replay::<r#match>(&events).1[0], Ask::Struct { name: "match", fields: &["type", "fn"] });
    assert_eq!(json_error::<r#match>("[]"), "invalid length 0, expected struct r#match with 2 elements at byte 1");
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(field_identifier, rename_all = "lowercase")]
enum Key {
    Id,
    #[zelto(alias = "label")]
    Name,
    #[zelto(other)]
    Unknown,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(field_identifier)]
enum OpenKey<'a> {
    Id,
    Other(&'a str),
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(variant_identifier)]
enum Kind {
    A,
    #[zelto(rename = "bee")]
    B,
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(field_identifier, expecting = "a key")]
enum Plain {
    A,
}

#[test]
fn identifier_enums_read_names_bytes_and_indices() {
    let cases = [
        (from_events::<Key>(&[E::str("id")]), Key::Id),
        (from_events::<Key>(&[E::str("label")]), Key::Name),
        (from_events::<Key>(&[E::Bytes(b"name".to_vec())]), Key::Name),
        (from_events::<Key>(&[E::U64(1)]), Key::Name),
        (from_events::<Key>(&[E::str("Id")]), Key::Unknown),
        (from_events::<Key>(&[E::U64(2)]), Key::Unknown),
        (from_events::<Key>(&[E::Bytes(b"\xff".to_vec())]), Key::Unknown),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual.unwrap(), expected);
    }
    assert_eq!(json::from_str::<Key>(r#""unknown""#).unwrap(), Key::Unknown);
    let text = r#""free""#;
    match json::from_str::<OpenKey<'_>>(text).unwrap() {
        OpenKey::Other(name) => assert!(name == "free" && is_inside(name, text)),
        other => panic!("{:?}", other),
    }
    assert_eq!(from_events::<OpenKey<'_>>(&[E::U64(0)]).unwrap(), OpenKey::Id);
    assert_eq!(json::from_str::<Kind>(r#""bee""#).unwrap(), Kind::B);
    assert_eq!(from_events::<Kind>(&[E::U64(0)]).unwrap(), Kind::A);
    let cases = [
        (json_error::<Kind>(r#""B""#), "unknown variant `B`, expected one of `A`, `bee` at byte 3"),
        (events_error::<Kind>(&[E::U64(2)]), "invalid value: integer `2`, expected variant index 0 <= i < 2"),
        (events_error::<Kind>(&[E::Bytes(b"b\xffe".to_vec())]), "unknown variant `b\u{fffd}e`, expected one of `A`, `bee`"),
        (json_error::<Plain>("true"), "invalid type: boolean `true`, expected a key at byte 4"),
        (json_error::<Plain>(r#""B""#), "unknown field `B`, expected `A` at byte 3"),
        (json_error::<OpenKey<'_>>("[]"), "invalid type: sequence, expected field identifier at byte 1"),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
    let map: BTreeMap<String, u8> = [("id".to_owned(), 1)].into_iter().collect();
    assert_eq!(from_events::<Key>(&written(&map).0[1..2]).unwrap(), Key::Id);
}
