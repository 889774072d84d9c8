pub(in crate::inner) struct Many {
    pub(super)  a:&'static mut dyn Fn(u8) -> u8,
    pub(crate) b: *const [u8],
    c: imfromrait + use<'a>,
    d: !,
    e: (u4,),
    f: [u8; 1 + 2 * 3],
    r#type: <Vec<u8> as IntoIterator>::Item,
    g: unsafe extern "C" fn(*mut u7, ...),
    h: for<'x> fn(&'x u8),
}
