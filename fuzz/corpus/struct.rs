#[derive(Serialize)] /// doc
pub struct S<'a, T: ?Sized + 'a, const N: usize = 3> where T: Fn(&'a u8) -> [u8; N] { a: &'a T, b: r#type }