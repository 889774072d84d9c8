// Every field skipped under deny_unknown_fields: the identifier has no
// variant, so the key loop only proves that no key comes.
#[zelto(deny_unknown_fields)]
struct Nothing {
    #[zelto(skip_deserializing)]
    a: u8,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Nothing {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
            }
            #[doc(hidden)] struct __FieldVisitor;
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 0",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        _ => {
                            let __value = &_zelto::__private229::from_utf8_lossy(__value);
                            _zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS))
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
                marker: _zelto::__private229::PhantomData < Nothing >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Nothing;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Nothing")
                }
                #[inline] fn visit_seq < __A >(self, _: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = _zelto::__private229::Default::default();
                    _zelto::__private229::Ok(Nothing {
                        a: __field0
                    }
                    )
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    _zelto::__private229::Option::map(_zelto::de::MapAccess::next_key::< __Field >(&mut __map)?, | __impossible | match __impossible {
                    }
                    );
                    _zelto::__private229::Ok(Nothing {
                        a: _zelto::__private229::Default::default()
                    }
                    )
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &[];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Nothing", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Nothing >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

