enum E { A = 1 << 3, B(u8, (i32, [u64; 0x1F])), C { x: f32 } } //! inner
/* nested /* block */ */ /** outer */