#[zelto(rename_all = "camelCase", bound = "T: Clone")]
pub struct S<'a, T: Clone + 'a, const N: usize = 3> where T: 'a {
    #[zelto(rename = "x", skip_serializing_if = "Option::is_none")]
    pub a: Option<&'a T>,
    b: [u8; Self::N + 1],
    c: Vec<<T as Tr>::X>,
}
