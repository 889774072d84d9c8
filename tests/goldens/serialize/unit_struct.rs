// A unit struct with its own wire name.
#[zelto(rename = "Nothing")]
struct Empty;
// expands to:
#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)] const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)] extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core !();
    #[automatically_derived] impl _zelto::Serialize for Empty {
        fn serialize < __S >(&self, __serializer: __S) -> _zelto::__private229::Result < __S::Ok, __S::Error > where __S: _zelto::Serializer,
        {
            _zelto::Serializer::serialize_unit_struct(__serializer, "Nothing")
        }
    }
};

