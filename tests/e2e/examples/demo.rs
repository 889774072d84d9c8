//! Derives `Serialize` and `Deserialize` on a few types, prints what they
//! write (as JSON and as the serializer calls they make) and reads each
//! value back from both.
//!
//!     cargo run -p zelto_e2e --example demo
#![deny(warnings)]

use zelto_derive::{Deserialize, Serialize};
use zelto_e2e::{assert_reads_back, written};

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(rename_all = "camelCase")]
struct Point<T> {
    x_pos: T,
    y_pos: T,
    #[zelto(skip_serializing_if = "Option::is_none")]
    label: Option<String>,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "type", rename_all = "snake_case")]
enum Shape {
    Circle { center: Point<f64>, radius: f64 },
    Polygon { corners: Vec<Point<f64>> },
    Empty,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
#[zelto(tag = "t", content = "c")]
enum Message<'a> {
    Text(&'a str),
    Move(i32, i32),
}

/// Prints what a value writes and checks that it reads back equal.
macro_rules! show {
    ($title:expr, $value:expr) => {{
        let value = $value;
        let (events, text) = written(&value);
        println!("{}", $title);
        println!("  json:   {}", text);
        println!("  events: {:?}", events);
        assert_reads_back(&value, &events, &text);
        println!("  reads back from both");
    }};
}

fn main() {
    show!("a point", Point { x_pos: 1, y_pos: -2, label: Some("origin-ish".to_owned()) });
    let circle = Shape::Circle { center: Point { x_pos: 0.5, y_pos: 0.5, label: None }, radius: 2.0 };
    show!("an internally tagged enum", circle);
    show!("a unit variant", Shape::Empty);
    show!("an adjacently tagged enum", Message::Move(3, 4));
    show!("a borrowed string", Message::Text("hello"));
    show!("an empty polygon", Shape::Polygon { corners: vec![] });
}
