// The braced struct of the format fixtures, first written by hand: a borrowed
// field with a rename and an alias, and an optional field.
pub struct Point<'a> {
    pub x: i32,
    #[zelto(rename = "name", alias = "label")]
    pub label: &'a str,
    #[zelto(skip_serializing_if = "Option::is_none")]
    pub note: Option<String>,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de: 'a, 'a > _zelto::Deserialize < 'de > for Point < 'a > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __field2,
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
                        2u64 => _zelto::__private229::Ok(__Field::__field2),
                        _ => _zelto::__private229::Ok(__Field::__ignore),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "x" => _zelto::__private229::Ok(__Field::__field0),
                        "label" => _zelto::__private229::Ok(__Field::__field1),
                        "name" => _zelto::__private229::Ok(__Field::__field1),
                        "note" => _zelto::__private229::Ok(__Field::__field2),
                        _ => {
                            _zelto::__private229::Ok(__Field::__ignore)
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"x" => _zelto::__private229::Ok(__Field::__field0),
                        b"label" => _zelto::__private229::Ok(__Field::__field1),
                        b"name" => _zelto::__private229::Ok(__Field::__field1),
                        b"note" => _zelto::__private229::Ok(__Field::__field2),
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
            #[doc(hidden)] struct __Visitor < 'de: 'a, 'a > {
                marker: _zelto::__private229::PhantomData < Point < 'a > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de: 'a, 'a > _zelto::de::Visitor < 'de > for __Visitor < 'de, 'a > {
                type Value = Point < 'a >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Point")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::< i32 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct Point with 3 elements")),
                    }
                    ;
                    let __field1 = match _zelto::de::SeqAccess::next_element::< &'a str >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct Point with 3 elements")),
                    }
                    ;
                    let __field2 = match _zelto::de::SeqAccess::next_element::< Option < String >>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(2usize, &"struct Point with 3 elements")),
                    }
                    ;
                    _zelto::__private229::Ok(Point {
                        x: __field0,
                        label: __field1,
                        note: __field2
                    }
                    )
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    let mut __field0: _zelto::__private229::Option < i32 > = _zelto::__private229::None;
                    let mut __field1: _zelto::__private229::Option < &'a str > = _zelto::__private229::None;
                    let mut __field2: _zelto::__private229::Option < Option < String >> = _zelto::__private229::None;
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("x"));
                                }
                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< i32 >(&mut __map)?);
                            }
                            __Field::__field1 => {
                                if _zelto::__private229::Option::is_some(&__field1) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("name"));
                                }
                                __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< &'a str >(&mut __map)?);
                            }
                            __Field::__field2 => {
                                if _zelto::__private229::Option::is_some(&__field2) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("note"));
                                }
                                __field2 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< Option < String >>(&mut __map)?);
                            }
                            _ => {
                                let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("x")?,
                    }
                    ;
                    let __field1 = match __field1 {
                        _zelto::__private229::Some(__field1) => __field1,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("name")?,
                    }
                    ;
                    let __field2 = match __field2 {
                        _zelto::__private229::Some(__field2) => __field2,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("note")?,
                    }
                    ;
                    _zelto::__private229::Ok(Point {
                        x: __field0,
                        label: __field1,
                        note: __field2
                    }
                    )
                }
            }
            #[doc(hidden)] const FIELDS: &'static[&'static str] = &["x", "label", "name", "note"];
            _zelto::Deserializer::deserialize_struct(__deserializer, "Point", FIELDS, __Visitor {
                marker: _zelto::__private229::PhantomData::< Point < 'a > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

