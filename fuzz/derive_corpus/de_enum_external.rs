#[zelto(rename_all = "snake_case", rename_all_fields = "camelCase", expecting = "a shape")]
enum Shape<'a, T> {
    Empty,
    #[zelto(alias = "dot", rename = "pt")]
    Point(i32),
    Pair(T, #[zelto(default)] T),
    Rect { top_left: (i32, i32), #[zelto(rename = "br")] bottom_right: (i32, i32) },
    #[zelto(borrow)]
    Label(Cow<'a, str>),
    #[zelto(deserialize_with = "read_poly")]
    Poly(Vec<(i32, i32)>),
    #[zelto(skip_deserializing)]
    Hidden,
    #[zelto(skip)]
    Gone(u8),
    #[zelto(rename_all = "UPPERCASE")]
    Named { inner_value: u8, #[zelto(skip_deserializing)] cached: u8 },
    #[zelto(other)]
    Unknown,
}
