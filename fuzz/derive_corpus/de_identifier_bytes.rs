#[zelto(field_identifier)]
enum Field {
    Id,
    #[zelto(rename = "\u{e9}t\u{e9}")]
    Summer,
    #[zelto(rename = "a\"b\\c")]
    Escaped,
    Unknown(String),
}
