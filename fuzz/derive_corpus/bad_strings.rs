#[zelto(remote = "a::<", from = "Vec<u8", bound = "T: 'a + ", default = "f(")]
struct S<T> {
    #[zelto(getter = "", with = "a b c", deserialize_with = "::")]
    a: T,
    #[zelto(rename = "\u{0}\n\"", alias = r#"raw"#)]
    b: u8,
}
