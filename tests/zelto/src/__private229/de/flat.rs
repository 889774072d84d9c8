//! Reading `flatten` fields from the entries of the enclosing map that no
//! keyed field matched. The generated code hands every flatten field, in
//! field order, the same list of held entries; what one read leaves is what
//! the next one sees, so the rules decide which reads claim entries:
//!
//! - A struct (`deserialize_struct`) claims the entries whose keys are among
//!   its fields. An externally tagged enum claims the first entry whose key
//!   names one of its variants. Both claim only once their read succeeded.
//! - A map or any other self-describing read (`deserialize_map`,
//!   `deserialize_any`) sees every entry still held, in order, and claims
//!   none. Several flattened maps therefore each see the same entries, and
//!   so does whatever is read as a map: a struct with a flatten field of its
//!   own, an internally tagged or untagged enum.
//! - An `Option` is `None` when its content cannot be read from the held
//!   entries (its keys are absent); it claims nothing then. Unit and ignored
//!   values read nothing.
//!
//! The leftover check of `deny_unknown_fields` reports the first entry that
//! is still held after every flatten field was read: an entry that no
//! struct or externally tagged enum claimed. The keys a flattened map read
//! are not claimed, so with `deny_unknown_fields` they are reported too.

use core::marker::PhantomData;

use super::content::{content_as_str, Content};
use super::content_de::{visit_content_enum, visit_content_map};
use crate::de::{Deserializer, Error, Visitor};

/// The held entries of one map with `flatten` fields; a claimed entry
/// becomes `None` in place.
pub struct FlatMapDeserializer<'a, 'de: 'a, E>(
    pub &'a mut Vec<Slot<'de>>,
    pub PhantomData<E>,
);

type Slot<'de> = Option<(Content<'de>, Content<'de>)>;

type EntryRef<'a, 'de> = (&'a Content<'de>, &'a Content<'de>);

/// The held entries whose key text is wanted, in order, with their slots.
fn wanted_entries<'a, 'de>(
    slots: &'a [Slot<'de>],
    wanted: impl Fn(&str) -> bool,
) -> (Vec<usize>, Vec<EntryRef<'a, 'de>>) {
    slots
        .iter()
        .enumerate()
        .filter_map(|(index, slot)| match slot {
            Some((key, value)) if content_as_str(key).is_some_and(&wanted) => Some((index, (key, value))),
            _ => None,
        })
        .unzip()
}

fn claim(slots: &mut [Slot<'_>], claimed: &[usize]) {
    for &index in claimed {
        slots[index] = None;
    }
}

impl<'a, 'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'a, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.deserialize_map(visitor)
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        let held: Vec<EntryRef<'_, 'de>> = self.0.iter().flatten().map(|(key, value)| (key, value)).collect();
        visit_content_map(held.into_iter(), visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        let (claimed, entries) = wanted_entries(self.0, |key| fields.contains(&key));
        let value = visit_content_map(entries.into_iter(), visitor)?;
        claim(self.0, &claimed);
        Ok(value)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        let (claimed, entries) = wanted_entries(self.0, |key| variants.contains(&key));
        match entries.first() {
            Some(&(variant, value)) => {
                let value = visit_content_enum(variant, Some(value), visitor)?;
                claim(self.0, &claimed[..1]);
                Ok(value)
            }
            None => Err(E::custom(format_args!("no variant of enum {} found in flattened data", name))),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match visitor.visit_flattened_option(FlatMapDeserializer::<E>(&mut *self.0, PhantomData)) {
            Ok(value) => Ok(value),
            Err(visitor) => visitor.visit_some(self),
        }
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(self, _name: &'static str, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(self, _name: &'static str, visitor: V) -> Result<V::Value, E> {
        visitor.visit_newtype_struct(self)
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }
}
