#[zelto(tag = "kind", rename_all_fields = "camelCase")]
enum Mixed { A(u8, u8), B { the_field: u8 } }
