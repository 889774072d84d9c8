#[zelto(remote = "std::io::ErrorKind", crate = "my::zelto")]
#[non_exhaustive]
enum ErrorKindDef { NotFound, PermissionDenied, #[zelto(other)] Other }
