struct Unsized<'a> {
    head: &'a u8,
    tail: str,
}
