#[zelto(remote, crate = "my::ze'lto")]
#[non_exhaustive]
enum ErrorKindDef { NotFound, PermissionDenied, #[zelto(other)] Oself }
