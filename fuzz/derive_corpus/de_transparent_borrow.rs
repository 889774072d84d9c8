#[zelto(transparent)]
struct Name<'a>(#[zelto(borrow)] Cow<'a, str>);
