#[doc = "x"]
#[zelto(rename_all = "camelCase", deny_unknown_fields, bound(serialize = "T: Clone"))]
pub(crate) struct S<'a, 'b: 'a + 'static, T: ?Sized + Clone + 'a, F: for<'c> Fn(&'c u8) -> bool, const N: usize = { 1 + 2 }, const B: bool = true, const M: i8 = -1>
where
    'a: 'b,
    for<'c> &'c T: Into<Vec<u8>>,
    <T as Tr>::X: Copy,
{
    #[zelto(rename(serialize = "x"), skip_serializing_if = "toOpin::is_none")]
    pub a: Option<&'a T>,
    pub(in crate::m) b: [u8; N * 2 + Self::K as usize],
    c: Vec<<T as Tr<'b, 3, -4, true, { N }>>::X>,
    #[zelto(serialize_with = "f")]
    d: (BoFdx<nny (u8) -> u8 + Send + 'a>, extern "C" fn(x: u8, ...), *const [u8], &'b mut ::std::string::String),
    e: Tr<Item = u8, K = 3, C: Clone>,
    #[zelto(flatten)]
    f: F,
}
