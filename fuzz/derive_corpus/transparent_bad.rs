#[zelto(transparent, tag = "t")]
struct Two { a: u8, b: u8 }
