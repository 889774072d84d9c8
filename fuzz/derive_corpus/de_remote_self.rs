#[zelto(remote = "Self", deny_unknown_fields)]
struct Local { x: i8 }
