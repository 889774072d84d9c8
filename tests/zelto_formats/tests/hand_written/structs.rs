//! Structs of every shape: `Serialize` is derived, `Deserialize` is written
//! by hand as the derive writes it for the same attributes.

use zelto_formats::events::{from_events, replay, Ask, Event};

use crate::support::{json_error, round_trip};

#[derive(Debug, PartialEq, zelto_derive::Serialize)]
pub struct Point<'a> {
    pub x: i32,
    #[zelto(rename = "name", alias = "label")]
    pub label: &'a str,
    #[zelto(skip_serializing_if = "Option::is_none")]
    pub note: Option<String>,
}

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de: 'a, 'a> _zelto::Deserialize<'de> for Point<'a> {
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
                __ignore,
            }
            #[doc(hidden)]
            struct __FieldVisitor;
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __FieldVisitor {
                type Value = __Field;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "field identifier")
                }
                fn visit_u64<__E>(self, __value: u64) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        0u64 => _zelto::__private229::Ok(__Field::__field0),
                        1u64 => _zelto::__private229::Ok(__Field::__field1),
                        2u64 => _zelto::__private229::Ok(__Field::__field2),
                        _ => _zelto::__private229::Ok(__Field::__ignore),
                    }
                }
                fn visit_str<__E>(self, __value: &str) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        "x" => _zelto::__private229::Ok(__Field::__field0),
                        "label" => _zelto::__private229::Ok(__Field::__field1),
                        "name" => _zelto::__private229::Ok(__Field::__field1),
                        "note" => _zelto::__private229::Ok(__Field::__field2),
                        _ => _zelto::__private229::Ok(__Field::__ignore),
                    }
                }
                fn visit_bytes<__E>(self, __value: &[u8]) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    match __value {
                        b"x" => _zelto::__private229::Ok(__Field::__field0),
                        b"label" => _zelto::__private229::Ok(__Field::__field1),
                        b"name" => _zelto::__private229::Ok(__Field::__field1),
                        b"note" => _zelto::__private229::Ok(__Field::__field2),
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
                marker: _zelto::__private229::PhantomData<Point<'a>>,
                lifetime: _zelto::__private229::PhantomData<&'de ()>,
            }
            #[automatically_derived]
            impl<'de: 'a, 'a> _zelto::de::Visitor<'de> for __Visitor<'de, 'a> {
                type Value = Point<'a>;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "struct Point")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                where
                    __A: _zelto::de::SeqAccess<'de>,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::<i32>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"struct Point with 3 elements"))
                        }
                    };
                    let __field1 = match _zelto::de::SeqAccess::next_element::<&'a str>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"struct Point with 3 elements"))
                        }
                    };
                    let __field2 = match _zelto::de::SeqAccess::next_element::<Option<String>>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(2usize, &"struct Point with 3 elements"))
                        }
                    };
                    _zelto::__private229::Ok(Point { x: __field0, label: __field1, note: __field2 })
                }
                #[inline]
                fn visit_map<__A>(self, mut __map: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                where
                    __A: _zelto::de::MapAccess<'de>,
                {
                    let mut __field0: _zelto::__private229::Option<i32> = _zelto::__private229::None;
                    let mut __field1: _zelto::__private229::Option<&'a str> = _zelto::__private229::None;
                    let mut __field2: _zelto::__private229::Option<Option<String>> = _zelto::__private229::None;
                    while let _zelto::__private229::Some(__key) = _zelto::de::MapAccess::next_key::<__Field>(&mut __map)? {
                        match __key {
                            __Field::__field0 => {
                                if _zelto::__private229::Option::is_some(&__field0) {
                                    return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field("x"));
                                }
                                __field0 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::<i32>(&mut __map)?);
                            }
                            __Field::__field1 => {
                                if _zelto::__private229::Option::is_some(&__field1) {
                                    return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field("name"));
                                }
                                __field1 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::<&'a str>(&mut __map)?);
                            }
                            __Field::__field2 => {
                                if _zelto::__private229::Option::is_some(&__field2) {
                                    return _zelto::__private229::Err(<__A::Error as _zelto::de::Error>::duplicate_field("note"));
                                }
                                __field2 = _zelto::__private229::Some(_zelto::de::MapAccess::next_value::<Option<String>>(&mut __map)?);
                            }
                            _ => {
                                let _ = _zelto::de::MapAccess::next_value::<_zelto::de::IgnoredAny>(&mut __map)?;
                            }
                        }
                    }
                    let __field0 = match __field0 {
                        _zelto::__private229::Some(__field0) => __field0,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("x")?,
                    };
                    let __field1 = match __field1 {
                        _zelto::__private229::Some(__field1) => __field1,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("name")?,
                    };
                    let __field2 = match __field2 {
                        _zelto::__private229::Some(__field2) => __field2,
                        _zelto::__private229::None => _zelto::__private229::de::missing_field("note")?,
                    };
                    _zelto::__private229::Ok(Point { x: __field0, label: __field1, note: __field2 })
                }
            }
            #[doc(hidden)]
            const FIELDS: &'static [&'static str] = &["x", "label", "name", "note"];
            _zelto::Deserializer::deserialize_struct(
                __deserializer,
                "Point",
                FIELDS,
                __Visitor { marker: _zelto::__private229::PhantomData::<Point<'a>>, lifetime: _zelto::__private229::PhantomData },
            )
        }
    }
};

#[derive(Debug, PartialEq, zelto_derive::Serialize)]
pub struct Pair(pub u8, pub String);

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de> _zelto::Deserialize<'de> for Pair {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            #[doc(hidden)]
            struct __Visitor<'de> {
                marker: _zelto::__private229::PhantomData<Pair>,
                lifetime: _zelto::__private229::PhantomData<&'de ()>,
            }
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Pair;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Pair")
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                where
                    __A: _zelto::de::SeqAccess<'de>,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::<u8>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct Pair with 2 elements"))
                        }
                    };
                    let __field1 = match _zelto::de::SeqAccess::next_element::<String>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(1usize, &"tuple struct Pair with 2 elements"))
                        }
                    };
                    _zelto::__private229::Ok(Pair(__field0, __field1))
                }
            }
            _zelto::Deserializer::deserialize_tuple_struct(
                __deserializer,
                "Pair",
                2usize,
                __Visitor { marker: _zelto::__private229::PhantomData::<Pair>, lifetime: _zelto::__private229::PhantomData },
            )
        }
    }
};

#[derive(Debug, PartialEq, zelto_derive::Serialize)]
pub struct Meters(pub f64);

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de> _zelto::Deserialize<'de> for Meters {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            #[doc(hidden)]
            struct __Visitor<'de> {
                marker: _zelto::__private229::PhantomData<Meters>,
                lifetime: _zelto::__private229::PhantomData<&'de ()>,
            }
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Meters;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "tuple struct Meters")
                }
                #[inline]
                fn visit_newtype_struct<__E>(self, __e: __E) -> _zelto::__private229::Result<Self::Value, __E::Error>
                where
                    __E: _zelto::Deserializer<'de>,
                {
                    let __field0: f64 = <f64 as _zelto::Deserialize>::deserialize(__e)?;
                    _zelto::__private229::Ok(Meters(__field0))
                }
                #[inline]
                fn visit_seq<__A>(self, mut __seq: __A) -> _zelto::__private229::Result<Self::Value, __A::Error>
                where
                    __A: _zelto::de::SeqAccess<'de>,
                {
                    let __field0 = match _zelto::de::SeqAccess::next_element::<f64>(&mut __seq)? {
                        _zelto::__private229::Some(__value) => __value,
                        _zelto::__private229::None => {
                            return _zelto::__private229::Err(_zelto::de::Error::invalid_length(0usize, &"tuple struct Meters with 1 element"))
                        }
                    };
                    _zelto::__private229::Ok(Meters(__field0))
                }
            }
            _zelto::Deserializer::deserialize_newtype_struct(
                __deserializer,
                "Meters",
                __Visitor { marker: _zelto::__private229::PhantomData::<Meters>, lifetime: _zelto::__private229::PhantomData },
            )
        }
    }
};

#[derive(Debug, PartialEq, zelto_derive::Serialize)]
pub struct Marker;

#[doc(hidden)]
#[allow(non_upper_case_globals, unused_attributes, unused_qualifications, clippy::absolute_paths,)]
const _: () = {
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate zelto as _zelto;
    _zelto::__require_zelto_not_zelto_core!();
    #[automatically_derived]
    impl<'de> _zelto::Deserialize<'de> for Marker {
        fn deserialize<__D>(__deserializer: __D) -> _zelto::__private229::Result<Self, __D::Error>
        where
            __D: _zelto::Deserializer<'de>,
        {
            #[doc(hidden)]
            struct __Visitor<'de> {
                marker: _zelto::__private229::PhantomData<Marker>,
                lifetime: _zelto::__private229::PhantomData<&'de ()>,
            }
            #[automatically_derived]
            impl<'de> _zelto::de::Visitor<'de> for __Visitor<'de> {
                type Value = Marker;
                fn expecting(&self, __formatter: &mut _zelto::__private229::Formatter) -> _zelto::__private229::fmt::Result {
                    _zelto::__private229::Formatter::write_str(__formatter, "unit struct Marker")
                }
                #[inline]
                fn visit_unit<__E>(self) -> _zelto::__private229::Result<Self::Value, __E>
                where
                    __E: _zelto::de::Error,
                {
                    _zelto::__private229::Ok(Marker)
                }
            }
            _zelto::Deserializer::deserialize_unit_struct(
                __deserializer,
                "Marker",
                __Visitor { marker: _zelto::__private229::PhantomData::<Marker>, lifetime: _zelto::__private229::PhantomData },
            )
        }
    }
};

#[test]
fn braced_struct_round_trips_with_and_without_its_optional_field() {
    let full = Point { x: -3, label: "p", note: Some("n".to_owned()) };
    round_trip(
        &full,
        &[
            Event::Struct { name: "Point", len: 3 },
            Event::Field("x"),
            Event::I32(-3),
            Event::Field("name"),
            Event::str("p"),
            Event::Field("note"),
            Event::Some,
            Event::str("n"),
            Event::StructEnd,
        ],
        r#"{"x":-3,"name":"p","note":"n"}"#,
    );
    let bare = Point { x: 1, label: "q", note: None };
    round_trip(
        &bare,
        &[
            Event::Struct { name: "Point", len: 2 },
            Event::Field("x"),
            Event::I32(1),
            Event::Field("name"),
            Event::str("q"),
            Event::SkipField("note"),
            Event::StructEnd,
        ],
        r#"{"x":1,"name":"q"}"#,
    );
}

#[test]
fn braced_struct_asks_for_a_struct_with_its_accepted_names() {
    let events = to_events_of(&Point { x: 1, label: "q", note: None });
    let (value, asks) = replay::<Point<'_>>(&events);
    assert!(value.is_ok());
    assert_eq!(asks[0], Ask::Struct { name: "Point", fields: &["x", "label", "name", "note"] });
    assert_eq!(asks[1], Ask::Identifier);
}

fn to_events_of<T: zelto::Serialize>(value: &T) -> Vec<Event> {
    zelto_formats::events::to_events(value).expect("serializes")
}

#[test]
fn braced_struct_reads_aliases_sequences_and_unknown_keys() {
    let expected = Point { x: 7, label: "l", note: None };
    let cases = [
        r#"{"label":"l","x":7}"#,
        r#"{"x":7,"name":"l","extra":[1,{"deep":null}]}"#,
        r#"[7,"l",null]"#,
    ];
    for text in cases {
        assert_eq!(zelto_formats::json::from_str::<Point<'_>>(text).unwrap(), expected, "{}", text);
    }
}

#[test]
fn braced_struct_reports_bad_maps() {
    let cases = [
        (r#"{"x":1,"x":2,"name":"a"}"#, "duplicate field `x` at byte 11"),
        (r#"{"x":1}"#, "missing field `name` at byte 6"),
        (r#"{"x":1,"name":"esc\"aped"}"#, "invalid type: string \"esc\\\"aped\", expected a borrowed string at byte 25"),
        (r#"[1]"#, "invalid length 1, expected struct Point with 3 elements at byte 2"),
        (r#"{"x":"1","name":"a"}"#, "invalid type: string \"1\", expected i32 at byte 8"),
    ];
    for (text, message) in cases {
        assert_eq!(json_error::<Point<'_>>(text), message, "{}", text);
    }
}

#[test]
fn positional_and_unit_structs_round_trip() {
    round_trip(
        &Pair(9, "s".to_owned()),
        &[Event::TupleStruct { name: "Pair", len: 2 }, Event::U8(9), Event::str("s"), Event::TupleStructEnd],
        r#"[9,"s"]"#,
    );
    round_trip(&Meters(1.5), &[Event::NewtypeStruct("Meters"), Event::F64(1.5)], "1.5");
    round_trip(&Marker, &[Event::UnitStruct("Marker")], "null");
    assert_eq!(
        json_error::<Pair>(r#"[9]"#),
        "invalid length 1, expected tuple struct Pair with 2 elements at byte 2"
    );
    assert!(from_events::<Meters>(&[Event::Seq(Some(1)), Event::F64(2.0), Event::SeqEnd]).is_ok());
}
