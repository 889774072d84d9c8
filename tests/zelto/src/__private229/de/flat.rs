use core::marker::PhantomData;

use super::content::{content_as_str, Content};
use super::content_de::{visit_content_enum, visit_content_map};
use crate::de::{Deserializer, Error, Visitor};

/// Reads a `flatten` field from the entries of the enclosing map that no
/// other field claimed. A struct takes the entries whose keys are among its
/// fields and leaves the rest for later flatten fields (and for the
/// unknown-field check); a map or any other self-describing read takes
/// every entry left; an enum takes the first entry whose key names one of
/// its variants. An `Option` is always `Some` of its content, unit and
/// ignored values take nothing. Taken entries become `None` in place.
pub struct FlatMapDeserializer<'a, 'de: 'a, E>(
    pub &'a mut Vec<Slot<'de>>,
    pub PhantomData<E>,
);

type Slot<'de> = Option<(Content<'de>, Content<'de>)>;

/// Whether the slot still holds an entry whose key text is wanted.
fn holds_key(slot: &Slot<'_>, wanted: impl Fn(&str) -> bool) -> bool {
    matches!(slot, Some((key, _)) if content_as_str(key).is_some_and(wanted))
}

/// Takes the entries whose key text is wanted, in their order.
fn take_entries<'de>(slots: &mut [Slot<'de>], wanted: impl Fn(&str) -> bool) -> Vec<(Content<'de>, Content<'de>)> {
    let mut taken = Vec::new();
    for slot in slots.iter_mut() {
        if holds_key(slot, &wanted) {
            taken.extend(slot.take());
        }
    }
    taken
}

impl<'a, 'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'a, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.deserialize_map(visitor)
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        let taken: Vec<_> = self.0.iter_mut().filter_map(Option::take).collect();
        visit_content_map(taken.into_iter(), visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        let taken = take_entries(self.0, |key| fields.contains(&key));
        visit_content_map(taken.into_iter(), visitor)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        let slot = self.0.iter_mut().find(|slot| holds_key(slot, |key| variants.contains(&key)));
        match slot.and_then(Option::take) {
            Some((variant, value)) => visit_content_enum(variant, Some(value), visitor),
            None => Err(E::custom(format_args!("no variant of enum {} found in flattened data", name))),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_some(self)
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
