// A tuple struct with a skipped middle field: two elements are read, the
// third field is element 1.
struct Triple<X, Z>(X, #[zelto(skip_deserializing)] u8, Z);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de, X, Z > _zelto::Deserialize < 'de > for Triple < X, Z > where X: _zelto::Deserialize < 'de >,
    Z: _zelto::Deserialize < 'de > {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de, X, Z > where X: _zelto::Deserialize < 'de >,
            Z: _zelto::Deserialize < 'de > {
                marker: _zelto::__private229::PhantomData < Triple < X, Z > >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de, X, Z > _zelto::de::Visitor < 'de > for __Visitor < 'de, X, Z > where X: _zelto::Deserialize < 'de >,
            Z: _zelto::Deserialize < 'de > {
                type Value = Triple < X, Z >;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Triple")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::< X >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct Triple with 2 elements")),
                    }
                    ;
                    let __field1 = _zelto::__private229::Default::default();
                    let __field2 = match _zelto::de::SeqAccess::next_element::< Z >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple struct Triple with 2 elements")),
                    }
                    ;
                    _zelto::__private229::Ok(Triple(__field0, __field1, __field2))
                }
            }
            _zelto::Deserializer::deserialize_tuple_struct(__deserializer, "Triple", 2usize, __Visitor {
                marker: _zelto::__private229::PhantomData::< Triple < X, Z > >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

