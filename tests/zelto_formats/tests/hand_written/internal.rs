//! An internally tagged enum.

use zelto_formats::events::Event;
use zelto_formats::json;

use crate::structs::Point;
use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize)]
#[zelto(tag = "type")]
pub enum Message<'a> {
    Ping,
    Text(#[zelto(borrow)] Point<'a>),
    Move { x: i32, y: i32 },
}

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de: 'a, 'a> _zelto::Deserialize<'de> for Message<'a> {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            #[allow(non_camel_case_types)]
            #[doc(hidden)]
            enum __Field {
                __field0,
                __field1,
                __field2,
            }
            #[doc(hidden)]
            struct __FieldVisitor;
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "variant identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(__Field::__field0),
                        1u64 => _zelto::__private229::Ok(__Field::__field1),
                        2u64 => _zelto::__private229::Ok(__Field::__field2),
                        _ => _zelto::__private229::Err(_zelto::de::Error::invalid_value(
                            _zelto::de::Unexpected::Unsigned(__value),
                            &"variant index 0 <= i < 3",
                        )),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        "Ping" => _zelto::__private229::Ok(__Field::__field0),
                        "Text" => _zelto::__private229::Ok(__Field::__field1),
                        "Move" => _zelto::__private229::Ok(__Field::__field2),
                        _ => _zelto::__private229::Err(_zelto::de::Error::unknown_variant(__value, VARIANTS)),
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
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
            #[automatically_derived]
            impl<'de> _zelto::Deserialize<'de> for __Field {
                #[inline]
                fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
                where
                    __D: _zelto::Deserializer<'de>,
                {
                    _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                }
            }
            #[doc(hidden)]
            const VARIANTS: &'static [&'static str] = &["Ping", "Text", "Move"];
            let (__tag, __content) = _zelto::Deserializer::deserialize_any(
                __deserializer,
                _zelto::__private229::de::TaggedContentVisitor::<__Field>::new("type", "internally tagged enum Message"),
            )?;
            let __deserializer = _zelto::__private229::de::ContentDeserializer::<__D::Error>::new(__content);
            match __tag {
                __Field::__field0 => {
                    _zelto::Deserializer::deserialize_any(
                        __deserializer,
                        _zelto::__private229::de::InternallyTaggedUnitVisitor::new("Message", "Ping"),
                    )?;
                    _zelto::__private229::Ok(Message::Ping)
                }
                __Field::__field1 => _zelto::__private229::Result::map(
                    <Point<'a> as _zelto::Deserialize>::deserialize(__deserializer),
                    Message::Text,
                ),
                __Field::__field2 => {
                    #[allow(non_camel_case_types)]
                    #[doc(hidden)]
                    enum __Field {
                        __field0,
                        __field1,
                        __ignore,
                    }
                    #[doc(hidden)]
                    struct __FieldVisitor;
                    #[automatically_derived]
                    impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor {
                        type Value = __Field;
                        fn expecting(
                            &self,
                            __formatter: &mut _zelto::__private229::Formatter,
                        ) -> _zelto::__private229::fmt::Result {
                            _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                        }
                        fn visit_u64<__E>(self, __value: u64) -> _zelto::__private229::Result<Self::Value, __E>
                        where
                            __E: _zelto::de::Error,
                        {
                            match __value {
                                0u64 => _zelto::__private229::Ok(__Field::__field0),
                                1u64 => _zelto::__private229::Ok(__Field::__field1),
                                _ => _zelto::__private229::Ok(__Field::__ignore),
                            }
                        }
                        fn visit_str<__E>(self, __value: &str) -> _zelto::__private229::Result<Self::Value, __E>
                        where
                            __E: _zelto::de::Error,
                        {
                            match __value {
                                "x" => _zelto::__private229::Ok(__Field::__field0),
                                "y" => _zelto::__private229::Ok(__Field::__field1),
                                _ => _zelto::__private229::Ok(__Field::__ignore),
                            }
                        }
                        fn visit_bytes<__E>(self, __value: &[u8]) -> _zelto::__private229::Result<Self::Value, __E>
                        where
                            __E: _zelto::de::Error,
                        {
                            match __value {
                                b"x" => _zelto::__private229::Ok(__Field::__field0),
                                b"y" => _zelto::__private229::Ok(__Field::__field1),
                                _ => _zelto::__private229::Ok(__Field::__ignore),
                            }
                        }
                    }
                    #[automatically_derived]
                    impl<'de> _zelto::Deserialize<'de> for __Field {
                        #[inline]
                        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
                        where
                            __D: _zelto::Deserializer<'de>,
                        {
                            _zelto::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
                        }
                    }
                    #[doc(hidden)]
                    struct __Visitor<'de: 'a, 'a> {
                        marker: _zelto::__private229::PhantomData<Message<'a>>,
                        lifetime: _zelto::__private229::PhantomData<&'de ()>,
                    }
                    #[automatically_derived]
                    impl<'de: 'a, 'a> _zelto::de::Visitor<'de> for __Visitor<'de, 'a> {
                        type Value = Message<'a>;
                        fn expecting(
                            &self,
                            __formatter: &mut _zelto::__private229::Formatter,
                        ) -> _zelto::__private229::fmt::Result {
                            _zelto::__private229::Formatter::write_str(__formatter, "struct variant Message::Move")
                        }
                        #[inline]
                        fn visit_seq<__A>(self, mut __seq: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                        where
                            __A: _zelto::de::SeqAccess<'de>,
                        {
                            let __field0 = match _zelto::de::SeqAccess::next_element::<i32>(&mut __seq)? {
                                _zelto::__private229::Some(__value) => __value,
                                _zelto::__private229::None => {
                                    return _zelto::__private229::Err(_zelto::de::Error::invalid_length(
                                        0usize,
                                        &"struct variant Message::Move with 2 elements",
                                    ))
                                }
                            };
                            let __field1 = match _zelto::de::SeqAccess::next_element::<i32>(&mut __seq)? {
                                _zelto::__private229::Some(__value) => __value,
                                _zelto::__private229::None => {
                                    return _zelto::__private229::Err(_zelto::de::Error::invalid_length(
                                        1usize,
                                        &"struct variant Message::Move with 2 elements",
                                    ))
                                }
                            };
                            _zelto::__private229::Ok(Message::Move { x: __field0, y: __field1 })
                        }
                        #[inline]
                        fn visit_map<__A>(self, mut __map: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                        where
                            __A: _zelto::de::MapAccess<'de>,
                        {
                            let mut __field0: _zelto::__private229::Option<i32> = _zelto::__private229::None;
                            let mut __field1: _zelto::__private229::Option<i32> = _zelto::__private229::None;
                            while let _zelto::__private229::Some(__key) =
                                _zelto::de::MapAccess::next_key::<__Field>(&mut __map)?
                            {
                                match __key {
                                    __Field::__field0 => {
                                        if _zelto::__private229::Option::is_some(&__field0) {
                                            return _zelto::__private229::Err(
                                                <__A::Error as _zelto::de::Error>::duplicate_field("x"),
                                            );
                                        }
                                        __field0 = _zelto::__private229::Some(
                                            _zelto::de::MapAccess::next_value::<i32>(&mut __map)?,
                                        );
                                    }
                                    __Field::__field1 => {
                                        if _zelto::__private229::Option::is_some(&__field1) {
                                            return _zelto::__private229::Err(
                                                <__A::Error as _zelto::de::Error>::duplicate_field("y"),
                                            );
                                        }
                                        __field1 = _zelto::__private229::Some(
                                            _zelto::de::MapAccess::next_value::<i32>(&mut __map)?,
                                        );
                                    }
                                    _ => {
                                        let _ =
                                            _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?;
                                    }
                                }
                            }
                            let __field0 = match __field0 {
                                _zelto::__private229::Some(__field0) => __field0,
                                _zelto::__private229::None => _zelto::__private229::de::missing_field("x")?,
                            };
                            let __field1 = match __field1 {
                                _zelto::__private229::Some(__field1) => __field1,
                                _zelto::__private229::None => _zelto::__private229::de::missing_field("y")?,
                            };
                            _zelto::__private229::Ok(Message::Move { x: __field0, y: __field1 })
                        }
                    }
                    // The derive writes this table for every struct variant although
                    // only the externally tagged read uses it; rustc does not report
                    // unused items inside a derive's output, but it does here.
                    #[allow(dead_code)]
                    #[doc(hidden)]
                    const FIELDS: &'static [&'static str] = &["x", "y"];
                    _zelto::Deserializer::deserialize_any(
                        __deserializer,
                        __Visitor {
                            marker: _zelto::__private229::PhantomData::<Message<'a>>,
                            lifetime: _zelto::__private229::PhantomData,
                        },
                    )
                }
            }
        }
    }
};

#[test]
fn every_variant_shape_round_trips_with_the_tag_first() {
    round_trip(
        &Message::Ping,
        &[Event::Struct { name: "Message", len: 1 }, Event::Field("type"), Event::str("Ping"), Event::StructEnd],
        r#"{"type":"Ping"}"#,
    );
    round_trip(
        &Message::Text(Point { x: 2, label: "hi", note: None }),
        &[
            Event::Struct { name: "Point", len: 3 },
            Event::Field("type"),
            Event::str("Text"),
            Event::Field("x"),
            Event::I32(2),
            Event::Field("name"),
            Event::str("hi"),
            Event::SkipField("note"),
            Event::StructEnd,
        ],
        r#"{"type":"Text","x":2,"name":"hi"}"#,
    );
    round_trip(
        &Message::Move { x: 1, y: -1 },
        &[
            Event::Struct { name: "Message", len: 3 },
            Event::Field("type"),
            Event::str("Move"),
            Event::Field("x"),
            Event::I32(1),
            Event::Field("y"),
            Event::I32(-1),
            Event::StructEnd,
        ],
        r#"{"type":"Move","x":1,"y":-1}"#,
    );
}

#[test]
fn the_tag_may_come_anywhere_and_borrows_survive_buffering() {
    let text = r#"{"name":"hi","x":2,"type":"Text","extra":true}"#;
    let message = json::from_str::<Message<'_>>(text).unwrap();
    assert_eq!(message, Message::Text(Point { x: 2, label: "hi", note: None }));
    assert_eq!(json::from_str::<Message<'_>>(r#"{"y":5,"x":4,"type":"Move"}"#).unwrap(), Message::Move { x: 4, y: 5 });
    assert_eq!(json::from_str::<Message<'_>>(r#"{"type":"Ping","extra":1}"#).unwrap(), Message::Ping);
}

#[test]
fn bad_tags_are_refused() {
    let cases = [
        (r#"{"x":1}"#, "missing field `type` at byte 6"),
        (r#"{"type":"Ping","type":"Move"}"#, "duplicate field `type` at byte 22"),
        (r#"{"type":"Jump"}"#, "unknown variant `Jump`, expected one of `Ping`, `Text`, `Move` at byte 14"),
        (r#"{"type":"Move","x":1}"#, "missing field `y` at byte 21"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Message<'_>>(text), message, "{}", text);
    }
}
