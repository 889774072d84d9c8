// The conversion of the format fixtures, first written by hand: read as a
// String, then checked by TryFrom.
#[zelto(into = "String", try_from = "String")]
pub struct Tag(String);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Tag {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            _zelto::__private229::Result::and_then(< String as _zelto::Deserialize >::deserialize(__deserializer), | v | _zelto::__private229::TryFrom::try_from(v).map_err(_zelto::de::Error::custom))
        }
    }
};

