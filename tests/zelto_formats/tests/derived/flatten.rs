//! Flattened fields: a struct and a map.

use std::collections::BTreeMap;

use zelto_formats::events::Event;
use zelto_formats::json;

use crate::structs::Point;
use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize, zelto_derive::Deserialize)]
pub struct Page<'a> {
    pub title: String,
    #[zelto(flatten, borrow)]
    pub at: Point<'a>,
    #[zelto(flatten)]
    pub rest: BTreeMap<String, u32>,
}

fn page<'a>(label: &'a str, rest: &[(&str, u32)]) -> Page<'a> {
    Page {
        title: "T".to_owned(),
        at: Point { x: 1, label, note: None },
        rest: rest.iter().map(|(k, v)| (k.to_string(), *v)).collect(),
    }
}

#[test]
fn flattened_fields_join_the_outer_map() {
    round_trip(
        &page("l", &[("k", 2)]),
        &[
            Event::Map(None),
            Event::str("title"),
            Event::str("T"),
            Event::str("x"),
            Event::I32(1),
            Event::str("name"),
            Event::str("l"),
            Event::str("k"),
            Event::U32(2),
            Event::MapEnd,
        ],
        r#"{"title":"T","x":1,"name":"l","k":2}"#,
    );
}

#[test]
fn the_struct_takes_its_keys_and_the_map_the_rest_in_any_order() {
    let text = r#"{"a":5,"name":"l","title":"T","b":6,"x":1}"#;
    assert_eq!(json::from_str::<Page<'_>>(text).unwrap(), page("l", &[("a", 5), ("b", 6)]));
    let cases = [
        (r#"{"title":"T","x":1}"#, "missing field `name` at byte 18"),
        (r#"{"title":"T","x":1,"name":"l","k":"v"}"#, "invalid type: string \"v\", expected u32 at byte 37"),
        (r#"{"title":"T","title":"U"}"#, "duplicate field `title` at byte 21"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Page<'_>>(text), message, "{}", text);
    }
}
