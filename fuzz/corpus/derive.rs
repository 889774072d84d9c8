#[zelto(rename = "a")] pub(crate) struct S<'a, T: ?Sized + Clone = u8, const N: usize = 3> where T: for<'c> Fn(&'c u8) -> bool { a: &'a mut T, b: [u8; N * 2], c: <T as Iterator>::Item, d: Box<dyn Fn(u8) -> u8 + Send>, }
enum E { A = 1 << 2, B(u8, (u16,)), C { x: fn(u8, ...) -> ! } = f(1).g.0 as isize, D = if a { 1 } else { 2 } }
