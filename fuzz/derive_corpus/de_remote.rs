#[zelto(remote = "ext::Span")]
pub struct SpanDef {
    #[zelto(getter = "ext::Span::lo")]
    lo: u32,
    #[zelto(getter = "ext::Span::hi", rename = "high")]
    hi: u32,
    #[zelto(skip_deserializing)]
    ctx: Option<u8>,
}
