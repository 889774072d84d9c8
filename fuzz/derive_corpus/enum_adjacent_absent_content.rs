#[zelto(tag = "t", content = "c", deny_unknown_fields, expecting = "a cell")]
enum Cell<T, U> {
    Empty,
    Skipped(#[zelto(skip_deserializing, default = "make")] T),
    Custom(#[zelto(deserialize_with = "read_u")] U),
    #[zelto(with = "module")]
    Whole(T, U),
    #[zelto(skip)]
    Gone,
    #[zelto(other)]
    Unknown,
}
