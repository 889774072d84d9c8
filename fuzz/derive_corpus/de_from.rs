#[zelto(from = "Vec<u8>", into = "Vec<u8>")]
struct Bytes(Vec<u8>);
