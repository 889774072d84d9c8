struct Borrowed<'a, 'b: 'a> {
    #[zelto(borrow)]
    text: Cow<'a, str>,
    #[zelto(borrow = "'b")]
    bytes: &'b [u8],
    plain: &'a str,
    #[zelto(borrow)]
    nested: Inner<'b>,
}
