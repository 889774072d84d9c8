#[derive(Default)]
#[zelto(deny_unknown_fields, default)]
pub struct Strict {
    a: i32,
    #[zelto(default = "seven")]
    b: i64,
    #[zelto(skip)]
    c: String,
    #[zelto(rename(deserialize = "D"))]
    d: bool,
}
