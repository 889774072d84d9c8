// The newtype struct of the format fixtures, first written by hand.
pub struct Meters(pub f64);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Meters {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de > {
                marker: _zelto::__private229::PhantomData < Meters >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Meters;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Meters")
                }
                #[inline] fn visit_newtype_struct < __E >(self, __e: __E) -> _zelto::__private229::Result < Self::Value, __E::Error > where __E: _zelto::Deserializer < 'de >,
                {
                    let __field0: f64 = < f64 as _zelto::Deserialize >::deserialize(__e)?;
                    _zelto::__private229::Ok(Meters(__field0))
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::< f64 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct Meters with 1 element")),
                    }
                    ;
                    _zelto::__private229::Ok(Meters(__field0))
                }
            }
            _zelto::Deserializer::deserialize_newtype_struct(__deserializer, "Meters", __Visitor {
                marker: _zelto::__private229::PhantomData::< Meters >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

