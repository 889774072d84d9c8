// The externally tagged enum of the format fixtures, first written by hand:
// one variant of each shape.
pub enum Shape {
    Dot,
    Circle(f64),
    Rect(u32, u32),
    Labeled { text: String, size: u8 },
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Shape {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __field2,
                __field3,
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
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 4",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Dot" => _zelto::__private229::Ok(__Field::__field0),
                        "Circle" => _zelto::__private229::Ok(__Field::__field1),
                        "Rect" => _zelto::__private229::Ok(__Field::__field2),
                        "Labeled" => _zelto::__private229::Ok(__Field::__field3),
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Dot" => _zelto::__private229::Ok(__Field::__field0),
                        b"Circle" => _zelto::__private229::Ok(__Field::__field1),
                        b"Rect" => _zelto::__private229::Ok(__Field::__field2),
                        b"Labeled" => _zelto::__private229::Ok(__Field::__field3),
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
                marker: _zelto::__private229::PhantomData < Shape >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Shape;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "enum Shape")
                }
                fn visit_enum < __A >(self, __data: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::EnumAccess < 'de >,
                {
                    match _zelto::de::EnumAccess::variant(__data) {
                        _zelto::__private229::Ok((__Field::__field0, __variant)) => {
                            _zelto::de::VariantAccess::unit_variant(__variant)?;
                            _zelto::__private229::Ok(Shape::Dot)
                        }
                        _zelto::__private229::Ok((__Field::__field1, __variant)) => _zelto::__private229::Result::map(_zelto::de::VariantAccess::newtype_variant::< f64 >(__variant), Shape::Circle),
                        _zelto::__private229::Ok((__Field::__field2, __variant)) => {
                            #[doc(hidden)] struct __Visitor < 'de > {
                                marker: _zelto::__private229::PhantomData < Shape >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                                type Value = Shape;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "tuple variant Shape::Rect")
                                }
                                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                                {
                                    let __field0 = match _zelto::de::SeqAccess::next_element::< u32 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple variant Shape::Rect with 2 elements")),
                                    }
                                    ;
                                    let __field1 = match _zelto::de::SeqAccess::next_element::< u32 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple variant Shape::Rect with 2 elements")),
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Rect(__field0, __field1))
                                }
                            }
                            _zelto::de::VariantAccess::tuple_variant(__variant, 2usize, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Shape >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        _zelto::__private229::Ok((__Field::__field3, __variant)) => {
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
                                        "text" => _zelto::__private229::Ok(__Field::__field0),
                                        "size" => _zelto::__private229::Ok(__Field::__field1),
                                        _ => {
                                            _zelto::__private229::Ok(__Field::__ignore)
                                        }
                                    }
                                }
                                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                                {
                                    match __value {
                                        b"text" => _zelto::__private229::Ok(__Field::__field0),
                                        b"size" => _zelto::__private229::Ok(__Field::__field1),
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
                                marker: _zelto::__private229::PhantomData < Shape >,
                                lifetime: _zelto::__private229::PhantomData <&'de() >,
                            }
                            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                                type Value = Shape;
                                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                                    _zelto::__private229::Formatter::write_str(__formatter, "struct variant Shape::Labeled")
                                }
                                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                                {
                                    let __field0 = match _zelto::de::SeqAccess::next_element::< String >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct variant Shape::Labeled with 2 elements")),
                                    }
                                    ;
                                    let __field1 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                                        _zelto::__private229::Some(__value) => __value,
                                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct variant Shape::Labeled with 2 elements")),
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Labeled {
                                        text: __field0,
                                        size: __field1
                                    }
                                    )
                                }
                                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                                {
                                    let mut __field0: _zelto::__private229::Option < String > = _zelto::__private229::None;
                                    let mut __field1: _zelto::__private229::Option < u8 > = _zelto::__private229::None;
                                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                                        match __key {
                                            __Field::__field0 => {
                                                if _zelto::__private229::Option::is_some(&__field0) {
                                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("text"));
                                                }
                                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< String >(&mut __map)?);
                                            }
                                            __Field::__field1 => {
                                                if _zelto::__private229::Option::is_some(&__field1) {
                                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("size"));
                                                }
                                                __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< u8 >(&mut __map)?);
                                            }
                                            _ => {
                                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                            }
                                        }
                                    }
                                    let __field0 = match __field0 {
                                        _zelto::__private229::Some(__field0) => __field0,
                                        _zelto::__private229::None => _zelto::__private229::de::missing_field("text")?,
                                    }
                                    ;
                                    let __field1 = match __field1 {
                                        _zelto::__private229::Some(__field1) => __field1,
                                        _zelto::__private229::None => _zelto::__private229::de::missing_field("size")?,
                                    }
                                    ;
                                    _zelto::__private229::Ok(Shape::Labeled {
                                        text: __field0,
                                        size: __field1
                                    }
                                    )
                                }
                            }
                            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["text", "size"];
                            _zelto::de::VariantAccess::struct_variant(__variant, FIELDS, __Visitor {
                                marker: _zelto::__private229::PhantomData::< Shape >,
                                lifetime: _zelto::__private229::PhantomData,
                            }
                            )
                        }
                        _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
                    }
                }
            }
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["Dot", "Circle", "Rect", "Labeled"];
            _zelto::Deserializer::deserialize_enum(__deserializer, "Shape", VARIANTS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Shape >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ,)
        }
    }
};

