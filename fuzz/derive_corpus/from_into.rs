#[zelto(from = "Vec<u8>", into = "String")]
#[derive(Clone)]
struct Token<'a, T>(PhantomData<&'a T>, String);
