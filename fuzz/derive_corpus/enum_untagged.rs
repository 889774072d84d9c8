#[zelto(untagged, expecting = "a number or text")]
enum Value {
    Int(i64),
    Text(String),
    Nil,
    #[zelto(untagged)]
    Pair { a: u8, b: u8 },
}
