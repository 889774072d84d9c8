//! Visitors for the enum representations that carry no variant of the
//! format's own: internally tagged and untagged.

use core::fmt;
use core::marker::PhantomData;

use super::content::{content_as_str, Content, ContentVisitor};
use crate::de::{Deserialize, Error, IgnoredAny, MapAccess, SeqAccess, Visitor};

/// Reads an internally tagged enum: the entry whose key is the tag gives
/// the variant (read as `T`), every other entry is buffered in order. A
/// second tag entry is a `duplicate_field` error and a missing one a
/// `missing_field` error. A sequence is read as the tag followed by the
/// rest.
pub struct TaggedContentVisitor<'de, T> {
    tag_name: &'static str,
    expecting: &'static str,
    value: PhantomData<(T, Content<'de>)>,
}

impl<'de, T> TaggedContentVisitor<'de, T> {
    pub fn new(tag_name: &'static str, expecting: &'static str) -> Self {
        TaggedContentVisitor { tag_name, expecting, value: PhantomData }
    }
}

impl<'de, T: Deserialize<'de>> Visitor<'de> for TaggedContentVisitor<'de, T> {
    type Value = (T, Content<'de>);

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str(self.expecting)
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut tag = None;
        let mut rest = Vec::new();
        while let Some(key) = map.next_key_seed(ContentVisitor::new())? {
            if content_as_str(&key) == Some(self.tag_name) {
                if tag.is_some() {
                    return Err(A::Error::duplicate_field(self.tag_name));
                }
                tag = Some(map.next_value::<T>()?);
            } else {
                rest.push((key, map.next_value_seed(ContentVisitor::new())?));
            }
        }
        match tag {
            Some(tag) => Ok((tag, Content::Map(rest))),
            None => Err(A::Error::missing_field(self.tag_name)),
        }
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
        let tag = match seq.next_element::<T>()? {
            Some(tag) => tag,
            None => return Err(A::Error::missing_field(self.tag_name)),
        };
        let mut rest = Vec::new();
        while let Some(element) = seq.next_element_seed(ContentVisitor::new())? {
            rest.push(element);
        }
        Ok((tag, Content::Seq(rest)))
    }
}

/// Checks what is left of an internally tagged unit variant once its tag
/// is read: nothing, or entries that are ignored the way a struct ignores
/// unknown fields.
pub struct InternallyTaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
}

impl<'a> InternallyTaggedUnitVisitor<'a> {
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        InternallyTaggedUnitVisitor { type_name, variant_name }
    }
}

impl<'de> Visitor<'de> for InternallyTaggedUnitVisitor<'_> {
    type Value = ();

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "unit variant {}::{}", self.type_name, self.variant_name)
    }

    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<(), A::Error> {
        while map.next_entry::<IgnoredAny, IgnoredAny>()?.is_some() {}
        Ok(())
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<(), A::Error> {
        while seq.next_element::<IgnoredAny>()?.is_some() {}
        Ok(())
    }
}

/// Accepts the unit value (or a format's `None`) as an untagged unit
/// variant.
pub struct UntaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
}

impl<'a> UntaggedUnitVisitor<'a> {
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        UntaggedUnitVisitor { type_name, variant_name }
    }
}

impl<'de> Visitor<'de> for UntaggedUnitVisitor<'_> {
    type Value = ();

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "unit variant {}::{}", self.type_name, self.variant_name)
    }

    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }

    fn visit_none<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
}
