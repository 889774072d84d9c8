struct Request {
    id: u64,
    #[zelto(flatten)]
    meta: HashMap<String, String>,
    #[zelto(flatten, skip_serializing_if = "Option::is_none")]
    extra: Option<Extra>,
}
