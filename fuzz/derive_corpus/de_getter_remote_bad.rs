struct NoRemote {
    #[zelto(getter = "x::y")]
    a: u8,
    #[zelto(flatten, default)]
    b: Inner,
    #[zelto(borrow)]
    n: u32,
    #[zelto(borrow = "'z")]
    r: &'a str,
}
