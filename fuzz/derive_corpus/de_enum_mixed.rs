#[zelto(tag = "op", rename_all_fields = "PascalCase")]
enum Op {
    Add { left_side: i64, right_side: i64 },
    Neg(Box<Op>),
    Nop,
    #[zelto(untagged)]
    Number(i64),
    #[zelto(untagged)]
    Text(String),
    #[zelto(untagged, deserialize_with = "any")]
    Any(Value),
}
