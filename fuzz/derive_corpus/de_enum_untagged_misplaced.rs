#[zelto(tag = "t", content = "c")]
enum Misplaced {
    #[zelto(untagged)]
    Early(u8),
    Tagged { a: u8 },
    #[zelto(other)]
    Rest,
}
