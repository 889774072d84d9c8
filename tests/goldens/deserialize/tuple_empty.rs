// An empty tuple struct: no element is read.
struct Nothing();
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Nothing {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de > {
                marker: _zelto::__private229::PhantomData < Nothing >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Nothing;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Nothing")
                }
                #[inline] fn visit_seq < __A >(self, _: __A) -> _zelto::__private229::Result < Self::Value, __A::Error > where __A: _zelto::de::SeqAccess < 'de >,
                {
                    _zelto::__private229::Ok(Nothing())
                }
            }
            _zelto::Deserializer::deserialize_tuple_struct(__deserializer, "Nothing", 0usize, __Visitor {
                marker: _zelto::__private229::PhantomData::< Nothing >,
                lifetime: _zelto::__private229::PhantomData,
            }
            )
        }
    }
};

