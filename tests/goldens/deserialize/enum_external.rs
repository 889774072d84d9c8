// Externally tagged: each variant shape; a skipped variant leaves a gap in
// the identifiers; a variant read by its own function; newtype fields that
// are skipped or read by a function; `other` takes every unknown name.
enum Shape<T> {
    Unit,
    Newtype(T),
    Tuple(u8, u8),
    Struct { a: u8 },
    #[zelto(skip_deserializing)]
    Skipped,
    #[zelto(deserialize_with = "read_pair")]
    Pair(u8, String),
    SkippedField(#[zelto(skip_deserializing)] u8),
    WithField(#[zelto(deserialize_with = "read_u8")] u8),
    #[zelto(other)]
    Unknown,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for Shape < T > where T: _zelto::Deserialize < 'de > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __field2,
                __field3,
                __field5,
                __field6,
                __field7,
                __field8,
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
                        2u64 => _zelto::__private229::Ok(__Field::__field2),
                        3u64 => _zelto::__private229::Ok(__Field::__field3),
                        4u64 => _zelto::__private229::Ok(__Field::__field5),
                        5u64 => _zelto::__private229::Ok(__Field::__field6),
                        6u64 => _zelto::__private229::Ok(__Field::__field7),
                        7u64 => _zelto::__private229::Ok(__Field::__field8),
                        _ => _zelto::__private229::Ok(__Field::__field8),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Unit" => _zelto::__private229::Ok(__Field::__field0),
                        "Newtype" => _zelto::__private229::Ok(__Field::__field1),
                        "Tuple" => _zelto::__private229::Ok(__Field::__field2),
                        "Struct" => _zelto::__private229::Ok(__Field::__field3),
                        "Pair" => _zelto::__private229::Ok(__Field::__field5),
                        "SkippedField" => _zelto::__private229::Ok(__Field::__field6),
                        "WithField" => _zelto::__private229::Ok(__Field::__field7),
                        "Unknown" => _zelto::__private229::Ok(__Field::__field8),
                        _ => {
                            _zelto::__private229::Ok(__Field::__field8)
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Unit" => _zelto::__private229::Ok(__Field::__field0),
                        b"Newtype" => _zelto::__private229::Ok(__Field::__field1),
                        b"Tuple" => _zelto::__private229::Ok(__Field::__field2),
                        b"Struct" => _zelto::__private229::Ok(__Field::__field3),
                        b"Pair" => _zelto::__private229::Ok(__Field::__field5),
                        b"SkippedField" => _zelto::__private229::Ok(__Field::__field6),
                        b"WithField" => _zelto::__private229::Ok(__Field::__field7),
                        b"Unknown" => _zelto::__private229::Ok(__Field::__field8),
                        _ => {
                            _zelto::__private229::Ok(__Field::__field8)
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
            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                marker: _zelto::__private229::PhantomData < Shape < T > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                type Value = Shape < T >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "enum Shape")
                }
                fn visit_enum < __A >(self, __data: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::EnumAccess < 'de >,
                {
                    match _zelto::de::EnumAccess::variant(__data) {
                        _zelto::__private229::Ok((__Field::__field0, __variant)) => {
                            _zelto::de::VariantAccess::unit_variant(__variant)?;
                            _zelto::__private229::Ok(Shape::Unit)
                        }
                        _zelto::__private229::Ok((__Field::__field1, __variant)) => _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::< T >(__variant), Shape::Newtype),
                        _zelto::__private229::Ok((__Field::__field2, __variant)) => {
                            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                                marker: _zelto::__private229::PhantomData < Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                                type Value = Shape < T >;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "tuple variant Shape::Tuple")
                                }
                                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                                {
                                    let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple variant Shape::Tuple with 2 elements")),
                                    }
                                    ;
                                    let __field1 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple variant Shape::Tuple with 2 elements")),
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Tuple(__field0, __field1))
                                }
                            }
                            _zelto::de::VariantAccess::tuple_variant(__variant, 2usize, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        _zelto::__private229::Ok((__Field::__field3, __variant)) => {
                            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                                __field0,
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
                                        _ => _zelto::__private229::Ok(__Field::__ignore),
                                    }
                                }
                                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        "a" => _zelto::__private229::Ok(__Field::__field0),
                                        _ => {
                                            _zelto::__private229::Ok(__Field::__ignore)
                                        }
                                    }
                                }
                                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        b"a" => _zelto::__private229::Ok(__Field::__field0),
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
                            #[doc(hidden)] struct __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                                marker: _zelto::__private229::PhantomData < Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::de::Visitor < 'de > for __Visitor < 'de, T > where T: _zelto::Deserialize < 'de > {
                                type Value = Shape < T >;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "struct variant Shape::Struct")
                                }
                                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                                {
                                    let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct variant Shape::Struct with 1 element")),
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Struct {
                                        a: __field0
                                    }
                                    )
                                }
                                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                                {
                                    let mut __field0: _zelto::__private229::Option < u8 > = _zelto::__private229::None;
                                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                                        match __key {
                                            __Field::__field0 => {
                                                if _zelto::__private229::Option::is_some(&__field0) {
                                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("a"));
                                                }
                                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< u8 >(&mut __map)?);
                                            }
                                            _ => {
                                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _zelto::__private229::Some(__field0) => __field0,
                                        _zelto::__private229::None => _zelto::__private229::de::missing_field("a")?,
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Struct {
                                        a: __field0
                                    }
                                    )
                                }
                            }
                            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["a"];
                            _zelto::de::VariantAccess::struct_variant(__variant, FIELDS, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        _zelto::__private229::Ok((__Field::__field5, __variant)) => {
                            #[doc(hidden)] struct __DeserializeWith < 'de, T > where T: _zelto::Deserialize < 'de > {
                                value: (u8, String),
                                phantom: _zelto::__private229::PhantomData < Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > where T: _zelto::Deserialize < 'de > {
                                fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                                {
                                    _zelto::__private229::Ok(__DeserializeWith {
                                        value: read_pair(__deserializer)?,
                                        phantom: _zelto::__private229::PhantomData,
                                        lifetime: _zelto::__private229::PhantomData,
                                    }
                                    )
                                }
                            }
                            _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::< __DeserializeWith < 'de, T > >(__variant), | __wrap | Shape::Pair(__wrap.value.0, __wrap.value.1))
                        }
                        _zelto::__private229::Ok((__Field::__field6, __variant)) => {
                            _zelto::de::VariantAccess::unit_variant(__variant)?;
                            _zelto::__private229::Ok(Shape::SkippedField(_zelto::__private229::Default::default()))
                        }
                        _zelto::__private229::Ok((__Field::__field7, __variant)) => {
                            #[doc(hidden)] struct __DeserializeWith < 'de, T > where T: _zelto::Deserialize < 'de > {
                                value: u8,
                                phantom: _zelto::__private229::PhantomData < Shape < T > >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de, T > _zelto::Deserialize < 'de > for __DeserializeWith < 'de, T > where T: _zelto::Deserialize < 'de > {
                                fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                                {
                                    _zelto::__private229::Ok(__DeserializeWith {
                                        value: read_u8(__deserializer)?,
                                        phantom: _zelto::__private229::PhantomData,
                                        lifetime: _zelto::__private229::PhantomData,
                                    }
                                    )
                                }
                            }
                            _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::< __DeserializeWith < 'de, T > >(__variant), | __wrapper | Shape::WithField(__wrapper.value))
                        }
                        _zelto::__private229::Ok((__Field::__field8, __variant)) => {
                            _zelto::de::VariantAccess::unit_variant(__variant)?;
                            _zelto::__private229::Ok(Shape::Unknown)
                        }
                        _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                    }
                }
            }
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["Unit", "Newtype", "Tuple", "Struct", "Pair", "SkippedField", "WithField", "Unknown"];
            _zelto::Deserializer::deserialize_enum(__deserializer, "Shape", VARIANTS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Shape < T > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ,)
        }
    }
};

