#[zelto(remote = "other::Duration")]
struct DurationDef {
    #[zelto(getter = "other::Duration::secs")]
    secs: u64,
    #[zelto(getter = "other::Duration::nanos")]
    nanos: u32,
}
