// The tuple struct of the format fixtures, first written by hand.
pub struct Pair(pub u8, pub String);
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Pair {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de > {
                marker: _zelto::__private229::PhantomData < Pair >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Pair;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Pair")
                }
                #[inline] fn visit_seq < __A >(self, mut __seq: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::< u8 >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct Pair with 2 elements")),
                    }
                    ;
                    let __field1 = match _zelto::de::SeqAccess::next_element::< String >(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple struct Pair with 2 elements")),
                    }
                    ;
                    _zelto::__private229::Ok(Pair(__field0, __field1))
                }
            }
            _zelto::Deserializer::deserialize_tuple_struct(__deserializer, "Pair", 2usize, __Visitor {
                marker: _zelto::__private229::PhantomData::< Pair >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

