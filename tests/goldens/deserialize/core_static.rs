// A 'static borrow reads from Deserialize<'static>, and a parameter may then be called 'de.
#[zelto(transparent)]
struct Label<'de, T> {
    text: &'static str,
    tail: PhantomData<&'de T>,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'static > for Label < 'de, T > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'static >,
        {
            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), | __transparent | Label {
                text: __transparent,
                tail: _zelto::__private229::PhantomData
            }
            )
        }
    }
};

