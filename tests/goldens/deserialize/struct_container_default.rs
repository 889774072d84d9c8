// A container default: absent fields take their member of it, a field
// default of its own wins.
#[zelto(default = "make")]
struct Settings {
    width: u32,
    #[zelto(default)]
    height: u32,
    #[zelto(skip_deserializing)]
    cache: Vec<u8>,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Settings {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __ignore,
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
                        _ => _zelto::__private229::Ok(__Field::__ignore),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "width" => _zelto::__private229::Ok(__Field::__field0),
                        "height" => _zelto::__private229::Ok(__Field::__field1),
                        _ => {
                            _zelto::__private229::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"width" => _zelto::__private229::Ok(__Field::__field0),
                        b"height" => _zelto::__private229::Ok(__Field::__field1),
                        _ => {
                            _zelto::__private229::Ok(__Field::__ignore)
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
                marker: _zelto::__private229::PhantomData < Settings >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Settings;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Settings")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __default: Self::Value = make();
                    let __field0 = match _zelto::de::SeqAccess::next_element::< u32 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => __default.width,
                    }
                    ;
                    let __field1 = match _zelto::de::SeqAccess::next_element::< u32 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => _zelto::__private229::Default::default(),
                    }
                    ;
                    let __field2 = __default.cache;
                    _zelto::__private229::Ok(Settings {
                        width: __field0,
                        height: __field1,
                        cache: __field2
                    }
                    )
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    let mut __field0: _zelto::__private229::Option < u32 > = _zelto::__private229::None;
                    let mut __field1: _zelto::__private229::Option < u32 > = _zelto::__private229::None;
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("width"));
                                }
                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< u32 >(&mut __map)?);
                            }
                            __Field::__field1 => {
                                if _zelto::__private229::Option::is_some(&__field1) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("height"));
                                }
                                __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< u32 >(&mut __map)?);
                            }
                            _ => {
                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                            }
                        }
                    }
                    let __default: Self::Value = make();
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => __default.width,
                    }
                    ;
                    let __field1 = match __field1 {
                        _zelto::__private229::Some(__field1) => __field1,
                        _zelto::__private229::None => _zelto::__private229::Default::default(),
                    }
                    ;
                    _zelto::__private229::Ok(Settings {
                        width: __field0,
                        height: __field1,
                        cache: __default.cache
                    }
                    )
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["width", "height"];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Settings", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Settings >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

