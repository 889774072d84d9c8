#[zelto(remote = "ext::Pos")]
struct PosDef<T>(#[zelto(getter = "ext::Pos::get")] T, #[zelto(getter = "ext::Pos::flag", default)] bool);
