// The internally tagged enum of the format fixtures, first written by hand: a
// unit variant, a newtype variant borrowing through its field, a struct
// variant.
#[zelto(tag = "type")]
pub enum Message<'a> {
    Ping,
    Text(#[zelto(borrow)] Point<'a>),
    Move { x: i32, y: i32 },
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de: 'a, 'a > _zelto::Deserialize < 'de > for Message < 'a > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field {
                __field0,
                __field1,
                __field2,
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
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(_zelto::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 3",)),
                    }
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "Ping" => _zelto::__private229::Ok(__Field::__field0),
                        "Text" => _zelto::__private229::Ok(__Field::__field1),
                        "Move" => _zelto::__private229::Ok(__Field::__field2),
                        _ => {
                            _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"Ping" => _zelto::__private229::Ok(__Field::__field0),
                        b"Text" => _zelto::__private229::Ok(__Field::__field1),
                        b"Move" => _zelto::__private229::Ok(__Field::__field2),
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
            #[doc(hidden)] const VARIANTS: &'static[&'static str] = &["Ping", "Text", "Move"];
            let(__tag, __content) = _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::TaggedContentVisitor::< __Field >::new("type", "internally tagged enum Message"))?;
            let __deserializer = _zelto::__private229::de::ContentDeserializer::< __D::Error >::new(__content);
            match __tag {
                __Field::__field0 => {
                    _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::InternallyTaggedUnitVisitor::new("Message", "Ping"))?;
                    _zelto::__private229::Ok(Message::Ping)
                }
                __Field::__field1 => _zelto::__private229::Result::map(< Point < 'a > as _zelto::Deserialize >::deserialize(__deserializer), Message::Text),
                __Field::__field2 => {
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
                                "x" => _zelto::__private229::Ok(__Field::__field0),
                                "y" => _zelto::__private229::Ok(__Field::__field1),
                                _ => {
                                    _zelto::__private229::Ok(__Field::__ignore)
                                }
                            }
                        }
                        fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                        {
                            match __value {
                                b"x" => _zelto::__private229::Ok(__Field::__field0),
                                b"y" => _zelto::__private229::Ok(__Field::__field1),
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
                        marker: _zelto::__private229::PhantomData < Message < 'a > >,
                        lifetime: _zelto::__private229::PhantomData <&'de() >,
                    }
                    #[automatically_derived] impl < 'de: 'a, 'a > _zelto::de::Visitor < 'de > for __Visitor < 'de, 'a > {
                        type Value = Message < 'a >;
                        fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                            _zelto::__private229::Formatter::write_str(__formatter, "struct variant Message::Move")
                        }
                        #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                        {
                            let __field0 = match _zelto::de::SeqAccess::next_element::< i32 >(&mut __seq)? {
                                _zelto::__private229::Some(__value) => __value,
                                _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct variant Message::Move with 2 elements")),
                            }
                            ;
                            let __field1 = match _zelto::de::SeqAccess::next_element::< i32 >(&mut __seq)? {
                                _zelto::__private229::Some(__value) => __value,
                                _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct variant Message::Move with 2 elements")),
                            }
                            ;
                            _zelto::__private229::Ok(Message::Move {
                                x: __field0,
                                y: __field1
                            }
                            )
                        }
                        #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                        {
                            let mut __field0: _zelto::__private229::Option < i32 > = _zelto::__private229::None;
                            let mut __field1: _zelto::__private229::Option < i32 > = _zelto::__private229::None;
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
                                            return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("y"));
                                        }
                                        __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< i32 >(&mut __map)?);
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
                                _zelto::__private229::None => _zelto::__private229::de::missing_field("y")?,
                            }
                            ;
                            _zelto::__private229::Ok(Message::Move {
                                x: __field0,
                                y: __field1
                            }
                            )
                        }
                    }
                    #[doc(hidden)] const FIELDS: &'static[&'static str] = &["x", "y"];
                    _zelto::Deserializer::deserialize_any(__deserializer, __Visitor {
                        marker: _zelto::__private229::PhantomData::< Message < 'a > >,
                        lifetime: _zelto::__private229::PhantomData,
                    }
                    )
                }
            }
        }
    }
};

