#[zelto(tag = "t")]
enum Never {}
