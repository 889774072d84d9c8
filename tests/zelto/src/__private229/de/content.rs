use core::fmt;
use core::marker::PhantomData;

use crate::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, MapAccess, SeqAccess,
    Unexpected, Visitor,
};

/// A value read once and kept, so that it can be read again in another
/// shape: the input of untagged and internally tagged enums, and the
/// unclaimed entries of a struct with `flatten` fields. Strings and bytes
/// stay borrowed from the input where the format lent them (`Str`,
/// `Bytes`); map entries keep their order.
#[derive(Clone, Debug, PartialEq)]
pub enum Content<'de> {
    Bool(bool),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    F32(f32),
    F64(f64),
    Char(char),
    String(String),
    Str(&'de str),
    ByteBuf(Vec<u8>),
    Bytes(&'de [u8]),
    None,
    Some(Box<Content<'de>>),
    Unit,
    Newtype(Box<Content<'de>>),
    Seq(Vec<Content<'de>>),
    Map(Vec<(Content<'de>, Content<'de>)>),
}

impl<'de> Content<'de> {
    pub fn unexpected(&self) -> Unexpected<'_> {
        match *self {
            Content::Bool(v) => Unexpected::Bool(v),
            Content::U8(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U16(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U32(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U64(v) => Unexpected::Unsigned(v),
            Content::I8(v) => Unexpected::Signed(i64::from(v)),
            Content::I16(v) => Unexpected::Signed(i64::from(v)),
            Content::I32(v) => Unexpected::Signed(i64::from(v)),
            Content::I64(v) => Unexpected::Signed(v),
            Content::F32(v) => Unexpected::Float(f64::from(v)),
            Content::F64(v) => Unexpected::Float(v),
            Content::Char(v) => Unexpected::Char(v),
            Content::String(ref v) => Unexpected::Str(v),
            Content::Str(v) => Unexpected::Str(v),
            Content::ByteBuf(ref v) => Unexpected::Bytes(v),
            Content::Bytes(v) => Unexpected::Bytes(v),
            Content::None | Content::Some(_) => Unexpected::Option,
            Content::Unit => Unexpected::Unit,
            Content::Newtype(_) => Unexpected::NewtypeStruct,
            Content::Seq(_) => Unexpected::Seq,
            Content::Map(_) => Unexpected::Map,
        }
    }
}

/// The text of a content key, when it is one (a string, or bytes that are
/// valid UTF-8).
pub fn content_as_str<'a>(content: &'a Content<'_>) -> Option<&'a str> {
    match *content {
        Content::String(ref v) => Some(v),
        Content::Str(v) => Some(v),
        Content::ByteBuf(ref v) => core::str::from_utf8(v).ok(),
        Content::Bytes(v) => core::str::from_utf8(v).ok(),
        _ => None,
    }
}

impl<'de> Deserialize<'de> for Content<'de> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_any(ContentVisitor::new())
    }
}

/// Buffers whatever the input holds as `Content`; as a seed it reads
/// through `deserialize_any`. An enum handed to it is refused: content
/// has no way to keep a variant whose shape it cannot ask for, and the
/// formats here present enums to `deserialize_any` as strings and maps.
pub struct ContentVisitor<'de> {
    value: PhantomData<Content<'de>>,
}

impl<'de> ContentVisitor<'de> {
    pub fn new() -> Self {
        ContentVisitor { value: PhantomData }
    }
}

impl<'de> Default for ContentVisitor<'de> {
    fn default() -> Self {
        Self::new()
    }
}

impl<'de> DeserializeSeed<'de> for ContentVisitor<'de> {
    type Value = Content<'de>;
    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Content<'de>, D::Error> {
        deserializer.deserialize_any(self)
    }
}

macro_rules! keep_scalars {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method<E: Error>(self, v: $ty) -> Result<Content<'de>, E> {
            Ok(Content::$variant(v))
        }
    )*};
}

impl<'de> Visitor<'de> for ContentVisitor<'de> {
    type Value = Content<'de>;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("any value")
    }

    keep_scalars! {
        visit_bool(bool) => Bool,
        visit_i8(i8) => I8,
        visit_i16(i16) => I16,
        visit_i32(i32) => I32,
        visit_i64(i64) => I64,
        visit_u8(u8) => U8,
        visit_u16(u16) => U16,
        visit_u32(u32) => U32,
        visit_u64(u64) => U64,
        visit_f32(f32) => F32,
        visit_f64(f64) => F64,
        visit_char(char) => Char,
        visit_borrowed_str(&'de str) => Str,
        visit_string(String) => String,
        visit_borrowed_bytes(&'de [u8]) => Bytes,
        visit_byte_buf(Vec<u8>) => ByteBuf,
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Content<'de>, E> {
        Ok(Content::String(v.to_owned()))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Content<'de>, E> {
        Ok(Content::ByteBuf(v.to_vec()))
    }

    fn visit_none<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::None)
    }

    fn visit_some<D: Deserializer<'de>>(self, deserializer: D) -> Result<Content<'de>, D::Error> {
        Content::deserialize(deserializer).map(|v| Content::Some(Box::new(v)))
    }

    fn visit_unit<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::Unit)
    }

    fn visit_newtype_struct<D: Deserializer<'de>>(
        self,
        deserializer: D,
    ) -> Result<Content<'de>, D::Error> {
        Content::deserialize(deserializer).map(|v| Content::Newtype(Box::new(v)))
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Content<'de>, A::Error> {
        let mut elements = Vec::new();
        while let Some(element) = seq.next_element()? {
            elements.push(element);
        }
        Ok(Content::Seq(elements))
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Content<'de>, A::Error> {
        let mut entries = Vec::new();
        while let Some(entry) = map.next_entry()? {
            entries.push(entry);
        }
        Ok(Content::Map(entries))
    }

    fn visit_enum<A: EnumAccess<'de>>(self, _data: A) -> Result<Content<'de>, A::Error> {
        Err(A::Error::custom(
            "untagged and internally tagged enums do not support enum input",
        ))
    }
}
