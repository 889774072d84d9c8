#[zelto(remote = "a::<", from = "Vec<u8", bound = "T: ::'a im", default = "f(")]
struct S<T> {
    #[zelto(getter = "" hti= ,w "a b c", deserialize_with = "::")]
    a: T,
    #[zelto(rename )]
    b: u8,
}
