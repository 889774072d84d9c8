#[derive(Serialize)]
#[zelto(rename_all = "camelCase")]
struct Point<T> {
    x_pos: T,
    y_pos: T,
    #[zelto(skip_serializing_if = "Option::is_none")]
    label: Option<String>,
}
