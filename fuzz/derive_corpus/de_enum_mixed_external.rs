enum Loose<T> {
    Known(T),
    #[zelto(skip_deserializing)]
    Skipped,
    Plain,
    #[zelto(untagged)]
    Bare { x: T },
    #[zelto(untagged, borrow)]
    Text(Cow<'static, str>),
    #[zelto(untagged)]
    Last,
}
