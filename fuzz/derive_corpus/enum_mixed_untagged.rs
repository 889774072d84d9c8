#[zelto(tag = "kind")]
enum Mixed<'a, T> {
    #[zelto(rename = "one", alias = "first")]
    One { #[zelto(borrow)] name: std::borrow::Cow<'a, str> },
    #[zelto(skip_deserializing)]
    Hidden(T),
    Flag(#[zelto(skip_deserializing)] bool),
    #[zelto(deserialize_with = "read_raw")]
    Raw { bytes: Vec<u8> },
    #[zelto(untagged)]
    Bare(T),
    #[zelto(untagged, other)]
    Nothing,
}
