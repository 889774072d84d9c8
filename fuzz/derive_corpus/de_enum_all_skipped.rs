enum Hidden {
    #[zelto(skip_deserializing)]
    A,
    #[zelto(skip)]
    B(u8),
}
