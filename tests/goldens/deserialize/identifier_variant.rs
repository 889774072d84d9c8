// A variant identifier: indices and names of every variant, skipped ones
// too, and VARIANTS for the unknown-name error.
#[zelto(variant_identifier)]
enum Kind {
    First,
    #[zelto(skip_deserializing)]
    Second,
    Third,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Kind {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["First", "Second", "Third"];
            #[doc(hidden)] struct __FieldVisitor < 'de > {
                marker: _zelto::__private229::PhantomData < Kind >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor < 'de > {
                type Value = Kind;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(Kind::First),
                        1u64 => _zelto::__private229::Ok(Kind::Second),
                        2u64 => _zelto::__private229::Ok(Kind::Third),
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 3",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "First" => _zelto::__private229::Ok(Kind::First),
                        "Second" => _zelto::__private229::Ok(Kind::Second),
                        "Third" => _zelto::__private229::Ok(Kind::Third),
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"First" => _zelto::__private229::Ok(Kind::First),
                        b"Second" => _zelto::__private229::Ok(Kind::Second),
                        b"Third" => _zelto::__private229::Ok(Kind::Third),
                        _ => {
                            let __value = &_zelto::__private229::from_utf8_lossy(__value);
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _zelto::__private229::PhantomData::< Kind >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ;
            _zelto::Deserializer::deserialize_identifier(__deserializer, __visitor)
        }
    }
};

