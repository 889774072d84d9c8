struct Borrows<'a, 'b: 'a, 'c, T: 'a + ?Sized> {
    s: &'a str,
    b: &'b [u8],
    o: Option<&'c str>,
    #[zelto(borrow)]
    cow: Cow<'a, [u8]>,
    #[zelto(borrow = "'a + 'b")]
    pair: Pair<'a, 'b>,
    st: &'static str,
    #[zelto(borrow = "'static")]
    sc: Cow<'static, str>,
    m: &'a mut str,
    #[zelto(borrow)]
    mac: my_type!(&'c str),
    t: PhantomData<&'a T>,
}
