//! An untagged enum, and an externally tagged enum whose last variant is
//! untagged.

use zelto_formats::events::{from_events, Event};
use zelto_formats::json;

use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
#[zelto(untagged)]
pub enum Value {
    Null,
    Num(u64),
    Pair(u8, u8),
    Rec { name: String },
}

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub enum Mixed {
    Known,
    #[zelto(untagged)]
    Raw(String),
}

#[test]
fn every_variant_shape_round_trips_without_a_tag() {
    round_trip(&Value::Null, &[Event::Unit], "null");
    round_trip(&Value::Num(8), &[Event::U64(8)], "8");
    round_trip(&Value::Pair(1, 2), &[Event::Tuple(2), Event::U8(1), Event::U8(2), Event::TupleEnd], "[1,2]");
    round_trip(
        &Value::Rec { name: "r".to_owned() },
        &[Event::Struct { name: "Value", len: 1 }, Event::Field("name"), Event::str("r"), Event::StructEnd],
        r#"{"name":"r"}"#,
    );
}

#[test]
fn attempts_run_in_order_over_the_whole_buffer() {
    let cases = [
        ("[1,2]", Value::Pair(1, 2)),
        (r#"{"other":[1],"name":"n"}"#, Value::Rec { name: "n".to_owned() }),
        ("300", Value::Num(300)),
    ];
    for (text, expected) in cases {
        assert_eq!(json::from_str::<Value>(text).unwrap(), expected, "{}", text);
    }
    // Three elements are not a pair: the buffered read refuses the leftover
    // element, so no attempt matches.
    let cases = ["[1,2,3]", "[1,300]", r#"{"nom":"n"}"#, r#""text""#];
    for text in cases {
        assert_eq!(
            json_error::<Value>(text),
            format!("data did not match any variant of untagged enum Value at byte {}", text.len()),
            "{}",
            text
        );
    }
}

#[test]
fn a_trailing_untagged_variant_is_tried_after_the_tagged_ones() {
    round_trip(&Mixed::Known, &[Event::UnitVariant { name: "Mixed", index: 0, variant: "Known" }], r#""Known""#);
    round_trip(&Mixed::Raw("Unknown".to_owned()), &[Event::str("Unknown")], r#""Unknown""#);
    assert_eq!(from_events::<Mixed>(&[Event::str("Known")]).unwrap(), Mixed::Known);
    assert_eq!(
        json_error::<Mixed>("[]"),
        "data did not match any variant of untagged enum Mixed at byte 2"
    );
}
