struct Bad(#[zelto(flatten)] Inner, u8);
