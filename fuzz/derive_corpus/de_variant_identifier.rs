#[zelto(variant_identifier, expecting = "a colour", rename_all = "SCREAMING_SNAKE_CASE")]
enum Colour {
    #[zelto(alias = "r")]
    DarkRed,
    Green,
    #[zelto(rename = "b")]
    Blue,
}
