#[zelto(try_from = "&'a str")]
struct Ident<'a, T>(&'a str, PhantomData<T>);
