// deny_unknown_fields without flatten: no catch-all anywhere, unknown
// names are the identifier's own error.
#[zelto(deny_unknown_fields)]
struct Strict {
    a: u8,
    #[zelto(alias = "bee")]
    b: String,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Strict {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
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
                        0u64 => _zelto::__private229::Ok(__Field::__field0),
                        1u64 => _zelto::__private229::Ok(__Field::__field1),
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "a" => _zelto::__private229::Ok(__Field::__field0),
                        "b" => _zelto::__private229::Ok(__Field::__field1),
                        "bee" => _zelto::__private229::Ok(__Field::__field1),
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_field(__value, FIELDS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"a" => _zelto::__private229::Ok(__Field::__field0),
                        b"b" => _zelto::__private229::Ok(__Field::__field1),
                        b"bee" => _zelto::__private229::Ok(__Field::__field1),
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
                marker: _zelto::__private229::PhantomData < Strict >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Strict;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Strict")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct Strict with 2 elements")),
                    }
                    ;
                    let __field1 = match _zelto::de::SeqAccess::next_element::< String >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct Strict with 2 elements")),
                    }
                    ;
                    _zelto::__private229::Ok(Strict {
                        a: __field0,
                        b: __field1
                    }
                    )
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    let mut __field0: _zelto::__private229::Option < u8 > = _zelto::__private229::None;
                    let mut __field1: _zelto::__private229::Option < String > = _zelto::__private229::None;
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("a"));
                                }
                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< u8 >(&mut __map)?);
                            }
                            __Field::__field1 => {
                                if _zelto::__private229::Option::is_some(&__field1) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("b"));
                                }
                                __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< String >(&mut __map)?);
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("a")?,
                    }
                    ;
                    let __field1 = match __field1 {
                        _zelto::__private229::Some(__field1) => __field1,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("b")?,
                    }
                    ;
                    _zelto::__private229::Ok(Strict {
                        a: __field0,
                        b: __field1
                    }
                    )
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["a", "b", "bee"];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Strict", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Strict >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

