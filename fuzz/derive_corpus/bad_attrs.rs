#[zelto(bogus, rename = 5, tag = b"x", rename_all = "bad", transparent, untagged)]
#[zelto(bound(serialize = "T A", other = "b"), crate = a::b)]
#[zelto]
#[zelto = "x"]
enum Broken<T> {
    #[zelto(rename(serialize = 5), skip_serializing_if = "not a path", other(x))]
    A(T, #[zelto(borrow = "'a +")] &'static str),
    #[zelto(alias = "x"suffix, default, flatten)]
    B,
}
