// A remote type gets an inherent function returning the remote type, with the use stubs.
#[zelto(remote = "other::Wrapper", crate = "my::zelto", transparent)]
pub(crate) struct WrapperDef<T> {
    inner: T,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    use my::zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > WrapperDef < T > where T: _zelto::Deserialize < 'de > {
        pub(crate) fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < other::Wrapper < T >, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            match _zelto::__private229::None::<&WrapperDef < T > > {
                _zelto::__private229::Some(WrapperDef {
                    inner: __v0
                }
                ) => {
                }
                _ => {
                }
            }
            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), | __transparent | other::Wrapper {
                inner: __transparent
            }
            )
        }
    }
};

