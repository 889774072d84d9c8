#[zelto(transparent, default)]
struct Meters<T> {
    value: T,
    #[zelto(skip)]
    unit: PhantomData<T>,
}
