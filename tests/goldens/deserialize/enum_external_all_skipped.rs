// Every variant skipped: an empty name table and identifier, and no value
// of `__Field` to match.
#[zelto(expecting = "nothing")]
enum Never {
    #[zelto(skip_deserializing)]
    A,
    #[zelto(skip)]
    B(u8),
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Never {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
            }
            #[doc(hidden)] struct __FieldVisitor;
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 0",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => {
                            let __value = &_zelto::__private229::from_utf8_lossy(__value);
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
            }
            #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for __Field {
                #[inline] fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                {
                    _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            #[doc(hidden)] struct __Visitor < 'de > {
                marker: _zelto::__private229::PhantomData < Never >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Never;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "nothing")
                }
                fn visit_enum < __A >(self, __data: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::EnumAccess < 'de >,
                {
                    _zelto::__private229::Result::map(_zelto::de::EnumAccess::variant::< __Field >(__data), | (__impossible, _) | match __impossible {
                    }
                    )
                }
            }
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &[];
            _zelto::Deserializer::deserialize_enum(__deserializer, "Never", VARIANTS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Never >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ,)
        }
    }
};

