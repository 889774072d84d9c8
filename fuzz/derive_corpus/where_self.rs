pub struct List<T>
where
    Self: Sized,
    T: Into<Self> + Iterator<Item = Self>,
{
    head: Option<(T, Box<List<T>>)>,
}
