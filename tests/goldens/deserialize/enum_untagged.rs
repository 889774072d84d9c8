// Untagged: the input buffered once, each kept variant tried in order on
// it, then the failure text naming the type.
#[zelto(untagged)]
enum Value {
    #[zelto(rename = "nothing")]
    Null,
    Num(u64),
    Pair(u8, u8),
    Rec { name: String },
    #[zelto(skip_deserializing)]
    Hidden(u8),
    Flag(#[zelto(skip_deserializing)] bool),
    #[zelto(deserialize_with = "read_text")]
    Text(String),
    Custom(#[zelto(deserialize_with = "read_custom")] u8),
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Value {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            let __content = _zelto::de::DeserializeSeed::deserialize(_zelto::__private229::de::ContentVisitor::new(), __deserializer)?;
            let __deserializer = _zelto::__private229::de::ContentRefDeserializer::< __D::Error >::new(&__content);
            if let _zelto::__private229::Ok(__ok) = match _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::UntaggedUnitVisitor::new("Value", "Null")) {
                _zelto::__private229::Ok(()) => _zelto::__private229::Ok(Value::Null),
                _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = _zelto::__private229::Result::map(< u64 as _zelto::Deserialize >::deserialize(__deserializer), Value::Num) {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = {
                #[doc(hidden)] struct __Visitor < 'de > {
                    marker: _zelto::__private229::PhantomData < Value >,
                    lifetime: _zelto::__private229::PhantomData <&'de() >,
                }
                #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                    type Value = Value;
                    fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                        _zelto::__private229::Formatter::write_str(__formatter, "tuple variant Value::Pair")
                    }
                    #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                    {
                        let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                            _zelto::__private229::Some(__value) => __value,
                            _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple variant Value::Pair with 2 elements")),
                        }
                        ;
                        let __field1 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                            _zelto::__private229::Some(__value) => __value,
                            _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple variant Value::Pair with 2 elements")),
                        }
                        ;
                        _zelto::__private229::Ok(Value::Pair(__field0, __field1))
                    }
                }
                _zelto::Deserializer::deserialize_tuple(__deserializer, 2usize, __Visitor {
                    marker: _zelto::__private229::PhantomData::< Value >,
                    lifetime: _zelto::__private229::PhantomData,
                }
                )
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = {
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
                            "name" => _zelto::__private229::Ok(__Field::__field0),
                            _ => {
                                _zelto::__private229::Ok(__Field::__ignore)
                            }
                        }
                    }
                    fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                    {
                        match __value {
                            b"name" => _zelto::__private229::Ok(__Field::__field0),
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
                    marker: _zelto::__private229::PhantomData < Value >,
                    lifetime: _zelto::__private229::PhantomData <&'de() >,
                }
                #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                    type Value = Value;
                    fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                        _zelto::__private229::Formatter::write_str(__formatter, "struct variant Value::Rec")
                    }
                    #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                    {
                        let mut __field0: _zelto::__private229::Option < String > = _zelto::__private229::None;
                        while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                            match __key {
                                __Field::__field0 => {
                                    if _zelto::__private229::Option::is_some(&__field0) {
                                        return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("name"));
                                    }
                                    __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< String >(&mut __map)?);
                                }
                                _ => {
                                    let _ = _zelto::de::MapAccess::next_value::< _zelto::de::IgnoredAny >(&mut __map)?;
                                }
                            }
                        }
                        let __field0 = match __field0 {
                            _zelto::__private229::Some(__field0) => __field0,
                            _zelto::__private229::None => _zelto::__private229::de::missing_field("name")?,
                        }
                        ;
                        _zelto::__private229::Ok(Value::Rec {
                            name: __field0
                        }
                        )
                    }
                }
                #[doc(hidden)] const FIELDS: &'static[&'static str] = &["name"];
                _zelto::Deserializer::deserialize_any(__deserializer, __Visitor {
                    marker: _zelto::__private229::PhantomData::< Value >,
                    lifetime: _zelto::__private229::PhantomData,
                }
                )
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = match _zelto::Deserializer::deserialize_any(__deserializer, _zelto::__private229::de::UntaggedUnitVisitor::new("Value", "Flag")) {
                _zelto::__private229::Ok(()) => _zelto::__private229::Ok(Value::Flag(_zelto::__private229::Default::default())),
                _zelto::__private229::Err(__err) => _zelto::__private229::Err(__err),
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = {
                _zelto::__private229::Result::map(read_text(__deserializer), | __wrap: (String) | Value::Text(__wrap))
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            if let _zelto::__private229::Ok(__ok) = {
                let __value: _zelto::__private229::Result < u8, _ > = read_custom(__deserializer);
                _zelto::__private229::Result::map(__value, Value::Custom)
            }
            {
                return _zelto::__private229::Ok(__ok);
            }
            _zelto::__private229::Err(_zelto::de::Error::custom("data did not match any variant of untagged enum Value"))
        }
    }
};

