#[zelto(tag = "kind", deny_unknown_fields, bound = "T: Default")]
enum Event<T> {
    Start,
    Data { #[zelto(flatten)] meta: Meta, payload: T },
    #[zelto(rename = "wrap", alias = "w")]
    Wrapped(Inner),
    Boxed(Box<Event<T>>),
    #[zelto(with = "legacy")]
    Legacy { code: u16 },
    #[zelto(skip_deserializing)]
    Internal(u8),
    #[zelto(other)]
    Other,
}
