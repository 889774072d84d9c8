//! Derived `Deserialize` on enums in the four tagging styles: names,
//! aliases and `other`, every error the generated code reports, the key
//! orders of adjacently tagged maps, the attempts of untagged enums and the
//! bounds that generic enums get.
#![deny(warnings)]

use zelto::Deserializer;
use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::{hex, assert_round_trips, events_error, json_error, written};
use zelto_formats::events::{from_events, replay, Ask, Event as E};
use zelto_formats::json;

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "snake_case", rename_all_fields = "camelCase")]
enum External {
    UnitOne,
    #[zelto(rename(deserialize = "new"), alias = "nt")]
    NewtypeOne(u8),
    TupleOne(u8, u8),
    StructOne {
        some_field: u8,
    },
    #[zelto(rename_all = "UPPERCASE")]
    Shout {
        some_field: u8,
    },
    #[zelto(skip_deserializing)]
    NeverRead,
    #[zelto(other)]
    Unknown,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "kind", rename_all = "lowercase")]
enum Internal {
    #[zelto(alias = "p")]
    Ping,
    Data {
        value: u8,
    },
    #[zelto(other)]
    Unknown,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c", rename_all_fields = "UPPERCASE")]
enum Adjacent {
    #[zelto(alias = "U")]
    Unit,
    Named {
        value: u8,
    },
    #[zelto(other)]
    Unknown,
}

#[test]
fn variants_read_their_names_aliases_and_other() {
    assert_round_trips!(
        External::UnitOne,
        External::TupleOne(1, 2),
        External::StructOne { some_field: 1 },
        External::Shout { some_field: 2 },
        External::Unknown,
        Internal::Ping,
        Internal::Data { value: 1 },
        Internal::Unknown,
        Adjacent::Unit,
        Adjacent::Named { value: 1 },
        Adjacent::Unknown,
    );
    let cases = [
        (r#"{"new":1}"#, External::NewtypeOne(1)),
        (r#"{"nt":2}"#, External::NewtypeOne(2)),
        (r#"{"shout":{"SOME_FIELD":3}}"#, External::Shout { some_field: 3 }),
        (r#""never_read""#, External::Unknown),
        (r#""anything""#, External::Unknown),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<External>(text).unwrap(), expected, "{}", text);
    }
    let (events, _) = written(&External::NeverRead);
    assert_eq!(from_events::<External>(&events).unwrap(), External::Unknown);
    assert_eq!(json_error::<External>(r#"{"newtype_one":1}"#), "invalid type: integer `1`, expected unit at byte 16");
    let cases = [
        (r#"{"kind":"p"}"#, Internal::Ping),
        (r#"{"kind":0}"#, Internal::Ping),
        (r#"{"kind":1,"value":4}"#, Internal::Data { value: 4 }),
        (r#"{"kind":7}"#, Internal::Unknown),
        (r#"{"kind":"nothing","value":4}"#, Internal::Unknown),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<Internal>(text).unwrap(), expected, "{}", text);
    }
    let cases = [
        (r#"{"t":"U"}"#, Adjacent::Unit),
        (r#"{"t":"Named","c":{"VALUE":5}}"#, Adjacent::Named { value: 5 }),
        (r#"{"t":"Gone","c":null}"#, Adjacent::Unknown),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<Adjacent>(text).unwrap(), expected, "{}", text);
    }
    let asks = replay::<External>(&written(&External::TupleOne(1, 2)).0).1;
    assert_eq!(
        asks[..2],
        [
            Ask::Enum { name: "External", variants: &["unit_one", "new", "nt", "tuple_one", "struct_one", "shout", "unknown"] },
            Ask::TupleVariant(2)
        ]
    );
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
enum Closed {
    A,
    #[zelto(alias = "bee")]
    B(u8),
    #[zelto(skip)]
    Hidden,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "kind")]
enum ClosedInternal {
    A,
    B { x: u8 },
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
enum ClosedAdjacent {
    A,
    B(u8),
    C { x: u8 },
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c", deny_unknown_fields)]
enum Strict {
    A,
    B(u8),
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(untagged)]
enum Loose {
    Num(u8),
    Pair(u8, u8),
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(untagged, expecting = "a number or a pair")]
enum Described {
    Num(u8),
}

#[derive(Debug, PartialEq, Deserialize)]
enum Never {}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t")]
enum AllSkipped {
    #[zelto(skip_deserializing)]
    A,
}

#[test]
fn every_enum_error_reaches_the_caller() {
    let cases = [
        (json_error::<Closed>(r#""C""#), "unknown variant `C`, expected one of `A`, `B`, `bee` at byte 3"),
        (json_error::<Closed>(r#""Hidden""#), "unknown variant `Hidden`, expected one of `A`, `B`, `bee` at byte 8"),
        (json_error::<Closed>(r#""B""#), "invalid type: unit variant, expected newtype variant at byte 3"),
        (json_error::<Closed>("1"), "invalid type: integer `1`, expected enum Closed at byte 1"),
        (json_error::<Never>(r#""A""#), "unknown variant `A`, there are no variants at byte 3"),
        (json_error::<ClosedInternal>(r#"{"x":1}"#), "missing field `kind` at byte 6"),
        (json_error::<ClosedInternal>(r#"{"kind":"A","kind":"B"}"#), "duplicate field `kind` at byte 19"),
        (json_error::<ClosedInternal>(r#"{"kind":"C"}"#), "unknown variant `C`, expected one of `A`, `B` at byte 11"),
        (json_error::<ClosedInternal>(r#"{"kind":5}"#), "invalid value: integer `5`, expected variant index 0 <= i < 2 at byte 9"),
        (json_error::<ClosedInternal>(r#"{"kind":"B"}"#), "missing field `x` at byte 12"),
        (json_error::<ClosedInternal>(r#""A""#), "invalid type: string \"A\", expected internally tagged enum ClosedInternal at byte 3"),
        (json_error::<AllSkipped>(&written(&AllSkipped::A).1), "unknown variant `A`, there are no variants at byte 8"),
        (json_error::<ClosedAdjacent>("{}"), "missing field `t` at byte 1"),
        (json_error::<ClosedAdjacent>(r#"{"c":1}"#), "missing field `t` at byte 6"),
        (json_error::<ClosedAdjacent>(r#"{"t":"B"}"#), "missing field `c` at byte 8"),
        (json_error::<ClosedAdjacent>(r#"{"t":"C"}"#), "missing field `c` at byte 8"),
        (json_error::<ClosedAdjacent>(r#"{"t":"A","t":"A"}"#), "duplicate field `t` at byte 13"),
        (json_error::<ClosedAdjacent>(r#"{"t":"B","c":1,"c":2}"#), "duplicate field `c` at byte 19"),
        (json_error::<ClosedAdjacent>(r#"{"c":1,"c":2}"#), "duplicate field `c` at byte 11"),
        (json_error::<ClosedAdjacent>(r#"{"c":1,"t":"B","t":"B"}"#), "duplicate field `t` at byte 19"),
        (json_error::<ClosedAdjacent>(r#"{"c":"x","t":"B"}"#), "invalid type: string \"x\", expected u8 at byte 16"),
        (json_error::<ClosedAdjacent>(r#"{"t":"D","c":1}"#), "unknown variant `D`, expected one of `A`, `B`, `C` at byte 8"),
        (json_error::<ClosedAdjacent>(r#"["B"]"#), "invalid length 1, expected adjacently tagged enum ClosedAdjacent at byte 4"),
        (json_error::<ClosedAdjacent>("7"), "invalid type: integer `7`, expected adjacently tagged enum ClosedAdjacent at byte 1"),
        (json_error::<Strict>(r#"{"t":"B","x":1,"c":1}"#), "unknown field `x`, expected `t` or `c` at byte 12"),
        (json_error::<Strict>(r#"{"x":1}"#), "unknown field `x`, expected `t` or `c` at byte 4"),
        (json_error::<Loose>("[1,2,3]"), "data did not match any variant of untagged enum Loose at byte 7"),
        (json_error::<Loose>(r#""1""#), "data did not match any variant of untagged enum Loose at byte 3"),
        (json_error::<Described>("[]"), "a number or a pair at byte 2"),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
    assert_eq!(json::to_string(&Closed::Hidden).unwrap_err().message, "the enum variant Closed::Hidden cannot be serialized");
    let wrong_shape = events_error::<Closed>(&[E::UnitVariant { name: "Closed", index: 1, variant: "B" }]);
    assert_eq!(wrong_shape, "variant `B` holds Unit content, but Newtype content was asked for");
    assert_eq!(json::from_str::<Strict>(r#"{"c":1,"t":"B"}"#).unwrap(), Strict::B(1));
    assert_round_trips!(Closed::A, Closed::B(1), ClosedInternal::B { x: 1 }, ClosedAdjacent::C { x: 1 }, Strict::B(2), Loose::Pair(1, 2));
}

#[test]
fn adjacently_tagged_maps_read_in_every_key_order() {
    let cases = [
        (r#"{"t":"B","c":1}"#, ClosedAdjacent::B(1)),
        (r#"{"c":1,"t":"B"}"#, ClosedAdjacent::B(1)),
        (r#"{"x":[1],"c":{"x":2},"y":{},"t":"C","z":null}"#, ClosedAdjacent::C { x: 2 }),
        (r#"{"t":"A","c":null}"#, ClosedAdjacent::A),
        (r#"{"c":null,"t":"A"}"#, ClosedAdjacent::A),
        (r#"{"t":"A"}"#, ClosedAdjacent::A),
        (r#"[2,{"x":3}]"#, ClosedAdjacent::C { x: 3 }),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<ClosedAdjacent>(text).unwrap(), expected, "{}", text);
    }
    let content_first = [E::Map(None), E::str("c"), E::U8(5), E::Field("t"), E::UnitVariant { name: "ClosedAdjacent", index: 1, variant: "B" }, E::MapEnd];
    assert_eq!(from_events::<ClosedAdjacent>(&content_first).unwrap(), ClosedAdjacent::B(5));
    // Keys may also be the indices of the tag and the content.
    let by_index = [E::Map(None), E::U64(0), E::UnitVariant { name: "ClosedAdjacent", index: 1, variant: "B" }, E::U64(1), E::U8(6), E::MapEnd];
    assert_eq!(from_events::<ClosedAdjacent>(&by_index).unwrap(), ClosedAdjacent::B(6));
    let asks = replay::<ClosedAdjacent>(&written(&ClosedAdjacent::B(1)).0).1;
    assert_eq!(asks[0], Ask::Struct { name: "ClosedAdjacent", fields: &["t", "c"] });
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(untagged)]
enum Attempts<'a> {
    Unit,
    Text(&'a str),
    Owned(String),
    Pair(u8, #[zelto(skip)] u8, u8),
    Named { a: u8 },
    #[zelto(skip_deserializing)]
    Never(u8),
    Other(u64),
}

#[test]
fn untagged_enums_try_each_variant_over_the_same_buffer() {
    let text = r#""borrowed""#;
    match json::from_str::<Attempts<'_>>(text).unwrap() {
        Attempts::Text(t) => assert_eq!(t.as_ptr(), text[1..].as_ptr()),
        other => panic!("{:?}", other),
    }
    let cases = [
        ("null", Attempts::Unit),
        (r#""esc\u0061ped""#, Attempts::Owned("escaped".into())),
        ("[1,2]", Attempts::Pair(1, 0, 2)),
        (r#"{"a":1,"b":2}"#, Attempts::Named { a: 1 }),
        ("300", Attempts::Other(300)),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<Attempts<'_>>(text).unwrap(), expected, "{}", text);
    }
    assert_eq!(json_error::<Attempts<'_>>("-1"), "data did not match any variant of untagged enum Attempts at byte 2");
    assert_eq!(json::from_str::<Attempts<'_>>(&written(&Attempts::Never(5)).1).unwrap(), Attempts::Other(5));
    assert_round_trips!(Attempts::Unit, Attempts::Text("t"), Attempts::Pair(1, 0, 2), Attempts::Named { a: 1 }, Attempts::Other(2));
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type")]
enum Mixed {
    Tagged {
        x: u8,
    },
    #[zelto(untagged)]
    Number(u8),
    #[zelto(untagged)]
    Text(String),
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
enum UntaggedFirst {
    #[zelto(untagged)]
    Number(u8),
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(untagged)]
enum UntaggedTwice {
    Flag(bool),
    #[zelto(untagged)]
    Number(u8),
}

#[test]
fn tagged_variants_are_tried_before_the_untagged_ones() {
    assert_round_trips!(
        Mixed::Tagged { x: 1 },
        Mixed::Number(2),
        Mixed::Text("t".into()),
        UntaggedFirst::Number(3),
        UntaggedTwice::Flag(true),
        UntaggedTwice::Number(4),
    );
    assert_eq!(json::from_str::<Mixed>(r#"{"type":"Tagged","x":1}"#).unwrap(), Mixed::Tagged { x: 1 });
    assert_eq!(json::from_str::<Mixed>(r#""Tagged""#).unwrap(), Mixed::Text("Tagged".into()));
    let cases = [
        (json_error::<Mixed>(r#"{"type":"Tagged"}"#), "data did not match any variant of untagged enum Mixed at byte 17"),
        (json_error::<UntaggedFirst>(r#""Number""#), "data did not match any variant of untagged enum UntaggedFirst at byte 8"),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
enum WithExternal {
    #[zelto(with = "hex")]
    Code { value: u32 },
    Field(#[zelto(with = "hex")] u32),
    Pair(u8, #[zelto(with = "hex")] u32),
    Named {
        #[zelto(with = "hex")]
        value: u32,
    },
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
enum WithAdjacent {
    #[zelto(with = "hex")]
    Code { value: u32 },
    Field(#[zelto(with = "hex")] u32),
}

#[test]
fn with_modules_read_whole_variants_and_single_fields() {
    assert_round_trips!(
        WithExternal::Code { value: 255 },
        WithExternal::Field(16),
        WithExternal::Pair(1, 10),
        WithExternal::Named { value: 11 },
        WithAdjacent::Code { value: 12 },
        WithAdjacent::Field(13),
    );
    let cases = [
        (written(&WithExternal::Code { value: 255 }).1, r#"{"Code":"ff"}"#),
        (written(&WithAdjacent::Field(13)).1, r#"{"t":"Field","c":"d"}"#),
    ];
    for (actual, expected) in cases {
        assert_eq!(actual, expected);
    }
    assert_eq!(json_error::<WithExternal>(r#"{"Pair":[1,"x"]}"#), "invalid digit found in string at byte 14");
}

#[derive(Debug, PartialEq)]
struct NotReadable;

#[derive(Debug, PartialEq, Default)]
struct NotReadableDefault;

fn made<'de, D: Deserializer<'de>, U: Default>(deserializer: D) -> Result<U, D::Error> {
    <u8 as zelto::Deserialize>::deserialize(deserializer).map(|_| U::default())
}

fn made_pair<'de, D: Deserializer<'de>, U: Default>(deserializer: D) -> Result<(U, u8), D::Error> {
    <u8 as zelto::Deserialize>::deserialize(deserializer).map(|n| (U::default(), n))
}

// Only `T` needs `Deserialize`: `U` is made by functions, `V` only by a
// skipped variant, `W` is skipped.
#[derive(Debug, PartialEq, Deserialize)]
enum Generic<T, U, V, W> {
    Plain(T),
    #[zelto(deserialize_with = "made_pair", bound(deserialize = "U: Default"))]
    Whole(U, u8),
    Field(#[zelto(deserialize_with = "made", bound(deserialize = "U: Default"))] U),
    #[zelto(skip_deserializing)]
    Skipped(V),
    Defaulted(u8, #[zelto(skip_deserializing)] W),
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(tag = "t", content = "c")]
enum GenericAdjacent<T, W> {
    Plain(T),
    Skipped(#[zelto(skip_deserializing)] W),
}

#[derive(Debug, PartialEq, Deserialize)]
#[zelto(tag = "t", bound(deserialize = "T: zelto::Deserialize<'de> + Copy"))]
enum Bounded<T> {
    V { value: T },
}

#[test]
fn generic_enums_get_the_bounds_their_read_fields_need() {
    type G = Generic<u8, NotReadableDefault, NotReadable, String>;
    let cases = [
        (r#"{"Plain":1}"#, G::Plain(1)),
        (r#"{"Whole":2}"#, G::Whole(NotReadableDefault, 2)),
        (r#"{"Field":3}"#, G::Field(NotReadableDefault)),
        (r#"{"Defaulted":[4]}"#, G::Defaulted(4, String::new())),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<G>(text).unwrap(), expected, "{}", text);
    }
    assert_eq!(json_error::<G>(r#"{"Skipped":null}"#), "unknown variant `Skipped`, expected one of `Plain`, `Whole`, `Field`, `Defaulted` at byte 11");
    assert_ne!(G::Skipped(NotReadable), G::Plain(0));
    type A = GenericAdjacent<bool, NotReadableDefault>;
    assert_eq!(json::from_str::<A>(r#"{"t":"Plain","c":true}"#).unwrap(), A::Plain(true));
    assert_eq!(json::from_str::<A>(r#"{"t":"Skipped"}"#).unwrap(), A::Skipped(NotReadableDefault));
    assert_eq!(json::from_str::<Bounded<char>>(r#"{"t":"V","value":"c"}"#).unwrap(), Bounded::V { value: 'c' });
}

