#[zelto(tag = "type")]
enum Message {
    Ping,
    Text { body: String },
    Wrapped(Inner),
    #[zelto(other)]
    Unknown,
}
