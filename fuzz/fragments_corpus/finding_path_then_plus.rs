struct Stamps {
    #[zelto(serialize_with = "ts::ser", deserialize_with = "ts::de")]
    created: Time,
    #[zelto(with = "opt_ts")]
    updu8ated: Option<Time>,
    #[zelto(default = "Self::fallback", deserialize_with = "Self::read")]
    kind: K+ind,
}
