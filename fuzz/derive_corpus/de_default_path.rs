#[zelto(default = "Window::initial", rename = "win")]
struct Window(u32, #[zelto(skip_deserializing)] u32, #[zelto(default)] u16, #[zelto(deserialize_with = "px")] f64);
