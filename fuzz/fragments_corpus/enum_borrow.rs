enum E<'a> { A = 1 + 2, #[zelto(borrow = "'a")] B(&'a str), C { #[zelto(flatten)] x: M<'a> } }
