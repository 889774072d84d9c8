//! An externally tagged enum with one variant of each shape.

use zelto_formats::events::{from_events, replay, Ask, Event};

use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub enum Shape {
    Dot,
    Circle(f64),
    Rect(u32, u32),
    Labeled { text: String, size: u8 },
}

#[test]
fn every_variant_shape_round_trips() {
    round_trip(&Shape::Dot, &[Event::UnitVariant { name: "Shape", index: 0, variant: "Dot" }], r#""Dot""#);
    round_trip(
        &Shape::Circle(0.5),
        &[Event::NewtypeVariant { name: "Shape", index: 1, variant: "Circle" }, Event::F64(0.5)],
        r#"{"Circle":0.5}"#,
    );
    round_trip(
        &Shape::Rect(3, 4),
        &[
            Event::TupleVariant { name: "Shape", index: 2, variant: "Rect", len: 2 },
            Event::U32(3),
            Event::U32(4),
            Event::TupleVariantEnd,
        ],
        r#"{"Rect":[3,4]}"#,
    );
    round_trip(
        &Shape::Labeled { text: "t".to_owned(), size: 2 },
        &[
            Event::StructVariant { name: "Shape", index: 3, variant: "Labeled", len: 2 },
            Event::Field("text"),
            Event::str("t"),
            Event::Field("size"),
            Event::U8(2),
            Event::StructVariantEnd,
        ],
        r#"{"Labeled":{"text":"t","size":2}}"#,
    );
}

#[test]
fn variant_reads_ask_for_the_announced_shape() {
    let events = [
        Event::StructVariant { name: "Shape", index: 3, variant: "Labeled", len: 2 },
        Event::Field("size"),
        Event::U8(2),
        Event::Field("text"),
        Event::str("t"),
        Event::StructVariantEnd,
    ];
    let (value, asks) = replay::<Shape>(&events);
    assert_eq!(value.unwrap(), Shape::Labeled { text: "t".to_owned(), size: 2 });
    assert_eq!(asks[0], Ask::Enum { name: "Shape", variants: &["Dot", "Circle", "Rect", "Labeled"] });
    assert_eq!(asks[1], Ask::StructVariant(&["text", "size"]));
    let (_, asks) = replay::<Shape>(&[
        Event::TupleVariant { name: "Shape", index: 2, variant: "Rect", len: 2 },
        Event::U32(1),
        Event::U32(2),
        Event::TupleVariantEnd,
    ]);
    assert_eq!(asks[1], Ask::TupleVariant(2));
}

#[test]
fn bad_variants_are_refused() {
    let cases = [
        (r#""Hex""#, "unknown variant `Hex`, expected one of `Dot`, `Circle`, `Rect`, `Labeled` at byte 5"),
        (r#""Circle""#, "invalid type: unit variant, expected newtype variant at byte 8"),
        (r#"{"Rect":[1]}"#, "invalid length 1, expected tuple variant Shape::Rect with 2 elements at byte 10"),
        (r#"{"Dot":null,"x":1}"#, "expected `}` at byte 11"),
        (r#"3"#, "invalid type: integer `3`, expected enum Shape at byte 1"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Shape>(text), message, "{}", text);
    }
    let wrong_shape = from_events::<Shape>(&[Event::UnitVariant { name: "Shape", index: 1, variant: "Circle" }]);
    assert!(wrong_shape.unwrap_err().message.contains("Unit content, but Newtype content was asked for"));
}
