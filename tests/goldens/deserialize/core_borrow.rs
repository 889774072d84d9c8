// 'de is bounded by the lifetimes the read fields borrow, in name order, and comes first.
#[zelto(transparent)]
struct Name<'b, 'a, 'c, T> {
    first: &'b str,
    #[zelto(default)]
    second: &'a str,
    #[zelto(skip_deserializing)]
    rest: Option<&'c T>,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de: 'a + 'b, 'b, 'a, 'c, T > _zelto::Deserialize < 'de > for Name < 'b, 'a, 'c, T > where T: _zelto::__private229::Default {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), | __transparent | Name {
                first: __transparent,
                second: _zelto::__private229::Default::default(),
                rest: _zelto::__private229::Default::default()
            }
            )
        }
    }
};

