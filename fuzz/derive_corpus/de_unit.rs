#[zelto(expecting = "nothing at all", deny_unknown_fields, crate = "z")]
struct Unit;
