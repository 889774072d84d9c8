#[deprecated(note = "old")]
#[allow(deprecated)]
enum Old { #[deprecated] A { #[deprecated] x: u8 } }
