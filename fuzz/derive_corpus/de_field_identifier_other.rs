#[zelto(field_identifier, expecting = "a key")]
enum Key {
    #[zelto(rename(deserialize = "k"))]
    Known,
    #[zelto(other)]
    Rest,
}
