#[zelto(untagged, expecting = "a number, text or list")]
enum Value<'a> {
    Null,
    Int(i64),
    Text(&'a str),
    #[zelto(borrow)]
    Owned(Cow<'a, str>),
    List(Vec<Value<'a>>),
    Pair(u8, u8),
    Map { #[zelto(flatten)] entries: HashMap<String, u8> },
    #[zelto(deserialize_with = "raw")]
    Raw(Vec<u8>),
    #[zelto(skip)]
    Never,
}
