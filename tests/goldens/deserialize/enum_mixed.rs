// Tagged variants, then untagged ones: the externally tagged body of the
// first two is the first attempt on the buffered input, then the untagged
// variants are tried in order.
enum Mixed {
    A(u8),
    B,
    #[zelto(untagged)]
    Bare(u8),
    #[zelto(untagged)]
    Text(String),
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Mixed {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            let __content = _zelto::de::DeserializeSeed::deserialize(_zelto::__private229::de::ContentVisitor::new(), __deserializer)?;
            let __deserializer = _zelto::__private229::de::ContentRefDeserializer::< __D::Error >::new(&__content);
            if let _zelto::__private229::Result::< _, __D::Error >::Ok(__ok) = (|| {
                #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                    __field0,
                    __field1,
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
                            0u64 => _zelto::__private229::Ok(__Field::__field0),
                            1u64 => _zelto::__private229::Ok(__Field::__field1),
                            _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 2",)),
                        }
                    }
                    fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                    {
                        match __value {
                            "A" => _zelto::__private229::Ok(__Field::__field0),
                            "B" => _zelto::__private229::Ok(__Field::__field1),
                            _ => {
                                _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                            }
                        }
                    }
                    fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                    {
                        match __value {
                            b"A" => _zelto::__private229::Ok(__Field::__field0),
                            b"B" => _zelto::__private229::Ok(__Field::__field1),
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
                    marker: _zelto::__private229::PhantomData < Mixed >,
                    lifetime: _zelto::__private229::PhantomData <&'de() >,
                }
                #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                    type Value = Mixed;
                    fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                        _zelto::__private229::Formatter::write_str(__formatter, "enum Mixed")
                    }
                    fn visit_enum < __A >(self, __data: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::EnumAccess < 'de >,
                    {
                        match _zelto::de::EnumAccess::variant(__data) {
                            _zelto::__private229::Ok((__Field::__field0, __variant)) => _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::< u8 >(__variant), Mixed::A),
                            _zelto::__private229::Ok((__Field::__field1, __variant)) => {
                                _zelto::de::VariantAccess::unit_variant(__variant)?;
                                _zelto::__private229::Ok(Mixed::B)
                            }
                            _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                        }
                    }
                }
                #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["A", "B"];
                _zelto::Deserializer::deserialize_enum(__deserializer, "Mixed", VARIANTS, __Visitor {
                    marker: _zelto::__private229::PhantomData::< Mixed >,
                    lifetime: _zelto::__private229::PhantomData,
                }
                ,)
            }
            ) () {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = _zelto::__private229::Result::map(< u8 as _zelto::Deserialize >::deserialize(__deserializer), Mixed::Bare) {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = _zelto::__private229::Result::map(< String as _zelto::Deserialize >::deserialize(__deserializer), Mixed::Text) {
                return _zelto::__private229::Ok(__ok);
            }
            _zelto::__private229::Err(_zelto::de::Error::custom("data did not match any variant of untagged enum Mixed"))
        }
    }
};

