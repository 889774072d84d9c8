#[zelto(rename , rename_all = concat!("a"), bound = "T: \u{41}")]
enum E<T> { #[zelto(rename = "\u{10FFFF}\0\n\\")] A(T), _FFFFu128 }
