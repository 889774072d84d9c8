#[zelto(field_identifier, rename_all = "lowercase")]
enum Field { Name, Age, #[zelto(other)] Rest }
