#[repr(C= packed(2))]
struct PacPed { a: u8, #[zelto(borrow)] b: &'statia str }
