//! An adjacently tagged enum.

use zelto_formats::events::{from_events, Event};

use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
#[zelto(tag = "t", content = "c")]
pub enum Cell {
    Empty,
    Num(i64),
    Span(u8, u8),
    Note { text: String },
}

fn tag(index: u32, variant: &'static str) -> Event {
    Event::UnitVariant { name: "Cell", index, variant }
}

#[test]
fn every_variant_shape_round_trips_as_tag_and_content() {
    round_trip(
        &Cell::Empty,
        &[Event::Struct { name: "Cell", len: 1 }, Event::Field("t"), tag(0, "Empty"), Event::StructEnd],
        r#"{"t":"Empty"}"#,
    );
    round_trip(
        &Cell::Num(-4),
        &[
            Event::Struct { name: "Cell", len: 2 },
            Event::Field("t"),
            tag(1, "Num"),
            Event::Field("c"),
            Event::I64(-4),
            Event::StructEnd,
        ],
        r#"{"t":"Num","c":-4}"#,
    );
    round_trip(
        &Cell::Span(1, 2),
        &[
            Event::Struct { name: "Cell", len: 2 },
            Event::Field("t"),
            tag(2, "Span"),
            Event::Field("c"),
            Event::Tuple(2),
            Event::U8(1),
            Event::U8(2),
            Event::TupleEnd,
            Event::StructEnd,
        ],
        r#"{"t":"Span","c":[1,2]}"#,
    );
    round_trip(
        &Cell::Note { text: "n".to_owned() },
        &[
            Event::Struct { name: "Cell", len: 2 },
            Event::Field("t"),
            tag(3, "Note"),
            Event::Field("c"),
            Event::Struct { name: "Note", len: 1 },
            Event::Field("text"),
            Event::str("n"),
            Event::StructEnd,
            Event::StructEnd,
        ],
        r#"{"t":"Note","c":{"text":"n"}}"#,
    );
}

#[test]
fn maps_in_any_key_order_and_sequences_read_back() {
    let cases = [
        (r#"{"c":[5,6],"t":"Span"}"#, Cell::Span(5, 6)),
        (r#"{"x":0,"c":{"text":"a"},"y":[],"t":"Note"}"#, Cell::Note { text: "a".to_owned() }),
        (r#"{"t":"Empty","c":null}"#, Cell::Empty),
        (r#"["Num",7]"#, Cell::Num(7)),
    ];
    for (text, expected) in cases {
        assert_eq!(zelto_formats::json::from_str::<Cell>(text).unwrap(), expected, "{}", text);
    }
    let content_first = [
        Event::Map(None),
        Event::str("c"),
        Event::I64(3),
        Event::str("t"),
        tag(1, "Num"),
        Event::MapEnd,
    ];
    assert_eq!(from_events::<Cell>(&content_first).unwrap(), Cell::Num(3));
}

#[test]
fn every_key_order_outcome_is_reported() {
    let cases = [
        (r#"{}"#, "missing field `t` at byte 1"),
        (r#"{"t":"Num"}"#, "missing field `c` at byte 10"),
        (r#"{"t":"Span"}"#, "missing field `c` at byte 11"),
        (r#"{"t":"Num","t":"Num"}"#, "duplicate field `t` at byte 15"),
        (r#"{"t":"Num","c":1,"c":2}"#, "duplicate field `c` at byte 21"),
        (r#"{"c":1}"#, "missing field `t` at byte 6"),
        (r#"{"c":1,"c":2}"#, "duplicate field `c` at byte 11"),
        (r#"{"c":1,"t":"Num","t":"Num"}"#, "duplicate field `t` at byte 21"),
        (r#"{"t":"Odd","c":1}"#, "unknown variant `Odd`, expected one of `Empty`, `Num`, `Span`, `Note` at byte 10"),
        (r#"["Num"]"#, "invalid length 1, expected adjacently tagged enum Cell at byte 6"),
        (r#"[]"#, "invalid length 0, expected adjacently tagged enum Cell at byte 1"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Cell>(text), message, "{}", text);
    }
}
