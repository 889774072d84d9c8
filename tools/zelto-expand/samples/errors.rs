// A refused union with a bad container attribute: one located line per
// message, in the order they were recorded.
#[derive(Serialize)]
#[zelto(bogus)]
union Bits {
    byte: u8,
    flag: bool,
}
