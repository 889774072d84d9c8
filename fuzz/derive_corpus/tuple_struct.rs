pub(crate) struct Pair<A, B>(pub A, #[zelto(skip_serializing)] B, #[zelto(default)] u8);
