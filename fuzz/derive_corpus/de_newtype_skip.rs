#[zelto(deny_unknown_fields)]
struct One<T: Default>(#[zelto(skip)] T);
