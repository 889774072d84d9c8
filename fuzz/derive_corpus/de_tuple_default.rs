#[zelto(default)]
struct Two(#[zelto(with = "w")] u8, #[zelto(skip_deserializing)] u8, #[zelto(deserialize_with = "d", default = "z")] u8);
