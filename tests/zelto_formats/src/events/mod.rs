//! The event format: serializing records every `Serializer` call as an
//! [`Event`], deserializing replays a list of events and records every
//! request the value made of the deserializer as an [`Ask`].
//!
//! Names, lengths, variant indices, keys and primitive values all appear in
//! the events, so comparing a list against the expected one checks the
//! exact call sequence of an implementation. The serializer also checks
//! that every compound value writes as many elements as it announced.

use core::fmt;

mod de;
mod ser;

pub use self::de::{from_events, replay};
pub use self::ser::to_events;

/// One `Serializer` call. Compound values open with their event and close
/// with the matching `...End`; a struct field is `Field(key)` followed by
/// the value's events, a map entry is the key's events followed by the
/// value's.
#[derive(Clone, Debug, PartialEq)]
pub enum Event {
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    F32(f32),
    F64(f64),
    Char(char),
    Str(String),
    Bytes(Vec<u8>),
    None,
    Some,
    Unit,
    UnitStruct(&'static str),
    UnitVariant { name: &'static str, index: u32, variant: &'static str },
    NewtypeStruct(&'static str),
    NewtypeVariant { name: &'static str, index: u32, variant: &'static str },
    Seq(Option<usize>),
    SeqEnd,
    Tuple(usize),
    TupleEnd,
    TupleStruct { name: &'static str, len: usize },
    TupleStructEnd,
    TupleVariant { name: &'static str, index: u32, variant: &'static str, len: usize },
    TupleVariantEnd,
    Map(Option<usize>),
    MapEnd,
    Struct { name: &'static str, len: usize },
    StructEnd,
    StructVariant { name: &'static str, index: u32, variant: &'static str, len: usize },
    StructVariantEnd,
    /// The key of a struct or struct-variant field.
    Field(&'static str),
    /// A field left out through `skip_field`.
    SkipField(&'static str),
}

impl Event {
    /// `Event::Str` of a string slice, for writing expected lists.
    pub fn str(v: &str) -> Event {
        Event::Str(v.to_owned())
    }
}

/// One request a value made while it was deserialized: a `deserialize_*`
/// method with the names, lengths and field lists it passed, or a
/// `VariantAccess` method.
#[derive(Clone, Debug, PartialEq)]
pub enum Ask {
    Any,
    Bool,
    I8,
    I16,
    I32,
    I64,
    U8,
    U16,
    U32,
    U64,
    F32,
    F64,
    Char,
    Str,
    String,
    Bytes,
    ByteBuf,
    Option,
    Unit,
    UnitStruct(&'static str),
    NewtypeStruct(&'static str),
    Seq,
    Tuple(usize),
    TupleStruct { name: &'static str, len: usize },
    Map,
    Struct { name: &'static str, fields: &'static [&'static str] },
    Enum { name: &'static str, variants: &'static [&'static str] },
    Identifier,
    IgnoredAny,
    UnitVariant,
    NewtypeVariant,
    TupleVariant(usize),
    StructVariant(&'static [&'static str]),
}

/// Why serializing or replaying failed; `event` is the position in the
/// replayed list where it happened.
#[derive(Clone, Debug, PartialEq)]
pub struct Error {
    pub message: String,
    pub event: Option<usize>,
}

impl Error {
    fn new(message: impl fmt::Display) -> Self {
        Error { message: message.to_string(), event: None }
    }
}

impl fmt::Display for Error {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self.event {
            Some(event) => write!(formatter, "{} (at event {})", self.message, event),
            None => formatter.write_str(&self.message),
        }
    }
}

impl std::error::Error for Error {}

impl zelto::ser::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error::new(msg)
    }
}

impl zelto::de::Error for Error {
    fn custom<T: fmt::Display>(msg: T) -> Self {
        Error::new(msg)
    }
}

/// Where two event lists first differ, as a readable text; `None` when
/// they are equal.
pub fn first_difference(expected: &[Event], actual: &[Event]) -> Option<String> {
    let at = expected.iter().zip(actual).position(|(e, a)| e != a);
    match at {
        Some(i) => Some(format!(
            "event {} differs: expected {:?}, got {:?}",
            i, expected[i], actual[i]
        )),
        None if expected.len() < actual.len() => Some(format!(
            "expected {} events, got {}; extra: {:?}",
            expected.len(),
            actual.len(),
            &actual[expected.len()..]
        )),
        None if expected.len() > actual.len() => Some(format!(
            "expected {} events, got {}; missing: {:?}",
            expected.len(),
            actual.len(),
            &expected[actual.len()..]
        )),
        None => None,
    }
}

/// Serializes `value` and panics with the first difference when its events
/// are not `expected`.
pub fn assert_ser_events<T: ?Sized + zelto::Serialize>(value: &T, expected: &[Event]) {
    match to_events(value) {
        Ok(actual) => {
            if let Some(difference) = first_difference(expected, &actual) {
                panic!("{}\nall events: {:#?}", difference, actual);
            }
        }
        Err(error) => panic!("serializing failed: {}", error),
    }
}
