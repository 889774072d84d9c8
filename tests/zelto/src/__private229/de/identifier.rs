use super::content::Content;
use super::content_de::ContentDeserializer;
use crate::de::{Deserializer, Error};

/// An identifier that another type reads: the fallthrough of a field
/// identifier whose last variant holds the unknown name.
pub struct Borrowed<'de, T: ?Sized>(pub &'de T);

/// Turns an unmatched identifier (an index, a name or its bytes, borrowed
/// from the input or not) into a deserializer that hands it on as it came.
pub trait IdentifierDeserializer<'de, E: Error> {
    type Deserializer: Deserializer<'de, Error = E>;
    fn from(self) -> Self::Deserializer;
}

impl<'de, E: Error> IdentifierDeserializer<'de, E> for u64 {
    type Deserializer = ContentDeserializer<'de, E>;
    fn from(self) -> Self::Deserializer {
        ContentDeserializer::new(Content::U64(self))
    }
}

impl<'de, E: Error> IdentifierDeserializer<'de, E> for &str {
    type Deserializer = ContentDeserializer<'de, E>;
    fn from(self) -> Self::Deserializer {
        ContentDeserializer::new(Content::String(self.to_owned()))
    }
}

impl<'de, E: Error> IdentifierDeserializer<'de, E> for &[u8] {
    type Deserializer = ContentDeserializer<'de, E>;
    fn from(self) -> Self::Deserializer {
        ContentDeserializer::new(Content::ByteBuf(self.to_vec()))
    }
}

impl<'de, E: Error> IdentifierDeserializer<'de, E> for Borrowed<'de, str> {
    type Deserializer = ContentDeserializer<'de, E>;
    fn from(self) -> Self::Deserializer {
        ContentDeserializer::new(Content::Str(self.0))
    }
}

impl<'de, E: Error> IdentifierDeserializer<'de, E> for Borrowed<'de, [u8]> {
    type Deserializer = ContentDeserializer<'de, E>;
    fn from(self) -> Self::Deserializer {
        ContentDeserializer::new(Content::Bytes(self.0))
    }
}
