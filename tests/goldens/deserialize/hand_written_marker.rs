// The unit struct of the format fixtures, first written by hand.
pub struct Marker;
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl < 'de > _zelto::Deserialize < 'de > for Marker {
        fn deserialize < __D >(__deserializer: __D) -> _zelto::__private229::Result < Self, __D::Error > where __D: _zelto::Deserializer < 'de >,
        {
            #[doc(hidden)] struct __Visitor < 'de > {
                marker: _zelto::__private229::PhantomData < Marker >,
                lifetime: _zelto::__private229::PhantomData <&'de() >,
            }
            #[automatically_derived] impl < 'de > _zelto::de::Visitor < 'de > for __Visitor < 'de > {
                type Value = Marker;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "unit struct Marker")
                }
                #[inline] fn visit_unit < __E >(self) -> _zelto::__private229::Result < Self::Value, __E > where __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(Marker)
                }
            }
            _zelto::Deserializer::deserialize_unit_struct(__deserializer, "Marker", __Visitor {
                marker: _zelto::__private229::PhantomData::< Marker >,
                lifetime: _zelto::__private229::PhantomData,
            }
            ,)
        }
    }
};

