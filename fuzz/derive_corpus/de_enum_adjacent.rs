#[zelto(tag = "t", content = "c", rename_all = "kebab-case")]
enum Command<'a> {
    Quit,
    Move(i32, i32),
    #[zelto(borrow)]
    Say(&'a str),
    Jump { height: u32, #[zelto(default = "one")] times: u8 },
    #[zelto(deserialize_with = "read_raw")]
    Raw(Vec<u8>),
    #[zelto(skip_deserializing)]
    Newtype(#[zelto(skip_deserializing)] u8),
    #[zelto(other)]
    Unknown,
}
