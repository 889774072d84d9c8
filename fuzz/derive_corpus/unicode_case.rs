#[zelto(rename_all = "SCREAMING_SNAKE_CASE", rename_all_fields = "camelCase")]
enum Städte { Straße { größe_über: u8, r#type: u8 }, İstanbul, ǅemal(u8) }
