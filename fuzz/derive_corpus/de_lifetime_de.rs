struct Bad<'de, T> {
    text: &'de str,
    t: T,
}
