pub struct S<T> {
    #[zelto(serialize_with = "f")]
    b: [u8; Self::N + 1],
    c: T,
}
