//! Keys and tag value of adjacently tagged enums.

use core::fmt;
use core::marker::PhantomData;

use crate::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, Unexpected, VariantAccess,
    Visitor,
};

/// A key that is the tag or the content.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum TagOrContentField {
    Tag,
    Content,
}

/// A key that is the tag, the content, or anything else.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum TagContentOtherField {
    Tag,
    Content,
    Other,
}

/// Which of the two names a key is. A key matches by its text, or by its
/// index in `[tag, content]` as identifiers do.
fn classify(tag: &str, content: &str, key: Key<'_>) -> Option<TagOrContentField> {
    let (is_tag, is_content) = match key {
        Key::Index(index) => (index == 0, index == 1),
        Key::Bytes(bytes) => (bytes == tag.as_bytes(), bytes == content.as_bytes()),
    };
    if is_tag {
        Some(TagOrContentField::Tag)
    } else if is_content {
        Some(TagOrContentField::Content)
    } else {
        None
    }
}

enum Key<'a> {
    Index(u64),
    Bytes(&'a [u8]),
}

/// Reads a key that must be the tag or the content (`deny_unknown_fields`);
/// any other key is an unknown-field error.
pub struct TagOrContentFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl TagOrContentFieldVisitor {
    fn key<E: Error>(&self, key: Key<'_>, unexp: Unexpected<'_>) -> Result<TagOrContentField, E> {
        match classify(self.tag, self.content, key) {
            Some(field) => Ok(field),
            None => Err(match unexp {
                Unexpected::Str(name) => E::custom(format_args!(
                    "unknown field `{}`, expected `{}` or `{}`",
                    name, self.tag, self.content
                )),
                other => E::invalid_value(other, self),
            }),
        }
    }
}

impl<'de> DeserializeSeed<'de> for TagOrContentFieldVisitor {
    type Value = TagOrContentField;
    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        deserializer.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for TagOrContentFieldVisitor {
    type Value = TagOrContentField;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "`{}` or `{}`", self.tag, self.content)
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<Self::Value, E> {
        self.key(Key::Index(v), Unexpected::Unsigned(v))
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Self::Value, E> {
        self.key(Key::Bytes(v.as_bytes()), Unexpected::Str(v))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Self::Value, E> {
        self.key(Key::Bytes(v), Unexpected::Bytes(v))
    }
}

/// Reads a key that may be the tag, the content or something else.
pub struct TagContentOtherFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl TagContentOtherFieldVisitor {
    fn key(&self, key: Key<'_>) -> TagContentOtherField {
        match classify(self.tag, self.content, key) {
            Some(TagOrContentField::Tag) => TagContentOtherField::Tag,
            Some(TagOrContentField::Content) => TagContentOtherField::Content,
            None => TagContentOtherField::Other,
        }
    }
}

impl<'de> DeserializeSeed<'de> for TagContentOtherFieldVisitor {
    type Value = TagContentOtherField;
    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        deserializer.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for TagContentOtherFieldVisitor {
    type Value = TagContentOtherField;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "`{}`, `{}` or other field", self.tag, self.content)
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<Self::Value, E> {
        Ok(self.key(Key::Index(v)))
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Self::Value, E> {
        Ok(self.key(Key::Bytes(v.as_bytes())))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Self::Value, E> {
        Ok(self.key(Key::Bytes(v)))
    }
}

/// Reads the tag value of an adjacently tagged enum, which is written as a
/// unit variant of the enum, and yields the variant identifier `F`.
pub struct AdjacentlyTaggedEnumVariantSeed<F> {
    pub enum_name: &'static str,
    pub variants: &'static [&'static str],
    pub fields_enum: PhantomData<F>,
}

impl<'de, F: Deserialize<'de>> DeserializeSeed<'de> for AdjacentlyTaggedEnumVariantSeed<F> {
    type Value = F;
    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<F, D::Error> {
        deserializer.deserialize_enum(self.enum_name, self.variants, self)
    }
}

impl<'de, F: Deserialize<'de>> Visitor<'de> for AdjacentlyTaggedEnumVariantSeed<F> {
    type Value = F;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "variant of enum {}", self.enum_name)
    }

    fn visit_enum<A: EnumAccess<'de>>(self, data: A) -> Result<F, A::Error> {
        let (variant, access) = data.variant()?;
        access.unit_variant()?;
        Ok(variant)
    }
}
