#[derive(Serialize)]
#[zelto(rename = "Marker", expecting = "a marker")]
pub struct Marker;
