#[zelto(remote = "ext::Level", rename_all = "lowercase")]
pub enum LevelDef {
    Low,
    High { #[zelto(skip_deserializing)] n: u8, m: u8 },
    Custom(String),
}
