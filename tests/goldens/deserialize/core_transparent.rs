// Positional members; the reader is the field's deserialize_with; defaults of the other fields.
#[zelto(transparent, default = "Meters::zero")]
struct Meters<U>(
    #[zelto(deserialize_with = "read_meters")] f64,
    #[zelto(skip)] u32,
    #[zelto(default = "unit")] PhantomData<U>,
    PhantomData<U>,
);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, U > _zelto::Deserialize < 'de > for Meters < U > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            let __default: Self = Meters::zero();
            _zelto::__private229::Result::map(read_meters(__deserializer), | __transparent | Meters {
                0: __transparent,
                1: __default.1,
                2: unit(),
                3: _zelto::__private229::PhantomData
            }
            )
        }
    }
};

