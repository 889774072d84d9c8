//! Reading buffered `Content` again, by value or by reference. Both
//! deserializers describe the content through `deserialize_any`, treat
//! `Option` and newtype structs as transparent where the content has no
//! such wrapper, and read an enum from a string (unit variant) or from a
//! map of exactly one entry (variant and content). A visitor that leaves
//! elements or entries unread makes the read fail with `invalid_length`:
//! buffered data is never dropped silently.

use core::fmt;
use core::marker::PhantomData;

use super::content::Content;
use crate::de::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, Expected, MapAccess, SeqAccess,
    Unexpected, VariantAccess, Visitor,
};

/// Deserializes from owned content; strings and byte buffers the content
/// owns are handed over as owned values.
pub struct ContentDeserializer<'de, E> {
    content: Content<'de>,
    error: PhantomData<E>,
}

impl<'de, E> ContentDeserializer<'de, E> {
    pub fn new(content: Content<'de>) -> Self {
        ContentDeserializer { content, error: PhantomData }
    }
}

/// Deserializes from borrowed content, so that the same buffer can be read
/// any number of times (the attempts of an untagged enum). It is `Copy`
/// for that reason.
pub struct ContentRefDeserializer<'a, 'de, E> {
    content: &'a Content<'de>,
    error: PhantomData<E>,
}

impl<'a, 'de, E> ContentRefDeserializer<'a, 'de, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        ContentRefDeserializer { content, error: PhantomData }
    }
}

impl<E> Clone for ContentRefDeserializer<'_, '_, E> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<E> Copy for ContentRefDeserializer<'_, '_, E> {}

/// Content that can be turned into a deserializer: owned or borrowed.
pub trait IntoContentDeserializer<'de, E> {
    type Deserializer: Deserializer<'de, Error = E>;
    fn into_content_deserializer(self) -> Self::Deserializer;
}

impl<'de, E: Error> IntoContentDeserializer<'de, E> for Content<'de> {
    type Deserializer = ContentDeserializer<'de, E>;
    fn into_content_deserializer(self) -> Self::Deserializer {
        ContentDeserializer::new(self)
    }
}

impl<'a, 'de, E: Error> IntoContentDeserializer<'de, E> for &'a Content<'de> {
    type Deserializer = ContentRefDeserializer<'a, 'de, E>;
    fn into_content_deserializer(self) -> Self::Deserializer {
        ContentRefDeserializer::new(self)
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.content {
            Content::String(v) => visitor.visit_string(v),
            Content::ByteBuf(v) => visitor.visit_byte_buf(v),
            Content::Some(v) => visitor.visit_some(ContentDeserializer::new(*v)),
            Content::Newtype(v) => visitor.visit_newtype_struct(ContentDeserializer::new(*v)),
            Content::Seq(v) => visit_content_seq(v.into_iter(), visitor),
            Content::Map(v) => visit_content_map(v.into_iter(), visitor),
            ref scalar => ContentRefDeserializer::new(scalar).deserialize_any(visitor),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.content {
            Content::None | Content::Unit => visitor.visit_none(),
            Content::Some(v) => visitor.visit_some(ContentDeserializer::new(*v)),
            _ => visitor.visit_some(self),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.content {
            Content::Newtype(v) => visitor.visit_newtype_struct(ContentDeserializer::new(*v)),
            _ => visitor.visit_newtype_struct(self),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.content {
            Content::Map(entries) => {
                let mut entries = entries.into_iter();
                match (entries.next(), entries.next()) {
                    (Some((variant, value)), None) => visit_content_enum(variant, Some(value), visitor),
                    _ => Err(E::invalid_value(Unexpected::Map, &"map with a single key")),
                }
            }
            variant @ (Content::String(_) | Content::Str(_)) => {
                visit_content_enum(variant, None::<Content<'de>>, visitor)
            }
            other => Err(E::invalid_type(other.unexpected(), &"string or map")),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        drop(self);
        visitor.visit_unit()
    }
}

impl<'a, 'de, E: Error> Deserializer<'de> for ContentRefDeserializer<'a, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match *self.content {
            Content::Bool(v) => visitor.visit_bool(v),
            Content::U8(v) => visitor.visit_u8(v),
            Content::U16(v) => visitor.visit_u16(v),
            Content::U32(v) => visitor.visit_u32(v),
            Content::U64(v) => visitor.visit_u64(v),
            Content::I8(v) => visitor.visit_i8(v),
            Content::I16(v) => visitor.visit_i16(v),
            Content::I32(v) => visitor.visit_i32(v),
            Content::I64(v) => visitor.visit_i64(v),
            Content::F32(v) => visitor.visit_f32(v),
            Content::F64(v) => visitor.visit_f64(v),
            Content::Char(v) => visitor.visit_char(v),
            Content::String(ref v) => visitor.visit_str(v),
            Content::Str(v) => visitor.visit_borrowed_str(v),
            Content::ByteBuf(ref v) => visitor.visit_bytes(v),
            Content::Bytes(v) => visitor.visit_borrowed_bytes(v),
            Content::None => visitor.visit_none(),
            Content::Some(ref v) => visitor.visit_some(ContentRefDeserializer::new(v)),
            Content::Unit => visitor.visit_unit(),
            Content::Newtype(ref v) => visitor.visit_newtype_struct(ContentRefDeserializer::new(v)),
            Content::Seq(ref v) => visit_content_seq(v.iter(), visitor),
            Content::Map(ref v) => visit_content_map(v.iter().map(|(k, v)| (k, v)), visitor),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match *self.content {
            Content::None | Content::Unit => visitor.visit_none(),
            Content::Some(ref v) => visitor.visit_some(ContentRefDeserializer::new(v)),
            _ => visitor.visit_some(self),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        match *self.content {
            Content::Newtype(ref v) => visitor.visit_newtype_struct(ContentRefDeserializer::new(v)),
            _ => visitor.visit_newtype_struct(self),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        match *self.content {
            Content::Map(ref entries) => match entries.as_slice() {
                [(variant, value)] => visit_content_enum(variant, Some(value), visitor),
                _ => Err(E::invalid_value(Unexpected::Map, &"map with a single key")),
            },
            ref variant @ (Content::String(_) | Content::Str(_)) => {
                visit_content_enum(variant, None::<&Content<'de>>, visitor)
            }
            ref other => Err(E::invalid_type(other.unexpected(), &"string or map")),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }
}

struct ExpectedCount(usize, &'static str);

impl Expected for ExpectedCount {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "{} {}", self.0, self.1)
    }
}

struct ContentSeqAccess<I, E> {
    elements: I,
    taken: usize,
    error: PhantomData<E>,
}

impl<'de, I, E> SeqAccess<'de> for ContentSeqAccess<I, E>
where
    I: ExactSizeIterator,
    I::Item: IntoContentDeserializer<'de, E>,
    E: Error,
{
    type Error = E;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, E> {
        match self.elements.next() {
            Some(element) => {
                self.taken += 1;
                seed.deserialize(element.into_content_deserializer()).map(Some)
            }
            None => Ok(None),
        }
    }

    fn size_hint(&self) -> Option<usize> {
        Some(self.elements.len())
    }
}

pub(super) fn visit_content_seq<'de, I, V, E>(elements: I, visitor: V) -> Result<V::Value, E>
where
    I: ExactSizeIterator,
    I::Item: IntoContentDeserializer<'de, E>,
    V: Visitor<'de>,
    E: Error,
{
    let len = elements.len();
    let mut seq = ContentSeqAccess { elements, taken: 0, error: PhantomData };
    let value = visitor.visit_seq(&mut seq)?;
    if seq.elements.len() == 0 {
        Ok(value)
    } else {
        Err(E::invalid_length(len, &ExpectedCount(seq.taken, "elements in sequence")))
    }
}

struct ContentMapAccess<I, V, E> {
    entries: I,
    value: Option<V>,
    taken: usize,
    error: PhantomData<E>,
}

impl<'de, I, K, V, E> MapAccess<'de> for ContentMapAccess<I, V, E>
where
    I: ExactSizeIterator<Item = (K, V)>,
    K: IntoContentDeserializer<'de, E>,
    V: IntoContentDeserializer<'de, E>,
    E: Error,
{
    type Error = E;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>, E> {
        match self.entries.next() {
            Some((key, value)) => {
                self.taken += 1;
                self.value = Some(value);
                seed.deserialize(key.into_content_deserializer()).map(Some)
            }
            None => Ok(None),
        }
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(value.into_content_deserializer()),
            None => Err(E::custom("map value requested before its key")),
        }
    }

    fn size_hint(&self) -> Option<usize> {
        Some(self.entries.len())
    }
}

pub(super) fn visit_content_map<'de, I, K, Val, V, E>(entries: I, visitor: V) -> Result<V::Value, E>
where
    I: ExactSizeIterator<Item = (K, Val)>,
    K: IntoContentDeserializer<'de, E>,
    Val: IntoContentDeserializer<'de, E>,
    V: Visitor<'de>,
    E: Error,
{
    let len = entries.len();
    let mut map = ContentMapAccess { entries, value: None, taken: 0, error: PhantomData };
    let value = visitor.visit_map(&mut map)?;
    if map.entries.len() == 0 {
        Ok(value)
    } else {
        Err(E::invalid_length(len, &ExpectedCount(map.taken, "entries in map")))
    }
}

struct ContentEnumAccess<K, V, E> {
    variant: K,
    value: Option<V>,
    error: PhantomData<E>,
}

struct ContentVariantAccess<V, E> {
    value: Option<V>,
    error: PhantomData<E>,
}

/// An enum from a variant key and its content; `None` content is a unit
/// variant.
pub(super) fn visit_content_enum<'de, K, Val, V, E>(
    variant: K,
    value: Option<Val>,
    visitor: V,
) -> Result<V::Value, E>
where
    K: IntoContentDeserializer<'de, E>,
    Val: IntoContentDeserializer<'de, E>,
    V: Visitor<'de>,
    E: Error,
{
    visitor.visit_enum(ContentEnumAccess { variant, value, error: PhantomData })
}

impl<'de, K, V, E> EnumAccess<'de> for ContentEnumAccess<K, V, E>
where
    K: IntoContentDeserializer<'de, E>,
    V: IntoContentDeserializer<'de, E>,
    E: Error,
{
    type Error = E;
    type Variant = ContentVariantAccess<V, E>;

    fn variant_seed<S: DeserializeSeed<'de>>(self, seed: S) -> Result<(S::Value, Self::Variant), E> {
        let variant = seed.deserialize(self.variant.into_content_deserializer())?;
        Ok((variant, ContentVariantAccess { value: self.value, error: PhantomData }))
    }
}

impl<'de, V, E> ContentVariantAccess<V, E>
where
    V: IntoContentDeserializer<'de, E>,
    E: Error,
{
    fn content(self, expected: &'static str) -> Result<V::Deserializer, E> {
        match self.value {
            Some(value) => Ok(value.into_content_deserializer()),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &expected)),
        }
    }
}

impl<'de, V, E> VariantAccess<'de> for ContentVariantAccess<V, E>
where
    V: IntoContentDeserializer<'de, E>,
    E: Error,
{
    type Error = E;

    fn unit_variant(self) -> Result<(), E> {
        match self.value {
            Some(value) => <()>::deserialize(value.into_content_deserializer()),
            None => Ok(()),
        }
    }

    fn newtype_variant_seed<S: DeserializeSeed<'de>>(self, seed: S) -> Result<S::Value, E> {
        seed.deserialize(self.content("newtype variant")?)
    }

    fn tuple_variant<Vis: Visitor<'de>>(self, _len: usize, visitor: Vis) -> Result<Vis::Value, E> {
        self.content("tuple variant")?.deserialize_seq(visitor)
    }

    fn struct_variant<Vis: Visitor<'de>>(
        self,
        _fields: &'static [&'static str],
        visitor: Vis,
    ) -> Result<Vis::Value, E> {
        self.content("struct variant")?.deserialize_any(visitor)
    }
}
