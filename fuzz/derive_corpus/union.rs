#[zelto(untagged)]
union Bits { a: u32, b: f32 }
