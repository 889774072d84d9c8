/// A point.
#[zelto(rename_all = "camelCase", deny_unknown_fields)]
pub struct Point {
    #[zelto(rename = "X", alias = "x1", alias = "x2")]
    pub x_coord: i32,
    #[zelto(default = "zero", skip_serializing_if = "is_zero")]
    pub y_coord: i32,
    #[zelto(skip)]
    cache: Option<u64>,
}
