#[zelto(bound = "T: Trait", crate = "::my::zelto")]
struct Wrap<T: ?Sized, U = u8, const N: usize = 3> where U: Copy {
    t: Box<T>,
    u: [U; N],
}
