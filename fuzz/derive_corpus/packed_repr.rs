#[repr(C, packed(2))]
struct Packed { a: u8, #[zelto(borrow)] b: &'static str }
