#[zelto(tag = "t", content = "c")]
enum Wrapped<'a, T> {
    #[zelto(deserialize_with = "one")]
    Unit,
    #[zelto(deserialize_with = "two")]
    Tuple(T, u8),
    #[zelto(deserialize_with = "three")]
    Braced { a: T, #[zelto(borrow)] b: Cow<'a, [u8]> },
    #[zelto(bound = "T: Clone", borrow = "'a")]
    Borrowed(&'a T),
}
