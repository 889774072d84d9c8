// A field identifier whose last variant is a newtype: it takes the
// unknown name itself, also in the borrowed methods.
#[zelto(field_identifier)]
enum Key {
    Name,
    Other(String),
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Key {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __FieldVisitor < 'de > {
                marker: _zelto::__private229::PhantomData < Key >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor < 'de > {
                type Value = Key;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(Key::Name),
                        _ => _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)), Key::Other),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Name" => _zelto::__private229::Ok(Key::Name),
                        _ => {
                            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)), Key::Other)
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Name" => _zelto::__private229::Ok(Key::Name),
                        _ => {
                            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)), Key::Other)
                        }
                    }
                }
                fn visit_borrowed_str < __E >(self, __value: &'de str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Name" => _zelto::__private229::Ok(Key::Name),
                        _ => {
                            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(_zelto::__private229::de::Borrowed(__value))), Key::Other)
                        }
                    }
                }
                fn visit_borrowed_bytes < __E >(self, __value: &'de[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Name" => _zelto::__private229::Ok(Key::Name),
                        _ => {
                            _zelto::__private229::Result::map(_zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(_zelto::__private229::de::Borrowed(__value))), Key::Other)
                        }
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _zelto::__private229::PhantomData::< Key >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ;
            _zelto::Deserializer::deserialize_identifier(__deserializer, __visitor)
        }
    }
};

