//! Derives `Serialize` on a few types and prints what they write: as JSON
//! and as the serializer calls they make.
//!
//!     cargo run -p zelto_e2e --example demo
use zelto_derive::Serialize;
use zelto_formats::{events, json};

#[derive(Serialize)]
#[zelto(rename_all = "camelCase")]
struct Point<T> {
    x_pos: T,
    y_pos: T,
    #[zelto(skip_serializing_if = "Option::is_none")]
    label: Option<String>,
}

#[derive(Serialize)]
#[zelto(tag = "type", rename_all = "snake_case")]
enum Shape {
    Circle { center: Point<f64>, radius: f64 },
    Polygon { corners: Vec<Point<f64>> },
    Empty,
}

#[derive(Serialize)]
#[zelto(tag = "t", content = "c")]
enum Message<'a> {
    Text(&'a str),
    Move(i32, i32),
}

fn show<T: zelto::Serialize>(title: &str, value: &T) {
    println!("{title}");
    println!("  json:   {}", json::to_string(value).expect("serializes"));
    println!("  events: {:?}", events::to_events(value).expect("serializes"));
}

fn main() {
    show("a point", &Point { x_pos: 1, y_pos: -2, label: Some("origin-ish".to_owned()) });
    let circle = Shape::Circle { center: Point { x_pos: 0.5, y_pos: 0.5, label: None }, radius: 2.0 };
    show("an internally tagged enum", &circle);
    show("a unit variant", &Shape::Empty);
    show("an adjacently tagged enum", &Message::Move(3, 4));
    show("a borrowed string", &Message::Text("hello"));
    let polygon = Shape::Polygon { corners: vec![] };
    show("an empty polygon", &polygon);
}
