// A newtype struct whose field is skipped: the inner value is consumed
// and ignored, the field takes its default.
struct Skipped<T: Default>(#[zelto(skip_deserializing)] T);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T: Default > _zelto::Deserialize < 'de > for Skipped < T > where T: _zelto::__private229::Default {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de, T: Default > where T: _zelto::__private229::Default {
                marker: _zelto::__private229::PhantomData < Skipped < T > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, T: Default > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::__private229::Default {
                type Value = Skipped < T >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Skipped")
                }
                #[inline] fn visit_newtype_struct < __E >(self, __e: __E) -> _zelto::__private229::Result < Self::Value, __E::Error > where __E: _zelto::Deserializer < 'de >,
                {
                    let _ = < _zelto::de::IgnoredAny as _zelto::Deserialize >::deserialize(__e)?;
                    let __field0: T = _zelto::__private229::Default::default();
                    _zelto::__private229::Ok(Skipped(__field0))
                }
                #[inline] fn visit_seq < __A >(self, _: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = _zelto::__private229::Default::default();
                    _zelto::__private229::Ok(Skipped(__field0))
                }
            }
            _zelto::Deserializer::deserialize_newtype_struct(__deserializer, "Skipped", __Visitor {
                marker: _zelto::__private229::PhantomData::< Skipped < T > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

