// The flattened fields of the format fixtures, first written by hand: a
// borrowing struct and a map share the unclaimed keys.
pub struct Page<'a> {
    pub title: String,
    #[zelto(flatten, borrow)]
    pub at: Point<'a>,
    #[zelto(flatten)]
    pub rest: BTreeMap<String, u32>,
}
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de: 'a, 'a > _zelto::Deserialize < 'de > for Page < 'a > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[allow(non_camel_case_types)] #[doc(hidden)] enum __Field < 'de > {
                __field0,
                __other(_zelto::__private229::de::Content < 'de >),
            }
            #[doc(hidden)] struct __FieldVisitor;
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __FieldVisitor {
                type Value = __Field < 'de >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_bool < __E >(self, __value: bool) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Bool(__value)))
                }
                fn visit_i8 < __E >(self, __value: i8) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::I8(__value)))
                }
                fn visit_i16 < __E >(self, __value: i16) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::I16(__value)))
                }
                fn visit_i32 < __E >(self, __value: i32) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::I32(__value)))
                }
                fn visit_i64 < __E >(self, __value: i64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::I64(__value)))
                }
                fn visit_u8 < __E >(self, __value: u8) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::U8(__value)))
                }
                fn visit_u16 < __E >(self, __value: u16) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::U16(__value)))
                }
                fn visit_u32 < __E >(self, __value: u32) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::U32(__value)))
                }
                fn visit_u64 < __E >(self, __value: u64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::U64(__value)))
                }
                fn visit_f32 < __E >(self, __value: f32) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::F32(__value)))
                }
                fn visit_f64 < __E >(self, __value: f64) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::F64(__value)))
                }
                fn visit_char < __E >(self, __value: char) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Char(__value)))
                }
                fn visit_unit < __E >(self) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(__Field::__other(_zelto::__private229::de::Content::Unit))
                }
                fn visit_str < __E >(self, __value: &str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "title" => _zelto::__private229::Ok(__Field::__field0),
                        _ => {
                            let __value = _zelto::__private229::de::Content::String(_zelto::__private229::ToString::to_string(__value));
                            _zelto::__private229::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_bytes < __E >(self, __value: &[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"title" => _zelto::__private229::Ok(__Field::__field0),
                        _ => {
                            let __value = _zelto::__private229::de::Content::ByteBuf(__value.to_vec());
                            _zelto::__private229::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_borrowed_str < __E >(self, __value: &'de str) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        "title" => _zelto::__private229::Ok(__Field::__field0),
                        _ => {
                            let __value = _zelto::__private229::de::Content::Str(__value);
                            _zelto::__private229::Ok(__Field::__other(__value))
                        }
                    }
                }
                fn visit_borrowed_bytes < __E >(self, __value: &'de[u8]) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    match __value {
                        b"title" => _zelto::__private229::Ok(__Field::__field0),
                        _ => {
                            let __value = _zelto::__private229::de::Content::Bytes(__value);
                            _zelto::__private229::Ok(__Field::__other(__value))
                        }
                    }
                }
            }
            #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for __Field < 'de > {
                #[inline] fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
                {
                    _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            #[doc(hidden)] struct __Visitor < 'de: 'a, 'a > {
                marker: _zelto::__private229::PhantomData < Page < 'a > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de: 'a, 'a > _zelto::de::Visitor < 'de > for __Visitor < 'de, 'a > {
                type Value = Page < 'a >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Page")
                }
                #[inline] fn visit_map < __A >(self, mut __map: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::MapAccess < 'de >,
                {
                    let mut __field0: _zelto::__private229::Option < String > = _zelto::__private229::None;
                    let mut __collect = _zelto::__private229::Vec::< _zelto::__private229::Option < (_zelto::__private229::de::Content, _zelto::__private229::de::Content) >>::new();
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::< __Field >(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(< __A::Error as _zelto::de::Error >::duplicate_field("title"));
                                }
                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::< String >(&mut __map)?);
                            }
                            __Field::__other(__name) => {
                                __collect.push(_zelto::__private229::Some((__name, _zelto::de::MapAccess::next_value_seed(&mut __map, _zelto::__private229::de::ContentVisitor::new())?)));
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("title")?,
                    }
                    ;
                    let __field1: Point < 'a >= _zelto::de::Deserialize::deserialize(_zelto::__private229::de::FlatMapDeserializer(&mut __collect, _zelto::__private229::PhantomData))?;
                    let __field2: BTreeMap < String, u32 >= _zelto::de::Deserialize::deserialize(_zelto::__private229::de::FlatMapDeserializer(&mut __collect, _zelto::__private229::PhantomData))?;
                    _zelto::__private229::Ok(Page {
                        title: __field0,
                        at: __field1,
                        rest: __field2
                    }
                    )
                }
            }
            _zelto::Deserializer::deserialize_map(__deserializer, __Visitor {
                marker: _zelto::__private229::PhantomData::< Page < 'a > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

