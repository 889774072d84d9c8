#[zelto(bound(serialize = "T: Serialize", deserialize = "T: Deserialize<'de>"), crate = "zelto")]
struct Pair<T, U> where T: Clone, U: 'static {
    #[zelto(bound = "U: Default", default)]
    left: U,
    right: T,
}
