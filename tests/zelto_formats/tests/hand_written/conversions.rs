//! Bodies that reach the runtime's re-exports and identifier helpers: a
//! conversion through another type, a field identifier with a catch-all
//! variant (`#[zelto(field_identifier)] enum Key { Id, Other(String) }`, which
//! is only read), and a remote packed struct.

use zelto_formats::events::{from_events, to_events, Event};
use zelto_formats::json;

#[derive(Clone, Debug, PartialEq, zelto_derive::Serialize)]
#[zelto(into = "String", try_from = "String")]
pub struct Tag(String);

impl From<Tag> for String {
    fn from(tag: Tag) -> String {
        tag.0
    }
}

impl TryFrom<String> for Tag {
    type Error = &'static str;
    fn try_from(text: String) -> Result<Tag, &'static str> {
        if text.starts_with('#') {
            Ok(Tag(text))
        } else {
            Err("a tag starts with #")
        }
    }
}

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de> _zelto::Deserialize<'de> for Tag {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            _zelto::__private229::Result::and_then(<String as _zelto::Deserialize>::deserialize(__deserializer), |v| {
                _zelto::__private229::TryFrom::try_from(v).map_err(_zelto::de::Error::custom)
            })
        }
    }
};

#[derive(Debug, PartialEq)]
pub enum Key {
    Id,
    Other(String),
}

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de> _zelto::Deserialize<'de> for Key {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            #[doc(hidden)]
            struct __FieldVisitor<'de> {
                marker: _zelto::__private229::PhantomData<Key>,
                lifetime: _zelto::__private229::PhantomData<&'de ()>,
            }
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor<'de> {
                type Value = Key;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(Key::Id),
                        _ => _zelto::__private229::Result::map(
                            _zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)),
                            Key::Other,
                        ),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        "Id" => _zelto::__private229::Ok(Key::Id),
                        _ => _zelto::__private229::Result::map(
                            _zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)),
                            Key::Other,
                        ),
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        b"Id" => _zelto::__private229::Ok(Key::Id),
                        _ => _zelto::__private229::Result::map(
                            _zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(__value)),
                            Key::Other,
                        ),
                    }
                }
                fn visit_borrowed_str<__E>(self, __value: &'de str) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        "Id" => _zelto::__private229::Ok(Key::Id),
                        _ => _zelto::__private229::Result::map(
                            _zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(
                                _zelto::__private229::de::Borrowed(__value),
                            )),
                            Key::Other,
                        ),
                    }
                }
                fn visit_borrowed_bytes<__E>(self, __value: &'de [u8]) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        b"Id" => _zelto::__private229::Ok(Key::Id),
                        _ => _zelto::__private229::Result::map(
                            _zelto::Deserialize::deserialize(_zelto::__private229::de::IdentifierDeserializer::from(
                                _zelto::__private229::de::Borrowed(__value),
                            )),
                            Key::Other,
                        ),
                    }
                }
            }
            let __visitor = __FieldVisitor {
                marker: _zelto::__private229::PhantomData::<Key>,
                lifetime: _zelto::__private229::PhantomData,
            };
            _zelto::Deserializer::deserialize_identifier(__deserializer, __visitor)
        }
    }
};

pub mod remote {
    pub struct Sample {
        pub a: u8,
        pub b: u16,
    }
}

#[derive(zelto_derive::Serialize)]
#[repr(packed)]
#[zelto(remote = "remote::Sample")]
pub struct Sample {
    pub a: u8,
    pub b: u16,
}

/// How a user hands a remote type to a format: through its mirror's
/// inherent function.
struct ViaSample<'a>(&'a remote::Sample);

impl zelto::Serialize for ViaSample<'_> {
    fn serialize<S: zelto::Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        Sample::serialize(self.0, serializer)
    }
}

#[test]
fn conversions_go_through_the_named_type() {
    let tag = Tag("#a".to_owned());
    assert_eq!(to_events(&tag).unwrap(), [Event::str("#a")]);
    assert_eq!(json::from_str::<Tag>(r##""#a""##).unwrap(), tag);
    assert_eq!(json::from_str::<Tag>(r#""a""#).unwrap_err().to_string(), "a tag starts with # at byte 3");
}

#[test]
fn a_field_identifier_hands_unknown_names_to_its_last_variant() {
    assert_eq!(json::from_str::<Key>(r#""Id""#).unwrap(), Key::Id);
    assert_eq!(json::from_str::<Key>(r#""name""#).unwrap(), Key::Other("name".to_owned()));
    assert_eq!(json::from_str::<Key>(r#""n\u0061me""#).unwrap(), Key::Other("name".to_owned()));
    assert_eq!(from_events::<Key>(&[Event::U64(0)]).unwrap(), Key::Id);
    assert_eq!(
        from_events::<Key>(&[Event::U64(5)]).unwrap_err().message,
        "invalid type: integer `5`, expected a string"
    );
}

#[test]
fn a_remote_packed_struct_reads_its_fields_by_copy() {
    let value = remote::Sample { a: 1, b: 2 };
    assert_eq!(
        to_events(&ViaSample(&value)).unwrap(),
        [
            Event::Struct { name: "Sample", len: 2 },
            Event::Field("a"),
            Event::U8(1),
            Event::Field("b"),
            Event::U16(2),
            Event::StructEnd
        ]
    );
}
