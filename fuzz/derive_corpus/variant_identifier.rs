#[zelto(variant_identifier)]
enum Kind { First, Second(String) }
