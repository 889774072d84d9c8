#[zelto(deny_unknown_fields)]
struct Outer<'a> {
    id: u64,
    #[zelto(flatten)]
    inner: Inner,
    #[zelto(flatten, borrow)]
    more: Extra<'a>,
    #[zelto(flatten)]
    rest: Option<HashMap<&'a str, u8>>,
}
