//! About fifty varied derived types in one crate, compiled with warnings
//! denied; each value's JSON is checked, and the events of the shapes that
//! JSON does not tell apart. The types also derive `Deserialize`: each
//! value reads back from its JSON and its events.
#![deny(warnings)]

use std::borrow::Cow;
use std::collections::BTreeMap;
use std::fmt::Debug;
use std::marker::PhantomData;

use zelto::{Deserializer, Serializer};
use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::{assert_events_read_back, assert_reads_back, written};
use zelto_formats::events::{assert_ser_events, Event as E};
use zelto_formats::json;

fn upper<S: Serializer>(value: &str, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&value.to_uppercase())
}

fn lower<'de, D: Deserializer<'de>>(deserializer: D) -> Result<String, D::Error> {
    <String as zelto::Deserialize>::deserialize(deserializer).map(|text| text.to_lowercase())
}

fn joined<S: Serializer>(a: &String, b: &String, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&format!("{}-{}", a, b))
}

fn split<'de, D: Deserializer<'de>>(deserializer: D) -> Result<(String, String), D::Error> {
    let text = <String as zelto::Deserialize>::deserialize(deserializer)?;
    match text.split_once('-') {
        Some((a, b)) => Ok((a.to_owned(), b.to_owned())),
        None => Err(<D::Error as zelto::de::Error>::custom("no dash")),
    }
}

fn is_empty(value: &Vec<u8>) -> bool {
    value.is_empty()
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T01Unit;
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T02Newtype(pub String);
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T03Tuple(pub u8, pub bool, pub char);
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T04Named {
    pub a: i64,
    pub b: Option<u8>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T05Generic<T, U = ()> {
    pub t: T,
    pub u: U,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T06Lifetime<'a> {
    pub name: &'a str,
    pub bytes: &'a [u8],
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T07Cow<'a>(pub Cow<'a, str>);
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T08Recursive {
    pub value: u8,
    pub next: Option<Box<Self>>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T09Array<const N: usize> {
    pub items: [u8; N],
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T10Where<T>
where
    T: Debug,
{
    pub t: T,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T11Phantom<T> {
    pub id: u8,
    pub marker: PhantomData<T>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct T12Screaming {
    pub first_name: u8,
    pub last_name: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "kebab-case")]
pub struct T13Kebab {
    pub first_name: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "PascalCase")]
pub struct T14Pascal {
    pub first_name: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all(serialize = "UPPERCASE", deserialize = "lowercase"))]
pub struct T15SerSide {
    pub name: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T16Skips {
    #[zelto(skip_serializing, default)]
    pub hidden: u8,
    #[zelto(skip_serializing_if = "is_empty", default)]
    pub list: Vec<u8>,
    #[zelto(skip_serializing_if = "Option::is_none")]
    pub maybe: Option<u8>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T17With {
    #[zelto(serialize_with = "upper", deserialize_with = "lower")]
    pub name: String,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T18Flatten {
    pub id: u8,
    #[zelto(flatten)]
    pub named: T04Named,
    #[zelto(flatten)]
    pub map: BTreeMap<String, u8>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(transparent)]
pub struct T19Transparent {
    pub inner: T03Tuple,
}
#[derive(Clone, Debug, PartialEq, Serialize, Deserialize)]
#[zelto(into = "String", try_from = "String")]
pub struct T20Into(pub u8);
impl From<T20Into> for String {
    fn from(value: T20Into) -> String {
        format!("#{}", value.0)
    }
}
impl TryFrom<String> for T20Into {
    type Error = String;
    fn try_from(text: String) -> Result<T20Into, String> {
        text.strip_prefix('#').and_then(|n| n.parse().ok()).map(T20Into).ok_or(text)
    }
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename = "renamed")]
pub struct T21Renamed {
    #[zelto(rename(serialize = "out"))]
    pub field: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T22Raw {
    pub r#type: u8,
    pub r#fn: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "kind")]
pub struct T23TaggedStruct {
    pub a: u8,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T24Nested {
    pub list: Vec<T04Named>,
    pub map: BTreeMap<u8, T03Tuple>,
}
#[derive(Serialize, Deserialize)]
pub struct T25AssocType<I: Iterator> {
    pub item: I::Item,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(bound(serialize = "T: zelto::Serialize", deserialize = "T: zelto::Deserialize<'de>"))]
pub struct T26ContainerBound<T> {
    pub t: Vec<T>,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T27FieldBound<T> {
    #[zelto(bound(serialize = "T: zelto::Serialize + Copy", deserialize = "T: zelto::Deserialize<'de> + Copy"))]
    pub t: T,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[repr(C, packed)]
pub struct T28Packed {
    pub a: u8,
    pub b: u64,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T29Tuples(pub (u8, i8), pub ((),));
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T30SelfInGenerics<T: Clone> {
    pub all: Vec<T>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T31External {
    A,
    B(u8),
    C(u8, u8),
    D { x: u8 },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type")]
pub enum T32Internal {
    A,
    B(T04Named),
    D { x: u8 },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
pub enum T33Adjacent {
    A,
    B(u8),
    C(u8, u8),
    D { x: u8 },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(untagged)]
pub enum T34Untagged {
    A,
    B(u8),
    C(u8, u8),
    D { x: u8 },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "snake_case", rename_all_fields = "camelCase")]
pub enum T35Renames {
    FirstOne { inner_value: u8 },
    #[zelto(rename_all = "UPPERCASE")]
    SecondOne { inner_value: u8 },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T36Generic<T, E> {
    Ok(T),
    Err(E),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T37Lifetime<'a> {
    Borrowed(&'a str),
    Owned(String),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T38Skips {
    #[zelto(skip_serializing)]
    Never,
    Kept,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T39VariantWith {
    #[zelto(serialize_with = "joined", deserialize_with = "split")]
    Pair(String, String),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T40Flatten {
    V {
        id: u8,
        #[zelto(flatten)]
        rest: BTreeMap<String, u8>,
    },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type")]
pub enum T41InternalFlatten {
    V {
        #[zelto(flatten)]
        rest: T04Named,
    },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type")]
pub enum T42PartlyUntagged {
    Tagged { x: u8 },
    #[zelto(untagged)]
    Loose(u8),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[allow(non_camel_case_types)]
pub enum T43Raw {
    r#type,
    r#enum(u8),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T44Discriminants {
    A = 1,
    B = 5,
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(into = "u8", try_from = "u8")]
#[derive(Clone)]
pub enum T45IntoEnum {
    One,
    Two,
}
impl From<T45IntoEnum> for u8 {
    fn from(value: T45IntoEnum) -> u8 {
        match value {
            T45IntoEnum::One => 1,
            T45IntoEnum::Two => 2,
        }
    }
}
impl TryFrom<u8> for T45IntoEnum {
    type Error = &'static str;
    fn try_from(value: u8) -> Result<T45IntoEnum, &'static str> {
        match value {
            1 => Ok(T45IntoEnum::One),
            2 => Ok(T45IntoEnum::Two),
            _ => Err("neither one nor two"),
        }
    }
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T46Nested {
    Inner(T31External),
    List(Vec<T34Untagged>),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
pub enum T47AdjacentGeneric<T> {
    V(T),
    W { t: T },
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub enum T48VariantRenames {
    #[zelto(rename = "first")]
    A,
    #[zelto(rename(serialize = "second"))]
    B(u8),
}

pub mod remote {
    #[derive(Debug, PartialEq)]
    pub struct Span {
        pub start: u32,
        end: u32,
    }
    impl Span {
        pub fn new(start: u32, end: u32) -> Span {
            Span { start, end }
        }
        pub fn end(&self) -> u32 {
            self.end
        }
    }
    #[derive(Debug, PartialEq)]
    pub enum Level {
        Low,
        High(u8),
    }
}

#[derive(Serialize, Deserialize)]
#[zelto(remote = "remote::Span")]
pub struct T49SpanDef {
    pub start: u32,
    #[zelto(getter = "remote::Span::end")]
    pub end: u32,
}
impl From<T49SpanDef> for remote::Span {
    fn from(def: T49SpanDef) -> remote::Span {
        remote::Span::new(def.start, def.end)
    }
}
#[derive(Serialize, Deserialize)]
#[zelto(remote = "remote::Level")]
pub enum T50LevelDef {
    Low,
    High(u8),
}
#[derive(Debug, PartialEq, Serialize, Deserialize)]
pub struct T51UsesRemote {
    #[zelto(with = "T49SpanDef")]
    pub span: remote::Span,
    #[zelto(with = "T50LevelDef")]
    pub level: remote::Level,
}

fn check_written<T: zelto::Serialize>(value: T, expected: &str) {
    assert_eq!(json::to_string(&value).unwrap(), expected);
}

/// `value` writes `expected` as JSON and reads back from it and from its
/// events.
macro_rules! check {
    ($value:expr, $expected:expr $(,)?) => {{
        let value = $value;
        let (events, text) = written(&value);
        assert_eq!(text, $expected);
        assert_reads_back(&value, &events, &text);
    }};
}

#[test]
fn structs() {
    check!(T01Unit, "null");
    check!(T02Newtype("n".into()), r#""n""#);
    check!(T03Tuple(1, true, 'c'), r#"[1,true,"c"]"#);
    check!(T04Named { a: -1, b: None }, r#"{"a":-1,"b":null}"#);
    check!(T05Generic { t: 1u8, u: () }, r#"{"t":1,"u":null}"#);
    // JSON writes bytes as numbers, which a borrowed slice cannot read.
    let lifetime = T06Lifetime { name: "x", bytes: &[1] };
    assert_events_read_back(&lifetime, &written(&lifetime).0);
    check_written(lifetime, r#"{"name":"x","bytes":[1]}"#);
    check!(T07Cow(Cow::Borrowed("c")), r#""c""#);
    check!(T08Recursive { value: 1, next: Some(Box::new(T08Recursive { value: 2, next: None })) }, r#"{"value":1,"next":{"value":2,"next":null}}"#);
    check!(T09Array { items: [1, 2, 3] }, r#"{"items":[1,2,3]}"#);
    check!(T10Where { t: 'w' }, r#"{"t":"w"}"#);
    check!(T11Phantom::<String> { id: 1, marker: PhantomData }, r#"{"id":1,"marker":null}"#);
    check!(T12Screaming { first_name: 1, last_name: 2 }, r#"{"FIRST_NAME":1,"LAST_NAME":2}"#);
    check!(T13Kebab { first_name: 1 }, r#"{"first-name":1}"#);
    check!(T14Pascal { first_name: 1 }, r#"{"FirstName":1}"#);
    check_written(T15SerSide { name: 1 }, r#"{"NAME":1}"#);
    assert_eq!(json::from_str::<T15SerSide>(r#"{"name":1,"NAME":2}"#).unwrap(), T15SerSide { name: 1 });
    check!(T16Skips { hidden: 0, list: vec![], maybe: Some(2) }, r#"{"maybe":2}"#);
    check!(T17With { name: "abc".into() }, r#"{"name":"ABC"}"#);
    check!(
        T18Flatten { id: 1, named: T04Named { a: 2, b: Some(3) }, map: [("z".to_owned(), 4)].into_iter().collect() },
        r#"{"id":1,"a":2,"b":3,"z":4}"#,
    );
    check!(T19Transparent { inner: T03Tuple(0, false, 'x') }, r#"[0,false,"x"]"#);
    check!(T20Into(7), r##""#7""##);
    check_written(T21Renamed { field: 1 }, r#"{"out":1}"#);
    assert_eq!(json::from_str::<T21Renamed>(r#"{"out":1,"field":2}"#).unwrap(), T21Renamed { field: 2 });
    check!(T22Raw { r#type: 1, r#fn: 2 }, r#"{"type":1,"fn":2}"#);
    check!(T23TaggedStruct { a: 1 }, r#"{"kind":"T23TaggedStruct","a":1}"#);
    check!(
        T24Nested { list: vec![T04Named { a: 1, b: None }], map: [(1, T03Tuple(1, true, 'a'))].into_iter().collect() },
        r#"{"list":[{"a":1,"b":null}],"map":{"1":[1,true,"a"]}}"#,
    );
    check_written(T25AssocType::<std::option::IntoIter<bool>> { item: true }, r#"{"item":true}"#);
    assert!(json::from_str::<T25AssocType<std::option::IntoIter<bool>>>(r#"{"item":true}"#).unwrap().item);
    check!(T26ContainerBound { t: vec![1u8] }, r#"{"t":[1]}"#);
    check!(T27FieldBound { t: 1u8 }, r#"{"t":1}"#);
    check!(T28Packed { a: 1, b: 2 }, r#"{"a":1,"b":2}"#);
    check!(T29Tuples((1, -1), ((),)), "[[1,-1],[null]]");
    check!(T30SelfInGenerics { all: vec!['a'] }, r#"{"all":["a"]}"#);
    check_written(T16Skips { hidden: 5, list: vec![1], maybe: None }, r#"{"list":[1]}"#);
}

#[test]
fn enums() {
    check!(T31External::A, r#""A""#);
    check!(T31External::B(1), r#"{"B":1}"#);
    check!(T31External::C(1, 2), r#"{"C":[1,2]}"#);
    check!(T31External::D { x: 1 }, r#"{"D":{"x":1}}"#);
    check!(T32Internal::A, r#"{"type":"A"}"#);
    check!(T32Internal::B(T04Named { a: 1, b: None }), r#"{"type":"B","a":1,"b":null}"#);
    check!(T32Internal::D { x: 1 }, r#"{"type":"D","x":1}"#);
    check!(T33Adjacent::A, r#"{"t":"A"}"#);
    check!(T33Adjacent::B(1), r#"{"t":"B","c":1}"#);
    check!(T33Adjacent::C(1, 2), r#"{"t":"C","c":[1,2]}"#);
    check!(T33Adjacent::D { x: 1 }, r#"{"t":"D","c":{"x":1}}"#);
    check!(T34Untagged::A, "null");
    check!(T34Untagged::B(1), "1");
    check!(T34Untagged::C(1, 2), "[1,2]");
    check!(T34Untagged::D { x: 1 }, r#"{"x":1}"#);
    check!(T35Renames::FirstOne { inner_value: 1 }, r#"{"first_one":{"innerValue":1}}"#);
    check!(T35Renames::SecondOne { inner_value: 1 }, r#"{"second_one":{"INNER_VALUE":1}}"#);
    check!(T36Generic::<u8, String>::Ok(1), r#"{"Ok":1}"#);
    check!(T36Generic::<u8, String>::Err("e".into()), r#"{"Err":"e"}"#);
    check!(T37Lifetime::Borrowed("b"), r#"{"Borrowed":"b"}"#);
    check!(T37Lifetime::Owned("o".into()), r#"{"Owned":"o"}"#);
    check!(T38Skips::Kept, r#""Kept""#);
    assert_eq!(json::from_str::<T38Skips>(r#""Never""#).unwrap(), T38Skips::Never);
    assert!(json::to_string(&T38Skips::Never).is_err());
    check!(T39VariantWith::Pair("a".into(), "b".into()), r#"{"Pair":"a-b"}"#);
    check!(T40Flatten::V { id: 1, rest: [("k".to_owned(), 2)].into_iter().collect() }, r#"{"V":{"id":1,"k":2}}"#);
    check!(T41InternalFlatten::V { rest: T04Named { a: 1, b: None } }, r#"{"type":"V","a":1,"b":null}"#);
    check!(T42PartlyUntagged::Tagged { x: 1 }, r#"{"type":"Tagged","x":1}"#);
    check!(T42PartlyUntagged::Loose(2), "2");
    check!(T43Raw::r#type, r#""type""#);
    check!(T43Raw::r#enum(1), r#"{"enum":1}"#);
    check!(T44Discriminants::B, r#""B""#);
    check!(T44Discriminants::A, r#""A""#);
    check!(T45IntoEnum::Two, "2");
    check!(T45IntoEnum::One, "1");
    check!(T46Nested::Inner(T31External::A), r#"{"Inner":"A"}"#);
    check!(T46Nested::List(vec![T34Untagged::B(3)]), r#"{"List":[3]}"#);
    check!(T47AdjacentGeneric::V("v"), r#"{"t":"V","c":"v"}"#);
    check!(T47AdjacentGeneric::W { t: 1u8 }, r#"{"t":"W","c":{"t":1}}"#);
    check!(T48VariantRenames::A, r#""first""#);
    check_written(T48VariantRenames::B(1), r#"{"second":1}"#);
    assert_eq!(json::from_str::<T48VariantRenames>(r#"{"B":1}"#).unwrap(), T48VariantRenames::B(1));
}

#[test]
fn remote_types() {
    check!(
        T51UsesRemote { span: remote::Span::new(1, 4), level: remote::Level::High(2) },
        r#"{"span":{"start":1,"end":4},"level":{"High":2}}"#,
    );
    check!(T51UsesRemote { span: remote::Span::new(0, 0), level: remote::Level::Low }, r#"{"span":{"start":0,"end":0},"level":"Low"}"#);
}

// The runtime calls behind the JSON: struct or map, the variant methods
// with their indices, and the lengths announced.
#[test]
fn events_of_each_shape() {
    let variant = |name, index, variant| E::UnitVariant { name, index, variant };
    assert_ser_events(&T01Unit, &[E::UnitStruct("T01Unit")]);
    assert_ser_events(&T02Newtype("n".into()), &[E::NewtypeStruct("T02Newtype"), E::str("n")]);
    assert_ser_events(
        &T16Skips { hidden: 0, list: vec![], maybe: None },
        &[E::Struct { name: "T16Skips", len: 0 }, E::SkipField("list"), E::SkipField("maybe"), E::StructEnd],
    );
    assert_ser_events(
        &T18Flatten { id: 1, named: T04Named { a: 2, b: None }, map: BTreeMap::new() },
        &[E::Map(None), E::str("id"), E::U8(1), E::str("a"), E::I64(2), E::str("b"), E::None, E::MapEnd],
    );
    assert_ser_events(
        &T23TaggedStruct { a: 1 },
        &[
            E::Struct { name: "T23TaggedStruct", len: 2 },
            E::Field("kind"),
            E::str("T23TaggedStruct"),
            E::Field("a"),
            E::U8(1),
            E::StructEnd,
        ],
    );
    assert_ser_events(
        &T28Packed { a: 1, b: 2 },
        &[E::Struct { name: "T28Packed", len: 2 }, E::Field("a"), E::U8(1), E::Field("b"), E::U64(2), E::StructEnd],
    );

    assert_ser_events(&T31External::A, &[variant("T31External", 0, "A")]);
    assert_ser_events(&T31External::B(1), &[E::NewtypeVariant { name: "T31External", index: 1, variant: "B" }, E::U8(1)]);
    assert_ser_events(
        &T31External::C(1, 2),
        &[E::TupleVariant { name: "T31External", index: 2, variant: "C", len: 2 }, E::U8(1), E::U8(2), E::TupleVariantEnd],
    );
    assert_ser_events(
        &T31External::D { x: 1 },
        &[E::StructVariant { name: "T31External", index: 3, variant: "D", len: 1 }, E::Field("x"), E::U8(1), E::StructVariantEnd],
    );
    assert_ser_events(
        &T32Internal::A,
        &[E::Struct { name: "T32Internal", len: 1 }, E::Field("type"), E::str("A"), E::StructEnd],
    );
    assert_ser_events(
        &T32Internal::D { x: 1 },
        &[E::Struct { name: "T32Internal", len: 2 }, E::Field("type"), E::str("D"), E::Field("x"), E::U8(1), E::StructEnd],
    );
    assert_ser_events(
        &T33Adjacent::A,
        &[E::Struct { name: "T33Adjacent", len: 1 }, E::Field("t"), variant("T33Adjacent", 0, "A"), E::StructEnd],
    );
    assert_ser_events(
        &T33Adjacent::C(1, 2),
        &[
            E::Struct { name: "T33Adjacent", len: 2 },
            E::Field("t"),
            variant("T33Adjacent", 2, "C"),
            E::Field("c"),
            E::Tuple(2),
            E::U8(1),
            E::U8(2),
            E::TupleEnd,
            E::StructEnd,
        ],
    );
    assert_ser_events(
        &T33Adjacent::D { x: 1 },
        &[
            E::Struct { name: "T33Adjacent", len: 2 },
            E::Field("t"),
            variant("T33Adjacent", 3, "D"),
            E::Field("c"),
            E::Struct { name: "D", len: 1 },
            E::Field("x"),
            E::U8(1),
            E::StructEnd,
            E::StructEnd,
        ],
    );
    assert_ser_events(&T34Untagged::A, &[E::Unit]);
    assert_ser_events(&T34Untagged::C(1, 2), &[E::Tuple(2), E::U8(1), E::U8(2), E::TupleEnd]);
    assert_ser_events(
        &T34Untagged::D { x: 1 },
        &[E::Struct { name: "T34Untagged", len: 1 }, E::Field("x"), E::U8(1), E::StructEnd],
    );
    assert_ser_events(
        &T40Flatten::V { id: 1, rest: BTreeMap::new() },
        &[E::NewtypeVariant { name: "T40Flatten", index: 0, variant: "V" }, E::Map(None), E::str("id"), E::U8(1), E::MapEnd],
    );
    assert_ser_events(
        &T41InternalFlatten::V { rest: T04Named { a: 1, b: None } },
        &[E::Map(None), E::str("type"), E::str("V"), E::str("a"), E::I64(1), E::str("b"), E::None, E::MapEnd],
    );
    assert_ser_events(
        &T47AdjacentGeneric::W { t: 1u8 },
        &[
            E::Struct { name: "T47AdjacentGeneric", len: 2 },
            E::Field("t"),
            variant("T47AdjacentGeneric", 1, "W"),
            E::Field("c"),
            E::Struct { name: "W", len: 1 },
            E::Field("t"),
            E::U8(1),
            E::StructEnd,
            E::StructEnd,
        ],
    );
    assert_ser_events(
        &T51UsesRemote { span: remote::Span::new(1, 4), level: remote::Level::Low },
        &[
            E::Struct { name: "T51UsesRemote", len: 2 },
            E::Field("span"),
            E::Struct { name: "T49SpanDef", len: 2 },
            E::Field("start"),
            E::U32(1),
            E::Field("end"),
            E::U32(4),
            E::StructEnd,
            E::Field("level"),
            variant("T50LevelDef", 0, "Low"),
            E::StructEnd,
        ],
    );
}
