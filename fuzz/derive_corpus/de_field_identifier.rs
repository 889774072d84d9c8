#[zelto(field_identifier, rename_all = "lowercase")]
enum Key<'a> {
    Alpha,
    #[zelto(rename = "b", alias = "bee")]
    Beta,
    #[zelto(skip_deserializing)]
    Gamma,
    Other(&'a str),
}
