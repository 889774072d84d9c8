struct Node<T> {
    value: T,
    next: Option<Box<Self>>,
    siblings: Vec<<Self as Tree>::Item>,
    f: fn(Self) -> [Self; Self::LEN],
    m: mac!(Self),
}
