#[zelto(try_from = "String", expecting = "a port number")]
enum Port { Low, High(u16) }
