// A container bound replaces every inferred bound and the Default ones.
#[zelto(try_from = "Raw<T>", default, bound(deserialize = "T: Clone"))]
struct Checked<T> {
    #[zelto(bound = "T: Copy", default)]
    value: T,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for Checked < T > where T: Copy,
    T: Clone {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            _zelto::__private229::Result::and_then(< Raw < T > as _zelto::Deserialize >::deserialize(__deserializer), | v | _zelto::__private229::TryFrom::try_from(v).map_err(_zelto::de::Error::custom))
        }
    }
};

