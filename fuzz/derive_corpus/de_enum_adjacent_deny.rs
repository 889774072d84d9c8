#[zelto(tag = "type", content = "value", deny_unknown_fields, expecting = "a tagged value")]
enum Tagged {
    A(#[zelto(deserialize_with = "a")] String),
    B(#[zelto(skip_deserializing)] u8),
    C {},
    D(),
}
