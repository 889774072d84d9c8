#[zelto(tag = "k")]
enum Static {
    Name { s: &'static str },
    #[zelto(borrow = "'static")]
    Cow(Cow<'static, str>),
    Opt { o: Option<&'static [u8]> },
}
