#[zelto(tag = "t", content = "c", rename_all = "UPPERCASE")]
enum Event<T> {
    Start,
    Data(T),
    Pair(u8, u8),
    Named { at: u64, #[zelto(flatten)] rest: T },
}
