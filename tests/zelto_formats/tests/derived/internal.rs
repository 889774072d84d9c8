//! An internally tagged enum.

use zelto_formats::events::{from_events, Event};
use zelto_formats::json;

use crate::structs::Point;
use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
#[zelto(tag = "type")]
pub enum Message<'a> {
    Ping,
    Text(#[zelto(borrow)] Point<'a>),
    Move { x: i32, y: i32 },
}

#[test]
fn every_variant_shape_round_trips_with_the_tag_first() {
    round_trip(
        &Message::Ping,
        &[Event::Struct { name: "Message", len: 1 }, Event::Field("type"), Event::str("Ping"), Event::StructEnd],
        r#"{"type":"Ping"}"#,
    );
    round_trip(
        &Message::Text(Point { x: 2, label: "hi", note: None }),
        &[
            Event::Struct { name: "Point", len: 3 },
            Event::Field("type"),
            Event::str("Text"),
            Event::Field("x"),
            Event::I32(2),
            Event::Field("name"),
            Event::str("hi"),
            Event::SkipField("note"),
            Event::StructEnd,
        ],
        r#"{"type":"Text","x":2,"name":"hi"}"#,
    );
    round_trip(
        &Message::Move { x: 1, y: -1 },
        &[
            Event::Struct { name: "Message", len: 3 },
            Event::Field("type"),
            Event::str("Move"),
            Event::Field("x"),
            Event::I32(1),
            Event::Field("y"),
            Event::I32(-1),
            Event::StructEnd,
        ],
        r#"{"type":"Move","x":1,"y":-1}"#,
    );
}

#[test]
fn the_tag_may_come_anywhere_and_borrows_survive_buffering() {
    let text = r#"{"name":"hi","x":2,"type":"Text","extra":true}"#;
    let message = json::from_str::<Message<'_>>(text).unwrap();
    assert_eq!(message, Message::Text(Point { x: 2, label: "hi", note: None }));
    assert_eq!(json::from_str::<Message<'_>>(r#"{"y":5,"x":4,"type":"Move"}"#).unwrap(), Message::Move { x: 4, y: 5 });
    assert_eq!(json::from_str::<Message<'_>>(r#"{"type":"Ping","extra":1}"#).unwrap(), Message::Ping);
}

#[test]
fn bad_tags_are_refused() {
    let cases = [
        (r#"{"x":1}"#, "missing field `type` at byte 6"),
        (r#"{"type":"Ping","type":"Move"}"#, "duplicate field `type` at byte 22"),
        (r#"{"type":"Jump"}"#, "unknown variant `Jump`, expected one of `Ping`, `Text`, `Move` at byte 14"),
        (r#"{"type":"Move","x":1}"#, "missing field `y` at byte 21"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Message<'_>>(text), message, "{}", text);
    }
}

/// Every level is read as a map and buffered, then read again from the
/// buffer: the deepest path through either format.
#[derive(Debug, PartialEq, zelto_derive::Deserialize)]
#[zelto(tag = "t")]
pub enum Nested {
    Leaf,
    Node { child: Box<Nested> },
}

/// `levels` maps, each but the innermost holding the next one, as events
/// and as JSON.
fn nested_input(levels: usize) -> (Vec<Event>, String) {
    let node = [Event::Map(None), Event::str("t"), Event::str("Node"), Event::str("child")];
    let mut events: Vec<Event> = (1..levels).flat_map(|_| node.iter().cloned()).collect();
    events.extend([Event::Map(None), Event::str("t"), Event::str("Leaf"), Event::MapEnd]);
    events.extend((1..levels).map(|_| Event::MapEnd));
    let text = format!("{}{{\"t\":\"Leaf\"}}{}", r#"{"t":"Node","child":"#.repeat(levels - 1), "}".repeat(levels - 1));
    (events, text)
}

#[test]
fn nesting_is_bounded_on_the_internally_tagged_path() {
    let expected = (1..128).fold(Nested::Leaf, |child, _| Nested::Node { child: Box::new(child) });
    let (events, text) = nested_input(128);
    assert_eq!(from_events::<Nested>(&events).unwrap(), expected);
    assert_eq!(json::from_str::<Nested>(&text).unwrap(), expected);
    for levels in [129, 10_000] {
        let (events, text) = nested_input(levels);
        assert_eq!(from_events::<Nested>(&events).unwrap_err().to_string(), "nesting too deep (at event 512)");
        assert_eq!(json_error::<Nested>(&text), "nesting too deep at byte 2560");
    }
}
