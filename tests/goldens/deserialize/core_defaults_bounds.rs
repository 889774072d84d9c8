// Bounds in order: field bounds, the type's Default, inferred Deserialize, inferred Default.
// The skipped field reads the container's default value.
#[zelto(transparent, default)]
struct Settings<T, U, V, W> {
    value: T,
    #[zelto(skip)]
    cache: U,
    #[zelto(default)]
    extra: V,
    #[zelto(bound = "W: Send", default = "make_w")]
    w: W,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T, U, V, W > _zelto::Deserialize < 'de > for Settings < T, U, V, W > where W: Send,
    Settings < T, U, V, W >: _zelto::__private229::Default,
    T: _zelto::Deserialize < 'de >,
    V: _zelto::Deserialize < 'de >,
    V: _zelto::__private229::Default {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            let __default: Self = _zelto::__private229::Default::default();
            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(__deserializer), | __transparent | Settings {
                value: __transparent,
                cache: __default.cache,
                extra: _zelto::__private229::Default::default(),
                w: make_w()
            }
            )
        }
    }
};

