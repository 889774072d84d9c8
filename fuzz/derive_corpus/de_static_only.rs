struct Statics {
    #[zelto(borrow)]
    a: &'static str,
    b: Option<&'static [u8]>,
}
