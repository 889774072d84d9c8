#[zelto(bound(serialize = "T: Clone + zelto::Serialize", deserialize = "T: Default"))]
pub struct Wrapper<'a, T: ?Sized + 'a, const N: usize = 4, U = Vec<T>>
where
    T: Iterator<Item = u8> + for<'b> Fn(&'b str) -> &'b str,
    U: 'static,
{
    items: [&'a T; N],
    #[zelto(bound = "U: Clone")]
    extra: U,
}
