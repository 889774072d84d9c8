#[zelto(rename = "E")]
struct Empty {}
