#[zelto(tag = "t", content = "c")]
enum E<'a, T: 'a> {
    #[zelto(rename = "a", alias = "b")]
    A = 1 << 2,
    B(&'a T, #[zelto(skip)] [u8; f(1, 2).g::<u8>(3)[0]]),
    C { #[zelto(borrow = "'a")] x: &'a str, y: Option<T> },
    D = -(3 as isize) + 'l: loop { break 'l 2; },
}
