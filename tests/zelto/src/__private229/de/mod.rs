//! Deserialize-side helpers of generated code.

use core::marker::PhantomData;

use crate::de::{Deserialize, Deserializer, Error, Visitor};

mod adjacent;
mod borrow;
mod content;
mod content_de;
mod flat;
mod identifier;
mod tagged;

pub use self::adjacent::{
    AdjacentlyTaggedEnumVariantSeed, TagContentOtherField, TagContentOtherFieldVisitor,
    TagOrContentField, TagOrContentFieldVisitor,
};
pub use self::borrow::{borrow_cow_bytes, borrow_cow_str};
pub use self::content::{content_as_str, Content, ContentVisitor};
pub use self::content_de::{ContentDeserializer, ContentRefDeserializer};
pub use self::flat::FlatMapDeserializer;
pub use self::identifier::{Borrowed, IdentifierDeserializer};
pub use self::tagged::{InternallyTaggedUnitVisitor, TaggedContentVisitor, UntaggedUnitVisitor};

/// The value of a field whose key never came. The field's own type decides:
/// it is read from a deserializer that answers `deserialize_option` with
/// `None` and every other request with the `missing_field` error. So an
/// absent `Option` field is `None`, and any other absent field is an error.
pub fn missing_field<'de, V, E>(field: &'static str) -> Result<V, E>
where
    V: Deserialize<'de>,
    E: Error,
{
    V::deserialize(MissingFieldDeserializer(field, PhantomData))
}

struct MissingFieldDeserializer<E>(&'static str, PhantomData<E>);

impl<'de, E: Error> Deserializer<'de> for MissingFieldDeserializer<E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, _visitor: V) -> Result<V::Value, E> {
        Err(E::missing_field(self.0))
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_none()
    }
}
