//! Structs of every shape.

use zelto_formats::events::{from_events, replay, Ask, Event};

use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub struct Point<'a> {
    pub x: i32,
    #[zelto(rename = "name", alias = "label")]
    pub label: &'a str,
    #[zelto(skip_serializing_if = "Option::is_none")]
    pub note: Option<String>,
}

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub struct Pair(pub u8, pub String);

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub struct Meters(pub f64);

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub struct Marker;

#[test]
fn braced_struct_round_trips_with_and_without_its_optional_field() {
    let full = Point { x: -3, label: "p", note: Some("n".to_owned()) };
    round_trip(
        &full,
        &[
            Event::Struct { name: "Point", len: 3 },
            Event::Field("x"),
            Event::I32(-3),
            Event::Field("name"),
            Event::str("p"),
            Event::Field("note"),
            Event::Some,
            Event::str("n"),
            Event::StructEnd,
        ],
        r#"{"x":-3,"name":"p","note":"n"}"#,
    );
    let bare = Point { x: 1, label: "q", note: None };
    round_trip(
        &bare,
        &[
            Event::Struct { name: "Point", len: 2 },
            Event::Field("x"),
            Event::I32(1),
            Event::Field("name"),
            Event::str("q"),
            Event::SkipField("note"),
            Event::StructEnd,
        ],
        r#"{"x":1,"name":"q"}"#,
    );
}

#[test]
fn braced_struct_asks_for_a_struct_with_its_accepted_names() {
    let events = to_events_of(&Point { x: 1, label: "q", note: None });
    let (value, asks) = replay::<Point<'_>>(&events);
    assert!(value.is_ok());
    assert_eq!(asks[0], Ask::Struct { name: "Point", fields: &["x", "label", "name", "note"] });
    assert_eq!(asks[1], Ask::Identifier);
}

fn to_events_of<T: zelto::Serialize>(value: &T) -> Vec<Event> {
    zelto_formats::events::to_events(value).expect("serializes")
}

#[test]
fn braced_struct_reads_aliases_sequences_and_unknown_keys() {
    let expected = Point { x: 7, label: "l", note: None };
    let cases = [
        r#"{"label":"l","x":7}"#,
        r#"{"x":7,"name":"l","extra":[1,{"deep":null}]}"#,
        r#"[7,"l",null]"#,
    ];
    for text in cases {
        assert_eq!(zelto_formats::json::from_str::<Point<'_>>(text).unwrap(), expected, "{}", text);
    }
}

#[test]
fn braced_struct_reports_bad_maps() {
    let cases = [
        (r#"{"x":1,"x":2,"name":"a"}"#, "duplicate field `x` at byte 11"),
        (r#"{"x":1}"#, "missing field `name` at byte 6"),
        (r#"{"x":1,"name":"esc\"aped"}"#, "invalid type: string \"esc\\\"aped\", expected a borrowed string at byte 25"),
        (r#"[1]"#, "invalid length 1, expected struct Point with 3 elements at byte 2"),
        (r#"{"x":"1","name":"a"}"#, "invalid type: string \"1\", expected i32 at byte 8"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Point<'_>>(text), message, "{}", text);
    }
}

#[test]
fn positional_and_unit_structs_round_trip() {
    round_trip(
        &Pair(9, "s".to_owned()),
        &[Event::TupleStruct { name: "Pair", len: 2 }, Event::U8(9), Event::str("s"), Event::TupleStructEnd],
        r#"[9,"s"]"#,
    );
    round_trip(&Meters(1.5), &[Event::NewtypeStruct("Meters"), Event::F64(1.5)], "1.5");
    round_trip(&Marker, &[Event::UnitStruct("Marker")], "null");
    assert_eq!(
        json_error::<Pair>(r#"[9]"#),
        "invalid length 1, expected tuple struct Pair with 2 elements at byte 2"
    );
    assert!(from_events::<Meters>(&[Event::Seq(Some(1)), Event::F64(2.0), Event::SeqEnd]).is_ok());
}
