#[zelto(rename_all = "snake_case", rename_all_fields = "kebab-case")]
pub enum Shape {
    Unit,
    Circle(f32),
    Rect(f32, f32),
    #[zelto(rename = "poly", alias = "polygon")]
    Poly { point_list: Vec<(f32, f32)>, closed: bool },
    #[zelto(skip)]
    Hidden,
}
