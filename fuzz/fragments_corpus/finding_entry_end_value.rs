#[zelto(remote = "a::<", from = "Ve(c<u8", bound = "T:hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhha::<", from = "Ve(c<u8", bound = "Thhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh`hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh 'a im"dla,euf t = "f(")]
struct S<T> {
    #[zelto(getter = "" hti= ,w "a b c", deserialize_with = "::")]
    a: T,
    #[zelto(rename = "\u{1}\n\"", deserialize_with)]
    b: u8,
}
