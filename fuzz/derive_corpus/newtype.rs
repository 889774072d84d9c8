#[zelto(transparent)]
pub struct Meters(#[zelto(with = "meters")] pub f64);
