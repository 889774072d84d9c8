#[zelto(untagged)]
enum Bad<'de> {
    A(&'de str),
}
