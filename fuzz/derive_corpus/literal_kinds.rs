#[zelto(rename = 'c', tag = b"x", content = c"y", expecting = r#"a "raw" {}"#)]
#[zelto(alias = "x"suffix, rename_all = concat!("a"), bound = "T: \u{41}")]
enum E<T> { #[zelto(rename = "\u{10FFFF}\0\n\\")] A(T), B = 0xFFFF_FFFF_FFFF_FFFF_FFFFu128 }
