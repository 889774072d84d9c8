// A from conversion decides the body of an identifier enum as well.
#[zelto(variant_identifier, from = "u8")]
enum Code {
    A,
    B,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Code {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            _zelto::__private229::Result::map(< u8 as _zelto::Deserialize >::deserialize(__deserializer), _zelto::__private229::From::from)
        }
    }
};

