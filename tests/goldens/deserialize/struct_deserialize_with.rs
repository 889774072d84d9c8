// deserialize_with on two fields: each has its own wrapper in its own
// block; a missing one is an early missing_field error.
struct Custom<T> {
    #[zelto(deserialize_with = "read_a")]
    a: u8,
    #[zelto(deserialize_with = "read_t")]
    t: T,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for Custom < T > {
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
                        "a" => _zelto::__private229::Ok(__Field::__field0),
                        "t" => _zelto::__private229::Ok(__Field::__field1),
                        _ => {
                            _zelto::__private229::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"a" => _zelto::__private229::Ok(__Field::__field0),
                        b"t" => _zelto::__private229::Ok(__Field::__field1),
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
            #[doc(hidden)] struct __Visitor < 'de, T > {
                marker: _zelto::__private229::PhantomData < Custom < T > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > {
                type Value = Custom < T >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Custom")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match {
                        #[doc(hidden)] struct __DeserializeWith < 'de, T > {
                            value: u8,
                            phantom: _zelto::__private229::PhantomData < Custom < T > >,
                            lifetime: _zelto::__private229::PhantomData <&'de() >,
                        }
                        #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > {
                            fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                            {
                                _zelto::__private229::Ok(__DeserializeWith {
                                    value: read_a(__deserializer)?,
                                    phantom: _zelto::__private229::PhantomData,
                                    lifetime: _zelto::__private229::PhantomData,
                                }
                                )
                            }
                        }
                        _zelto::__private229::Option::map(_zelto::de::SeqAccess::next_element::< __DeserializeWith < 'de, T > >(&mut __seq)?, | __wrap | __wrap.value)
                    }
                    {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct Custom with 2 elements")),
                    }
                    ;
                    let __field1 = match {
                        #[doc(hidden)] struct __DeserializeWith < 'de, T > {
                            value: T,
                            phantom: _zelto::__private229::PhantomData < Custom < T > >,
                            lifetime: _zelto::__private229::PhantomData <&'de() >,
                        }
                        #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > {
                            fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                            {
                                _zelto::__private229::Ok(__DeserializeWith {
                                    value: read_t(__deserializer)?,
                                    phantom: _zelto::__private229::PhantomData,
                                    lifetime: _zelto::__private229::PhantomData,
                                }
                                )
                            }
                        }
                        _zelto::__private229::Option::map(_zelto::de::SeqAccess::next_element::< __DeserializeWith < 'de, T > >(&mut __seq)?, | __wrap | __wrap.value)
                    }
                    {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct Custom with 2 elements")),
                    }
                    ;
                    _zelto::__private229::Ok(Custom {
                        a: __field0,
                        t: __field1
                    }
                    )
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    let mut __field0: _zelto::__private229::Option < u8 > = _zelto::__private229::None;
                    let mut __field1: _zelto::__private229::Option < T > = _zelto::__private229::None;
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("a"));
                                }
                                __field0 = _zelto::__private229::Some({
                                    #[doc(hidden)] struct __DeserializeWith < 'de, T > {
                                        value: u8,
                                        phantom: _zelto::__private229::PhantomData < Custom < T > >,
                                        lifetime: _zelto::__private229::PhantomData <&'de() >,
                                    }
                                    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > {
                                        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                                        {
                                            _zelto::__private229::Ok(__DeserializeWith {
                                                value: read_a(__deserializer)?,
                                                phantom: _zelto::__private229::PhantomData,
                                                lifetime: _zelto::__private229::PhantomData,
                                            }
                                            )
                                        }
                                    }
                                    match _zelto::de::MapAccess::next_value::< __DeserializeWith < 'de, T > >(&mut __map) {
                                        _zelto::__private229::Ok(__wrapper) => __wrapper.value,
                                        _zelto::__private229::Err(__err) => {
                                            return _zelto::__private229::Err(__err);
                                        }
                                    }
                                }
                                );
                            }
                            __Field::__field1 => {
                                if _zelto::__private229::Option::is_some(&__field1) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("t"));
                                }
                                __field1 = _zelto::__private229::Some({
                                    #[doc(hidden)] struct __DeserializeWith < 'de, T > {
                                        value: T,
                                        phantom: _zelto::__private229::PhantomData < Custom < T > >,
                                        lifetime: _zelto::__private229::PhantomData <&'de() >,
                                    }
                                    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > {
                                        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                                        {
                                            _zelto::__private229::Ok(__DeserializeWith {
                                                value: read_t(__deserializer)?,
                                                phantom: _zelto::__private229::PhantomData,
                                                lifetime: _zelto::__private229::PhantomData,
                                            }
                                            )
                                        }
                                    }
                                    match _zelto::de::MapAccess::next_value::< __DeserializeWith < 'de, T > >(&mut __map) {
                                        _zelto::__private229::Ok(__wrapper) => __wrapper.value,
                                        _zelto::__private229::Err(__err) => {
                                            return _zelto::__private229::Err(__err);
                                        }
                                    }
                                }
                                );
                            }
                            _ => {
                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("a")),
                    }
                    ;
                    let __field1 = match __field1 {
                        _zelto::__private229::Some(__field1) => __field1,
                        _zelto::__private229::None => return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::missing_field("t")),
                    }
                    ;
                    _zelto::__private229::Ok(Custom {
                        a: __field0,
                        t: __field1
                    }
                    )
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["a", "t"];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Custom", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Custom < T > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

